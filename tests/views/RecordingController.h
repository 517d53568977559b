/*
 * Lets a test see which controller operations a command triggers, without their effects. Each
 * override passes its name and arguments to record, which appends one text such as
 * "searchInView(1, 0)" to calls; the test then compares names, arguments and order. Operations of
 * ViewVert that are not overridden here keep their real behaviour.
 */
#pragma once

#include "settings/FindSettings.h"
#include "views/ViewVert.h"

#include <string>
#include <vector>

// A calendar controller that records the operations the commands call on it, with their
// arguments, instead of running them.
class RecordingController final : public ViewVert {
public:
    using ViewVert::ViewVert;

    // One entry for each call, oldest first. Nothing here empties it, so a test that checks
    // several commands in turn sees the earlier entries too unless it clears them.
    std::vector<std::string> calls;

    void fileNew() override { record("fileNew"); }
    void fileOpen() override { record("fileOpen"); }
    bool fileClose() override
    {
        record("fileClose");
        // The answer is fixed, so a caller that branches on it sees only the true case.
        return true;
    }
    void chooseDisplayFont() override { record("chooseDisplayFont"); }
    void toggleListIntervalAbsRel() override { record("toggleListIntervalAbsRel"); }
    void showWholeYearInList() override { record("showWholeYearInList"); }
    void showCustomListInterval() override { record("showCustomListInterval"); }
    void setCustomListInterval() override { record("setCustomListInterval"); }
    void searchInView(int i_kind, int i_dir) override { record("searchInView", i_kind, i_dir); }
    void runSearchAll(int i_kind, int i_mode, const std::string& i_term) override
    {
        record("runSearchAll", i_kind, i_mode);
        // The term is text, which std::to_string can't take, so it is appended to the entry that
        // record has just pushed; back() needs that entry to exist. With 1, 2 and "Jonas" while
        // isExtUidSearchRunning is set, the entry reads "runSearchAll(1, 2) Jonas uid".
        calls.back() += " " + i_term + (isExtUidSearchRunning ? " uid" : "");
    }
    void deleteSelectedEvents(int i_kind) override { record("deleteSelectedEvents", i_kind); }
    void setHighlightStyle(int i_style) override { record("setHighlightStyle", i_style); }
    void hideSelectedOn() override { record("hideSelectedOn"); }
    void hideSelectedOff() override { record("hideSelectedOff"); }
    void reminderOn() override { record("reminderOn"); }
    void reminderOff() override { record("reminderOff"); }
    void toggleReminder() override { record("toggleReminder"); }
    void cutSelectedEvents() override { record("cutSelectedEvents"); }
    void copySelectedEvents() override { record("copySelectedEvents"); }
    void pasteEvents() override { record("pasteEvents"); }
    void selectAllShown() override { record("selectAllShown"); }
    void showAboutBox() override { record("showAboutBox"); }
    // The sign of a step is kept: -1 is recorded as "changeEventGap(-1)".
    void changeEventGap(int i_step) override { record("changeEventGap", i_step); }
    void changeLineSpacing(int i_step) override { record("changeLineSpacing", i_step); }
    void changeFontSize(int i_step) override { record("changeFontSize", i_step); }
    void restoreNormalSizes() override { record("restoreNormalSizes"); }
    void toggleNavPane() override { record("toggleNavPane"); }
    void toggleBirthdays() override { record("toggleBirthdays"); }
    void showDateSpan() override { record("showDateSpan"); }
    void toggleNormalEvents() override { record("toggleNormalEvents"); }
    void toggleSeriesEvents() override { record("toggleSeriesEvents"); }
    void switchToListView() override { record("switchToListView"); }
    void switchToCalendarView(bool i_refresh, bool i_leaveCloudList) override
    {
        // Flags are recorded as numbers: true and false give "switchToCalendarView(1, 0)".
        record("switchToCalendarView", i_refresh, i_leaveCloudList);
    }
    void toggleCalendarListView() override { record("toggleCalendarListView"); }
    void toggleSunTimes() override { record("toggleSunTimes"); }
    void toggleHolidays() override { record("toggleHolidays"); }
    void toggleDstChanges() override { record("toggleDstChanges"); }
    void toggleMultiDayBars() override { record("toggleMultiDayBars"); }
    void toggleGreyedEvents() override { record("toggleGreyedEvents"); }
    void toggleHiddenEvents() override { record("toggleHiddenEvents"); }
    void toggleOnlyHiddenEvents() override { record("toggleOnlyHiddenEvents"); }
    void toggleHighlightEmphasis() override { record("toggleHighlightEmphasis"); }
    void newEvent() override { record("newEvent"); }
    void newEventViaEnter() override { record("newEventViaEnter"); }
    void setViewColorTheme(int i_theme, bool i_manual) override { record("setViewColorTheme", i_theme, i_manual); }
    void setFrameColorScheme(int i_schemeId) override { record("setFrameColorScheme", i_schemeId); }
    void toggleTextFilter() override { record("toggleTextFilter"); }
    void editTextFilter() override { record("editTextFilter"); }
    void openTermsDocument() override { record("openTermsDocument"); }
    void toggleListIntervalOrYear() override { record("toggleListIntervalOrYear"); }

private:
    // Takes numeric arguments only, flags included, because each goes through std::to_string. An
    // override with a text argument has to add it afterwards, as runSearchAll does.
    template <typename... Args>
    void record(const std::string& i_name, Args... i_args)
    {
        std::string call = i_name + "(";
        // Empty before the first argument and ", " from then on, as the fold below runs from left
        // to right. Without arguments the fold expands to nothing and the variable goes unread,
        // hence the attribute; the entry is then just "fileNew()".
        [[maybe_unused]] const char* separator = "";
        ((call += separator + std::to_string(i_args), separator = ", "), ...);
        calls.push_back(call + ")");
    }
};
