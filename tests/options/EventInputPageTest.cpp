/*
 * Checks how a page of default values for new events takes its input, and at which moment. Number
 * fields are checked against their unit when they lose the focus, list entries and the box are
 * stored at once, and the start time is taken when the sheet switches pages. The helpers imitate
 * the user for this: they move the focus away or emit the list's signal, as setting a text alone
 * would trigger no rule. onInputPage cancels the sheet unless it has ended, so values found
 * afterwards were stored before Cancel.
 */
#include "OptionsFixture.h"

#include "common/PickerKeyboard.h"
#include "event/EventTypes.h"
#include "options/OptEventInputPage.h"
#include "qtplatform/UpDownButtons.h"

#include <QComboBox>
#include <QTest>
#include <QTimeEdit>

namespace {

using Page = OptEventInputPage;

// The start values are a duration of 10 days, a lead time of 15 minutes and a start at 10:00, each
// valid for its unit, so a refused input can be recognised by the old value.
class EventInputPageTest : public OptionsFixture {
protected:
    EventInputPageTest()
    {
        CfgVars::defaultEvtDuration = 10;
        // The unit is stored as a number: the tests below show 2 for "Tag(e)" and 0 for
        // "Minute(n)".
        CfgVars::defaultUnitEvtDuration = 2;
        CfgVars::alarmPreSpanDefault = 15;
        CfgVars::preSpanUnitDefault = PRESPAN_UNIT_MIN;
        // Counted in minutes since midnight: 600 = 10 * 60.
        CfgVars::defaultSetTime = 600;
    }

    // Runs the sheet on the page; i_act acts on it; the sheet is then cancelled unless it ended.
    void onInputPage(const std::function<void(OptionsDialog&, Page&)>& i_act)
    {
        onPage<Page>(i_act);
    }

    // Types into a field and leaves it for the birthday list, as the user does.
    static void typeAndLeave(Page& io_page, int i_id, const char* i_text)
    {
        // The order matters: the field needs the focus first so that moving it to the birthday
        // list is a loss of focus, which runs the field's rule.
        io_page.ctrl(i_id)->setFocus();
        typeInto(io_page, i_id, i_text);
        io_page.ctrl(Page::birthdayLabelId)->setFocus();
    }

    // The entry is selected by its text. The assertion catches a text that is not in the list,
    // where the index would be -1; then activated is emitted by hand, since Qt sends it only for a
    // choice by the user.
    static void choose(Page& io_page, int i_listId, const char* i_entry)
    {
        auto* list = static_cast<QComboBox*>(io_page.ctrl(i_listId));
        io_page.setCtrlText(i_listId, i_entry);
        ASSERT_GE(list->currentIndex(), 0) << i_entry;
        emit list->activated(list->currentIndex());
    }

    static void step(Page& io_page, int i_spinId, int i_step)
    {
        dynamic_cast<ui::UpDownButtons&>(*io_page.ctrl(i_spinId)).onStep(i_step);
    }

