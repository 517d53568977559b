/*
 * Checks the behaviour the option pages share: reading a number, the range check on leaving a
 * field, the digit filter, up-down steps and the list choice. One group of tests drives a small
 * probe page directly and calls its handlers by hand; the other opens real pages through runSheet
 * and works them with keys and clicks. CfgVars and flags such as settingsChanged, optionsTouched
 * and areEventArraysLoaded are globals that outlive a test, so a test sets what it relies on
 * before a sheet opens and puts back flags it raised.
 */
#include "OptionsFixture.h"

#include "foundation/Cp1252.h"
#include "foundation/SettingsChangeFlags.h"
#include "options/OptConfirmPage.h"
#include "options/OptDialogPage.h"
#include "options/OptListViewPage.h"
#include "options/OptNavigViewPage.h"
#include "options/OptOtherSettingsPage1.h"
#include "options/OptQuickInfoPage.h"
#include "options/OptReminderPage.h"
#include "options/WholeNumber.h"
#include "store/EventStoreState.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QToolButton>

#include <optional>

namespace {

constexpr int numberId = 1001;
constexpr int comboId = 1003;

// A page with one number field and one drop-down list, as the option pages bind them.
class ProbePage final : public OptionsPagesBase {
public:
    ProbePage() : OptionsPagesBase(999, 0) {}

