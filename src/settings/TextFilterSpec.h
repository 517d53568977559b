#pragma once

#include <string>

// The text filter of the view: events are shown only when their text contains the term, or, when
// inverted, only when it does not.
struct TextFilterSpec {
    bool active = false;
    bool inverted = false;
    bool matchCase = false;
    std::string term;

    // Takes isFilterActive, isFilterInverted, doMatchCaseFilter and filterTerm.
    void loadFromCfg();
    // Whether a text passes: it contains the term (with case under matchCase), inverted when set.
    bool matches(const std::string& i_text) const;
};
