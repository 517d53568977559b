#pragma once

#include <string>

class Event;
class FindSettings;

// Matches events against one search: the term is folded once, and the findable texts are built
// in one buffer, so that a run over many records allocates nothing per record.
class FindMatcher {
public:
    // i_settings must outlive the matcher.
    explicit FindMatcher(const FindSettings& i_settings);

    // As FindSettings::matches.
    bool matches(const Event& i_event);

private:
    const FindSettings& settings;
    std::string term;
    std::string text;
};

// Appends the chosen fields of the event to io_text without a separator, in the order subject,
// location, note, external id.
void appendFindableText(const FindSettings& i_settings, const Event& i_event, std::string& io_text);