    void buildControls() override
    {
        makeDigitsField(this, numberId);
        auto* list = new QComboBox(this);
        list->addItems({QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")});
        addCtrl(comboId, list);
        // The rule reads value and minimum when it runs, not when it is added, so a test may
        // change both after the page is built. With the defaults it takes 0 to 31 and writes a
        // taken number straight into value.
        addLeaveRule(numberId, [this] {
            return checkEditRangeOnKillFocus(numberId, value, minimum, 31, "Tag(e)", "als Probe");
        });
    }
    // The probe has no settings to load or store; its number changes through the range check and
    // the steps alone.
    bool doDataExchange(bool) override { return true; }

    // 7 lies in both ranges used below, 0-31 and 1-31, and is none of the numbers typed, so
    // finding it again proves that the old value came back.
    int value = 7;
    int minimum = 0;
};

class PagesBaseTest : public OptionsFixture {
protected:
    // The body runs after page is constructed, and each test gets its own fixture, so every test
    // starts with the controls built and value at 7.
    PagesBaseTest() { page.onInitDialog(); }

    ProbePage page;
};

TEST(WholeNumber, ReadsOnlyWholeNumbersOfAtMostNineDigits)
{
    struct Case {
        const char* text;
        std::optional<int> number;
    };
    // Blanks around the number are dropped, but one inside it refuses the text. A minus is
    // accepted, a plus is not. The limit counts digits, not size: 1234567890 would fit an int and
    // is still refused for its tenth digit, while the leading zeros of 000000012 count towards the
    // nine.
    for (const Case& c : {Case{"31", 31}, Case{" 32 ", 32}, Case{"-5", -5}, Case{"000000012", 12},
                          Case{"999999999", 999999999}, Case{"", std::nullopt}, Case{"  ", std::nullopt},
                          Case{"abc", std::nullopt}, Case{"1a", std::nullopt}, Case{"12 3", std::nullopt},
                          Case{"-", std::nullopt}, Case{"+3", std::nullopt}, Case{"1234567890", std::nullopt},
                          Case{"99999999999", std::nullopt}}) {
        // The quotes make an empty or blank text visible in a failure message.
        EXPECT_EQ(parseWholeNumber(c.text), c.number) << '"' << c.text << '"';
    }
}

// The range check on leaving a field reads the number the text starts with (none gives 0): a
// number in range is taken, any other is named in the message and the old value returns.
TEST_F(PagesBaseTest, RangeCheckTakesNumbersInRangeAndRestoresTheOldValue)
{
    // An empty taken means the input is refused; named is then the number the message must quote,
    // which is the number read and not the typed text.
    struct Case {
        const char* typed;
        int minimum;
        std::optional<int> taken;
        const char* named;
    };
    // "abc" reads as 0: on 0-31 it is taken and value becomes 0, on 1-31 it is refused and the
    // message names "0". "12x" gives 12. 99999999999 is too big for an int, yet the message must
    // quote all its digits.
    for (const Case& c : {Case{"abc", 0, 0, nullptr}, Case{"abc", 1, std::nullopt, "0"}, Case{"", 0, 0, nullptr},
                          Case{"", 1, std::nullopt, "0"}, Case{"99999999999", 0, std::nullopt, "99999999999"},
                          Case{"12x", 0, 12, nullptr}, Case{"32", 0, std::nullopt, "32"},
                          Case{"32", 1, std::nullopt, "32"}, Case{"31", 0, 31, nullptr}, Case{"31", 1, 31, nullptr},
                          Case{"0", 0, 0, nullptr}, Case{"0", 1, std::nullopt, "0"}}) {
        SCOPED_TRACE(std::string(c.typed) + " on " + std::to_string(c.minimum) + "-31");
        // Set back for each case, because a taken number overwrites it and would become the old
        // value of the next case.
        page.value = 7;
        page.minimum = c.minimum;
        page.setCtrlText(numberId, c.typed);
        // Messages pile up over the cases, so each case compares against the count before it.
        const std::size_t shownBefore = boxes.shown().size();
        EXPECT_EQ(page.checkEditRangeOnKillFocus(numberId, page.value, c.minimum, 31, "Tag(e)", "als Probe"),
                  c.taken.has_value());
        if (c.taken) {
            EXPECT_EQ(page.value, *c.taken);
            EXPECT_EQ(boxes.shown().size(), shownBefore);
            continue;
        }
        EXPECT_EQ(page.value, 7);
        EXPECT_EQ(page.getCtrlText(numberId), "7");
        ASSERT_EQ(boxes.shown().size(), shownBefore + 1);
        // The text is in Cp1252 bytes. The literal is split after \xdf because a hex escape runs
        // on over every hex digit that follows and would swallow the e of "erhalb"; after \xe4
        // comes an s, which ends the escape by itself.
        const std::string expected =
            "Die Eingabe \"" + std::string(c.named) + "\" Tag(e) als Probe liegt au\xdf" "erhalb des zul\xe4ssigen " +
            "Bereichs von [" + std::to_string(c.minimum) + "...31] !\n\nDer bisherige Wert \"7\" wird daher beibehalten.";
        EXPECT_EQ(boxes.shown().back().text, expected);
        EXPECT_EQ(boxes.shown().back().width, 670);
        EXPECT_EQ(boxes.shown().back().height, 450);
    }
}

TEST_F(PagesBaseTest, DigitsFieldRefusesOtherCharactersTypedOrPasted)
{
    auto* field = static_cast<QLineEdit*>(page.ctrl(numberId));
    field->clear();
    // Typed keys are judged one by one, so the a and the minus are dropped and the digits around
    // them stay.
    QTest::keyClicks(field, QStringLiteral("1a2-3"));
    EXPECT_EQ(field->text(), QStringLiteral("123"));
    field->clear();
    // insert() brings its text in one piece, as pasting does: one wrong character refuses the
    // whole, so not even the 4 arrives.
    field->insert(QStringLiteral("4x"));
    EXPECT_EQ(field->text(), QString());
    // The field is still empty here, so the first nine keys fill it and the last two, 0 and 1, are
    // refused.
    QTest::keyClicks(field, QStringLiteral("12345678901"));
    EXPECT_EQ(field->text(), QStringLiteral("123456789")) << "nine digits at most";
}

TEST_F(PagesBaseTest, UpDownStepsFromTheFieldWithinTheRange)
{
    struct Case {
        const char* shown;
        // The page's own number, which is the starting point when the field shows none or shows 0.
        int value;
        int delta;  // -1 the up arrow, +1 the down arrow
        bool moved;
        int after;
    };
    // The new number is the start minus delta. "12" beats the value 5 and steps up to 13, while
    // "", "abc" and "0" start from 5. The start itself may lie outside the range as long as the
    // result is inside: "32x" reads as 32 and one step down gives 31. From 31 a step up would give
    // 32, so nothing moves.
    for (const Case& c : {Case{"31", 31, -1, false, 31}, Case{"1", 1, 1, false, 1}, Case{"30", 30, -1, true, 31},
                          Case{"2", 2, 1, true, 1}, Case{"", 5, -1, true, 6}, Case{"abc", 5, 1, true, 4},
                          Case{"12", 5, -1, true, 13}, Case{"0", 5, -1, true, 6},
                          // Beyond int the reading keeps int's limit, a step from which stays outside.
                          Case{"2147483648", 5, -1, false, 5}, Case{"2147483648", 5, 1, false, 5},
                          Case{"32x", 5, 1, true, 31}}) {
        SCOPED_TRACE(std::string(c.shown) + " / " + std::to_string(c.value));
        int value = c.value;
        page.setCtrlText(numberId, c.shown);
        EXPECT_EQ(page.onSpinDeltaPos(numberId, value, 1, 31, c.delta), c.moved);
        EXPECT_EQ(value, c.after);
        // The field is rewritten after a refused step too: 2147483648 gives way to the unchanged
        // 5.
        EXPECT_EQ(page.getCtrlText(numberId), std::to_string(c.after));
    }
    EXPECT_FALSE(optionsTouched) << "each page decides what a step marks";
}

TEST_F(PagesBaseTest, ChoosingTheStoredEntryAgainMarksNothing)
{
    auto* list = static_cast<QComboBox*>(page.ctrl(comboId));
    int value = 1;
    settingsChanged = false;
    list->setCurrentIndex(1);
    // buildControls connects nothing to the list, so the test calls the handler itself after each
    // selection. Entry 1 equals value, so settingsChanged must stay false; entry 2 differs and
    // must change both.
    page.onComboSelEndOk(comboId, value);
    EXPECT_FALSE(settingsChanged);
    list->setCurrentIndex(2);
    page.onComboSelEndOk(comboId, value);
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(settingsChanged);
    // The flag is global, so the change made here is taken back for the tests that follow.
    settingsChanged = false;
}

// OK by Enter leaves the focused field without losing its focus: the sheet runs its rule first.
TEST_F(PagesBaseTest, TheFocusedFieldsRuleRunsAsIfLeft)
{
    page.show();
    // A widget has the keyboard focus only in the active window, and runFocusedLeaveRule goes by
    // the focused field; without this the rule would not run.
    QApplication::setActiveWindow(&page);
    auto* field = static_cast<QLineEdit*>(page.ctrl(numberId));
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    page.setCtrlText(numberId, "45");
    page.runFocusedLeaveRule();
    EXPECT_EQ(page.value, 7);
    EXPECT_EQ(page.getCtrlText(numberId), "7");
    EXPECT_EQ(boxes.shown().size(), 1U);
    page.setCtrlText(numberId, "12");
    page.runFocusedLeaveRule();
    EXPECT_EQ(page.value, 12);
    // From here the rule must stay silent: 45 would be refused as before, but neither value nor
    // the message count changes.
    page.stopLeaveRules();
    page.setCtrlText(numberId, "45");
    page.runFocusedLeaveRule();
    EXPECT_EQ(page.value, 12) << "the sheet is ending";
    EXPECT_EQ(boxes.shown().size(), 1U);
}

// Up-down buttons keep their own state when a page disables their field: a click still steps.
// The quick-info delay's buttons are among the controls its enable box switches.
class SpinFieldTest : public OptionsFixture {
protected:
    SpinFieldTest() { areEventArraysLoaded = true; }
    ~SpinFieldTest() override { areEventArraysLoaded = false; }
};

TEST_F(SpinFieldTest, UpDownButtonsStayUsableWhenTheirFieldIsDisabled)
{
    struct Case {
        const char* name;
        int pageIndex;
        int fieldId;
        int spinId;
        int disablingId;  // the control whose click disables the field
        // True where the buttons are disabled along with their field; such buttons get no click
        // below.
        bool spinFollows;
    };
    const Case cases[] = {
        {"reminder size", OptReminderPage::pageIndex, OptReminderPage::fontSizeId, OptReminderPage::fontSizeSpinId,
         OptReminderPage::directFontId, false},
        {"pane font size", OptNavigViewPage::pageIndex, OptNavigViewPage::fontSizeId, OptNavigViewPage::fontSizeSpinId,
         OptNavigViewPage::fontByScreenId, false},
        {"pane margin", OptNavigViewPage::pageIndex, OptNavigViewPage::marginId, OptNavigViewPage::marginSpinId,
         OptNavigViewPage::autoWidthId, false},
        {"dialog point size", OptDialogPage::pageIndex, OptDialogPage::pointSizeId, OptDialogPage::pointSizeSpinId,
         OptDialogPage::firstFontModeId, false},
        {"cut threshold", OptConfirmPage::pageIndex, OptConfirmPage::cutLimitId, 1298, OptConfirmPage::cutId, false},
        {"copy count", OptOtherSettingsPage1::pageIndex, OptOtherSettingsPage1::countId,
         OptOtherSettingsPage1::countSpinId, OptOtherSettingsPage1::copyDialogId, false},
        {"quick info delay", OptQuickInfoPage::pageIndex, OptQuickInfoPage::delayId, OptQuickInfoPage::delaySpinId,
         OptQuickInfoPage::enableId, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every field starts enabled, its number inside its range.
        CfgVars::alarmDlgFontMode = 1;
        // The settings come before runSheet because the page fills its controls from them. They
        // are set anew on each pass since a page may write some at once, which Cancel does not
        // undo.
        CfgVars::alarmDlgFontPointSizeUserSpec = 12;
        CfgVars::calCtrlFontSizeMode = OptNavigViewPage::userFontSizeMode;
        CfgVars::calCtrlFontSizeUserSpec = 12;
        CfgVars::doAutoChangeCalCtrlSizeX = true;
        CfgVars::calCtrlDistToBorder = 10;
        CfgVars::mainDlgsFontSizeMode = 1;
        CfgVars::dlgFontPointSizePtsUserSpec = 12;
        // This box works the other way round: its limit can be edited while the setting is off, so
        // the click that ticks it disables the field.
        CfgVars::doConfirmCut = false;
        CfgVars::numConfirmLimitCut = 10;
        CfgVars::doShowMultipleCopyDlg = true;
        CfgVars::numMinMarkedEvtsForDlg = 5;
        CfgVars::doShowQuickInfo = true;
        runSheet(c.pageIndex, [&](OptionsDialog& io_sheet) {
            OptionsPagesBase& page = *io_sheet.pageAt(c.pageIndex);
            QWidget* field = page.ctrl(c.fieldId);
            QWidget* spin = page.ctrl(c.spinId);
            ASSERT_NE(field, nullptr);
            ASSERT_NE(spin, nullptr);
            EXPECT_TRUE(spin->isEnabled());
            click(page, c.disablingId);
            EXPECT_FALSE(field->isEnabled());
            EXPECT_EQ(spin->isEnabled(), !c.spinFollows);
            if (!c.spinFollows) {
                const std::string shown = page.getCtrlText(c.fieldId);
                // The lower button: every number above starts above its range's low end.
                QTest::mouseClick(spin->findChildren<QToolButton*>().at(1), Qt::LeftButton);
                EXPECT_NE(page.getCtrlText(c.fieldId), shown);
            }
            click(io_sheet, ui::IDCANCEL_DLGRESULT);
        });
    }
}

// A number too long for its field's range is read as the big number it is: a step from it lands
// outside the range, so the field shows the stored value again and nothing is stored.
TEST_F(SpinFieldTest, AStepFromANumberBeyondTheRangeStoresNothing)
{
    struct Case {
        const char* name;
        int pageIndex;
        int fieldId;
        int spinId;
        int* setting;
    };
    const Case cases[] = {
        {"pane font size", OptNavigViewPage::pageIndex, OptNavigViewPage::fontSizeId, OptNavigViewPage::fontSizeSpinId,
         &CfgVars::calCtrlFontSizeUserSpec},
        {"pane margin", OptNavigViewPage::pageIndex, OptNavigViewPage::marginId, OptNavigViewPage::marginSpinId,
         &CfgVars::calCtrlDistToBorder},
        {"copy count", OptOtherSettingsPage1::pageIndex, OptOtherSettingsPage1::countId,
         OptOtherSettingsPage1::countSpinId, &CfgVars::numMinMarkedEvtsForDlg},
    };
    for (const Case& c : cases) {
        // The first number still fits an int, the second exceeds even 64 bits, so both ways of
        // reading too big a number are covered.
        for (const char* typed : {"1234567890", "99999999999999999999"}) {
            for (const int button : {0, 1}) {
                SCOPED_TRACE(std::string(c.name) + " " + typed + (button == 0 ? " up" : " down"));
                CfgVars::calCtrlFontSizeMode = OptNavigViewPage::userFontSizeMode;
                CfgVars::calCtrlFontSizeUserSpec = 9;
                CfgVars::calCtrlDistToBorder = 10;
                CfgVars::doShowMultipleCopyDlg = true;
                CfgVars::numMinMarkedEvtsForDlg = 5;
                // Read after the assignments above, since setting points at one of those
                // variables.
                const int stored = *c.setting;
                runSheet(c.pageIndex, [&](OptionsDialog& io_sheet) {
                    OptionsPagesBase& page = *io_sheet.pageAt(c.pageIndex);
                    typeInto(page, c.fieldId, typed);
                    // Had the field cut the number, the step could start inside the range and the
                    // case would prove nothing.
                    ASSERT_EQ(page.getCtrlText(c.fieldId), typed);
                    QTest::mouseClick(page.ctrl(c.spinId)->findChildren<QToolButton*>().at(button), Qt::LeftButton);
                    EXPECT_EQ(page.getCtrlText(c.fieldId), std::to_string(stored));
                    // OK, not Cancel, because the sheet must get its chance to store: the step has
                    // put the old number back, so that is what it finds.
                    click(io_sheet, ui::IDOK_DLGRESULT);
                });
                EXPECT_EQ(*c.setting, stored);
            }
        }
    }
}

}  // namespace

// A number field cuts nothing the user types: a value out of range is told by the field's own
// range message instead of being taken shortened.
TEST_F(PagesBaseTest, NumberFieldsKeepEveryTypedDigit)
{
    struct Case {
        const char* name;
        int pageIndex;
        int fieldId;
    };
    const Case cases[] = {
        {"dialog point size", OptDialogPage::pageIndex, OptDialogPage::pointSizeId},
        {"delete threshold", OptConfirmPage::pageIndex, OptConfirmPage::deleteLimitId},
        {"unselect threshold", OptConfirmPage::pageIndex, OptConfirmPage::unselectLimitId},
        {"list days before", OptListViewPage::pageIndex, OptListViewPage::beforeId},
        {"list days after", OptListViewPage::pageIndex, OptListViewPage::afterId},
        {"copy count", OptOtherSettingsPage1::pageIndex, OptOtherSettingsPage1::countId},
        {"navigation pane font size", OptNavigViewPage::pageIndex, OptNavigViewPage::fontSizeId},
        {"navigation pane margin", OptNavigViewPage::pageIndex, OptNavigViewPage::marginId},
        {"quick info delay", OptQuickInfoPage::pageIndex, OptQuickInfoPage::delayId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CfgVars::mainDlgsFontSizeMode = 1;
        // The delete limit can be edited while its confirmation is off, the unselect limit while
        // its confirmation is on; the check for an enabled field below depends on these opposite
        // values.
        CfgVars::doConfirmDelete = false;
        CfgVars::doConfirmUnselect = true;
        CfgVars::doShowMultipleCopyDlg = true;
        CfgVars::calCtrlFontSizeMode = OptNavigViewPage::userFontSizeMode;
        CfgVars::doAutoChangeCalCtrlSizeX = true;
        CfgVars::doShowQuickInfo = true;
        // This fixture does not raise the flag as SpinFieldTest does, so the test raises it itself
        // and lowers it after the last case.
        areEventArraysLoaded = true;
        runSheet(c.pageIndex, [&](OptionsDialog& io_sheet) {
            OptionsPagesBase& page = *io_sheet.pageAt(c.pageIndex);
            ASSERT_TRUE(page.ctrl(c.fieldId)->isEnabled());
            // Five digits show a cut at once: a field limited to four would read 1000.
            typeInto(page, c.fieldId, "10000");
            EXPECT_EQ(page.getCtrlText(c.fieldId), "10000");
            click(io_sheet, ui::IDCANCEL_DLGRESULT);
        });
    }
    areEventArraysLoaded = false;
}