    // Gives the title of the latest box of the whole test, or an empty text before the first one.
    // It does not tell whether the last action opened a box; for that the tests compare the count.
    std::string lastTitle() const { return boxes.shown().empty() ? "" : boxes.shown().back().title; }
};

TEST_F(EventInputPageTest, DurationIsCheckedAgainstItsUnit)
{
    onInputPage([&](OptionsDialog&, Page& io_page) {
        // In days the limit is 31: 32 is reported, the field goes back to 10 and the setting is
        // untouched, while 31 is stored.
        typeAndLeave(io_page, Page::durationId, "32");
        EXPECT_EQ(lastTitle(), "Zahlenwert zu gro\xdf");
        EXPECT_EQ(io_page.getCtrlText(Page::durationId), "10");
        EXPECT_EQ(CfgVars::defaultEvtDuration, 10);
        typeAndLeave(io_page, Page::durationId, "31");
        EXPECT_EQ(CfgVars::defaultEvtDuration, 31);
        step(io_page, Page::durationSpinId, 1);
        EXPECT_EQ(CfgVars::defaultEvtDuration, 31) << "the up-down stops at the unit's limit";
        choose(io_page, Page::durationUnitId, "Minute(n)");
        EXPECT_EQ(CfgVars::defaultUnitEvtDuration, 0);
        // In minutes 0 is too small, so the 31 taken before stays.
        typeAndLeave(io_page, Page::durationId, "0");
        EXPECT_EQ(lastTitle(), "Zahlenwert zu klein");
        EXPECT_EQ(CfgVars::defaultEvtDuration, 31);
        typeAndLeave(io_page, Page::durationId, "90");
        EXPECT_EQ(CfgVars::defaultEvtDuration, 90);
        const std::size_t shownBefore = boxes.shown().size();
        // 90 was accepted as minutes and would be too much for days if typed, but changing the
        // unit leaves the number alone.
        choose(io_page, Page::durationUnitId, "Tag(e)");
        EXPECT_EQ(boxes.shown().size(), shownBefore) << "the number is neither converted nor checked";
        EXPECT_EQ(CfgVars::defaultUnitEvtDuration, 2);
        EXPECT_EQ(io_page.getCtrlText(Page::durationId), "90");
    });
    EXPECT_EQ(CfgVars::defaultEvtDuration, 90) << "kept after Cancel";
}

TEST_F(EventInputPageTest, LeadTimeIsCheckedAgainstItsUnit)
{
    onInputPage([&](OptionsDialog& io_sheet, Page& io_page) {
        // Unlike the duration, a typed lead time may be 0; only the up-down stops at 1.
        typeAndLeave(io_page, Page::leadTimeId, "0");
        EXPECT_EQ(CfgVars::alarmPreSpanDefault, 0);
        typeAndLeave(io_page, Page::leadTimeId, "1");
        step(io_page, Page::leadTimeSpinId, -1);
        EXPECT_EQ(io_page.getCtrlText(Page::leadTimeId), "1") << "the up-down never reaches 0";
        typeAndLeave(io_page, Page::leadTimeId, "");
        EXPECT_EQ(CfgVars::alarmPreSpanDefault, 0) << "an emptied field is 0";
        const std::size_t shownBefore = boxes.shown().size();
        choose(io_page, Page::leadTimeUnitId, "Monat(e)");
        EXPECT_EQ(CfgVars::preSpanUnitDefault, PRESPAN_UNIT_MONTH) << "0 fits every unit";
        choose(io_page, Page::leadTimeUnitId, "Minute(n)");
        // Leaving the page and coming back fills the field anew from the setting, so the emptied
        // field now shows the stored 0.
        ASSERT_TRUE(io_sheet.showPageOfIndex(5));
        ASSERT_TRUE(io_sheet.showPageOfIndex(Page::pageIndex));
        EXPECT_EQ(io_page.getCtrlText(Page::leadTimeId), "0") << "the exchange took 0";
        // 30 is fine in minutes but too much in months, so here the change of unit is refused with
        // a message and the list returns to minutes. In days 30 is accepted again.
        typeAndLeave(io_page, Page::leadTimeId, "30");
        choose(io_page, Page::leadTimeUnitId, "Monat(e)");
        EXPECT_EQ(boxes.shown().size(), shownBefore + 1);
        EXPECT_EQ(CfgVars::preSpanUnitDefault, PRESPAN_UNIT_MIN);
        EXPECT_EQ(io_page.getCtrlText(Page::leadTimeUnitId), "Minute(n)");
        choose(io_page, Page::leadTimeUnitId, "Tag(e)");
        EXPECT_EQ(CfgVars::preSpanUnitDefault, PRESPAN_UNIT_DAY);
        // A refused lead time leaves its text in the field, whereas a refused duration is reset.
        // The setting keeps 30, also after the OK below.
        typeAndLeave(io_page, Page::leadTimeId, "400");
        EXPECT_EQ(boxes.shown().size(), shownBefore + 2) << "the limit message";
        EXPECT_EQ(io_page.getCtrlText(Page::leadTimeId), "400") << "the text stays";
        EXPECT_EQ(CfgVars::alarmPreSpanDefault, 30);
        EXPECT_FALSE(clickOkStaysOpen(io_sheet)) << "a refused lead time does not keep the sheet open";
    });
    EXPECT_EQ(CfgVars::alarmPreSpanDefault, 30);
    EXPECT_EQ(CfgVars::preSpanUnitDefault, PRESPAN_UNIT_DAY);
}

TEST_F(EventInputPageTest, StartTimeIsTakenByEveryExchange)
{
    onInputPage([&](OptionsDialog& io_sheet, Page& io_page) {
        // 7 * 60 + 45 = 465, stored by the page switch and not by setting the time.
        static_cast<QTimeEdit*>(io_page.ctrl(Page::startTimeId))->setTime(QTime(7, 45));
        ASSERT_TRUE(io_sheet.showPageOfIndex(5));
        EXPECT_EQ(CfgVars::defaultSetTime, 465);
    });
    EXPECT_EQ(CfgVars::defaultSetTime, 465) << "kept after Cancel";
    // The 9:00, which would be 540, is never taken: this sheet is cancelled without a page switch,
    // so 465 remains.
    onInputPage([&](OptionsDialog&, Page& io_page) {
        static_cast<QTimeEdit*>(io_page.ctrl(Page::startTimeId))->setTime(QTime(9, 0));
    });
    EXPECT_EQ(CfgVars::defaultSetTime, 465) << "Cancel on the page takes nothing";
}

// A time typed into the picker replaces its parts as typed: "14:30" after Pos1 or Strg+A is 14:30.
TEST_F(EventInputPageTest, ATypedStartTimeIsTakenAsTyped)
{
    // Both ways of starting are tried, the Home key and Ctrl+A, before the same text is typed key
    // by key.
    for (const QKeyCombination first : {QKeyCombination(Qt::Key_Home), QKeyCombination(Qt::ControlModifier, Qt::Key_A)}) {
        onInputPage([&](OptionsDialog& io_sheet, Page& io_page) {
            QWidget* picker = io_page.ctrl(Page::startTimeId);
            QTest::keyClick(picker, first.key(), first.keyboardModifiers());
            QTest::keyClicks(picker, QStringLiteral("14:30"));
            ASSERT_TRUE(io_sheet.showPageOfIndex(5));
            EXPECT_EQ(CfgVars::defaultSetTime, 14 * 60 + 30);
        });
        // Without this the second round could pass on the 870 left by the first.
        CfgVars::defaultSetTime = 600;
    }
}

// A time typed part by part after a click on the hour, with Tab between the parts, is the time
// typed: the Tab after an hour that moved on by itself does not leave the picker, the Tab after
// the minutes goes on to the duration.
TEST_F(EventInputPageTest, AStartTimeTypedPartByPartWithTabIsTakenAsTyped)
{
    struct TabCase {
        const char* keys;
        int stored;
    };
    // After "14" the hour is complete and the picker moves to the minutes by itself, so the Tab
    // must not skip them; after a single "9" it is the Tab that moves on. In the last case the
    // colon separates the parts and the one Tab leaves the picker. The second case gives 9 * 60 +
    // 5 = 545.
    for (const TabCase& c : {TabCase{"14\t30\t", 14 * 60 + 30}, TabCase{"9\t5\t", 9 * 60 + 5},
                             TabCase{"14:30\t", 14 * 60 + 30}}) {
        SCOPED_TRACE(c.keys);
        // Both pointers are only compared after the sheet has ended, not followed, as the widgets
        // belong to the sheet.
        const QWidget* focusedAfter = nullptr;
        const QWidget* duration = nullptr;
        onInputPage([&](OptionsDialog& io_sheet, Page& io_page) {
            auto* picker = static_cast<QTimeEdit*>(io_page.ctrl(Page::startTimeId));
            clickInto(*picker, ClickOn::hour);
            ASSERT_EQ(QApplication::focusWidget(), picker);
            typeAtTheFocus(c.keys);
            // Read before the page switch, which takes the focus away from this page.
            focusedAfter = QApplication::focusWidget();
            duration = io_page.ctrl(Page::durationId);
            ASSERT_TRUE(io_sheet.showPageOfIndex(5));
        });
        EXPECT_EQ(focusedAfter, duration);
        EXPECT_EQ(CfgVars::defaultSetTime, c.stored);
        CfgVars::defaultSetTime = 600;
    }
}

TEST_F(EventInputPageTest, BirthdayLabelsAndBoxesApplyAtOnce)
{
    CfgVars::defaultHasTime = false;
    onInputPage([&](OptionsDialog& io_sheet, Page& io_page) {
        // The list is filled on a page visit, so repeated visits would show up as doubled entries;
        // the count has to stay at 4.
        for (int visit = 0; visit < 5; ++visit) {
            ASSERT_TRUE(io_sheet.showPageOfIndex(5));
            ASSERT_TRUE(io_sheet.showPageOfIndex(Page::pageIndex));
        }
        EXPECT_EQ(static_cast<QComboBox*>(io_page.ctrl(Page::birthdayLabelId))->count(), 4);
        // Stored as 2, and kept although the sheet ends with Cancel; the same holds for the box
        // clicked next.
        choose(io_page, Page::birthdayLabelId, "Wohnort");
        click(io_page, Page::hasTimeId);
    });
    EXPECT_EQ(CfgVars::locationLabelTextBirthdays, 2);
    EXPECT_TRUE(CfgVars::defaultHasTime);
    EXPECT_TRUE(optionsTouched);
}

// OK by Enter leaves the focused field without a loss of focus: its rule runs first and takes a
// good number; a refused one is reported and reset, and the sheet still closes.
TEST_F(EventInputPageTest, OkByEnterRunsTheFocusedFieldsRule)
{
    struct Case {
        int fieldId;
        const char* typed;
        bool reported;
        int* setting;
        int stored;
    };
    for (const Case& c : {Case{Page::durationId, "32", true, &CfgVars::defaultEvtDuration, 10},
                          Case{Page::durationId, "20", false, &CfgVars::defaultEvtDuration, 20},
                          Case{Page::leadTimeId, "999999", true, &CfgVars::alarmPreSpanDefault, 15}}) {
        SCOPED_TRACE(c.typed);
        // Both settings are reset, as the second case stores 20 and the others expect the start
        // values.
        CfgVars::defaultEvtDuration = 10;
        CfgVars::alarmPreSpanDefault = 15;
        const std::size_t shownBefore = boxes.shown().size();
        // Starts as true so that the check below fails if the callback ends before it reads the
        // sheet's state.
        bool stayed = true;
        onInputPage([&](OptionsDialog& io_sheet, Page& io_page) {
            QWidget* field = io_page.ctrl(c.fieldId);
            field->setFocus();
            io_page.setCtrlText(c.fieldId, c.typed);
            // Return is sent to the field itself, so the focus is still there when OK begins.
            QTest::keyClick(field, Qt::Key_Return);
            stayed = io_sheet.isVisible();
        });
        EXPECT_FALSE(stayed);
        EXPECT_EQ(boxes.shown().size() > shownBefore, c.reported);
        EXPECT_EQ(*c.setting, c.stored);
    }
}

// Saves the page as a picture while the sheet is open, then closes it.
TEST_F(EventInputPageTest, Renders)
{
    runSheet(Page::pageIndex, [&](OptionsDialog& io_sheet) {
        saveRender(io_sheet, "OptionsDialog-02");
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
}

}  // namespace
