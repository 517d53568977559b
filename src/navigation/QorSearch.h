#pragma once

#include <string>

class TextInputDialog;
class ViewBase;
struct TextFilterSpec;

// The dialogs of the search: the text and options dialog, the search options and the question
// about an active text filter. One instance, made on first use.
class QorSearch {
public:
    virtual ~QorSearch() = default;
    static QorSearch& getInstance();

    // Asks about an active filter (io_filter.active is cleared when the user switches it off),
    // then, by i_askMode, for the term. False when the search is abandoned.
    bool askFilterStillActive(ViewBase& io_controller, TextFilterSpec& io_filter, int i_askMode,
                              const std::string& i_text, bool i_extUidSearch);
    // Runs io_dialog until it ends with OK and a field box ticked, or is cancelled. The boxes
    // start from the external-id search's fields, the stored search (i_storedSettings), or the
    // find-all or find-next presets. On OK the six options of curFindSettings are the boxes. True
    // when confirmed; the caller takes the text.
    bool runFindDialog(TextInputDialog& io_dialog, const std::string& i_title, const std::string& i_prompt,
                       const std::string& i_proposed, bool i_findAll, bool i_storedSettings, bool i_extUidSearch);
    // The search options in the find-all form; findSettingsChanged tells whether anything changed.
    void askFindOptions();

protected:
    QorSearch() = default;
};
