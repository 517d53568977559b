/*
 * Checks the entry sheet as a whole: which change kind it reports, when Cancel and OK ask a
 * question, how buttons and colours follow the configuration, and how it takes keys. Most tests
 * set configuration and a stored event, then let runSheet open the sheet and run a callback that
 * clicks its way out. Passing a null event makes a new entry on the given date. The outcome is
 * read from the returned code, the scripted boxes and the shared entry state with dialogEvent,
 * which is still there once the sheet has closed.
 */
#include "EntryFixture.h"

#include "messages/OpenDialogCount.h"
#include "entry/DetailsPage.h"
#include "entry/EntryCtrlIds.h"
#include "entry/EventInputPage.h"
#include "event/EventCompareKey.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLineEdit>

namespace {

class EventInputSheetTest : public EntryFixture {};

// Replaces the whole text in one go, without key events. The cast is unchecked, so the id must
// belong to a QLineEdit.
void type(ui::CtrlRegistry& io_registry, int i_id, const char* i_text)
{
    static_cast<QLineEdit*>(io_registry.ctrl(i_id))->setText(QString::fromLatin1(i_text));
}

}  // namespace

TEST_F(EventInputSheetTest, ChangeKindIsZeroWhenCancelledAndReadsTheKindOfTheWorkingCopy)
{
    // The order of the other rules is the view's getEntryChangeKind (tested with the view).
    Event stored = makeAppointment(CDate(10, 3, 2025), "Arzt");
    entryStoredEvent = &stored;
    entryIsNewEvent = false;
    entryDeleteRequested = true;
    entryFromReminder = true;
    entryCancelled = true;
    // Cancel outranks the rest: with the delete and reminder flags set too, the kind is still 0.
    // Dropping entryCancelled alone turns the same state into 10.
    EXPECT_EQ(EventInputSheet::getChangeKind(), 0);
    entryCancelled = false;
    EXPECT_EQ(EventInputSheet::getChangeKind(), 10);
    entryDeleteRequested = entryFromReminder = false;
    entryDateChanged = entryTimeChanged = entryRecurChanged = false;
    // Both remembered types are normal and stay so. Changing dialogEvent.evType alone moves the
    // kind from 6 to 8, which shows that it is read from the working copy.
    entryLoadedEvType = NORMAL_ETYPE;
    entryEvType = NORMAL_ETYPE;
    dialogEvent.evType = SERIAL_ETYPE;
    EXPECT_EQ(EventInputSheet::getChangeKind(), 6);
    dialogEvent.evType = NORMAL_ETYPE;
    EXPECT_EQ(EventInputSheet::getChangeKind(), 8);
}

TEST_F(EventInputSheetTest, CancelWithoutAChangeLeavesWithoutAQuestion)
{
    // Escaped quotes, a line break and an alarm two hours ahead differ between stored and
    // displayed form. Neither that nor the visit to the details page may count as an edit, or
    // Cancel would ask its question.
    Event stored = makeAppointment(CDate(10, 3, 2025), "Sag \\\"Hallo\\\"");
    stored.note = "Zeile 1_~Zeile 2";
    stored.doShowAlarm = true;
    stored.alarmPrespan = 2;
    stored.prespanUnit = PRESPAN_UNIT_HOUR;
    const int code = runSheet(&stored, nullDate, [](EventInputSheet& io_sheet) {
        io_sheet.setActivePage(EventInputSheet::detailsPageIndex);
        io_sheet.setActivePage(EventInputSheet::mainPageIndex);
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
    EXPECT_EQ(code, ui::IDCANCEL_DLGRESULT);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(entryCancelled);
    EXPECT_EQ(EventInputSheet::getChangeKind(), 0);
}

// An imported series without COUNT carries a count of 1 where the dialog keeps 0: unedited, it
// is unchanged for Cancel as for the modification stamp of OK.
TEST_F(EventInputSheetTest, AnImportedSeriesWithoutACountEndIsUnchangedUnedited)
{
    for (const REP_TYPE end : {WITHOUT_END, WITH_END_UNTIL_DATE}) {
        Event stored = makeAppointment(CDate(22, 1, 2024), "Sport");
        stored.evType = SERIAL_ETYPE;
        stored.serAppType = SER_APP_DEF;
        stored.ivalUnit = DATE_UNIT_WEEK;
        stored.repType = end;
        stored.times = 1;
        if (end == WITH_END_UNTIL_DATE)
            stored.untilDate = CDate(26, 2, 2024);
        std::string storedKey;
        // The key is the yardstick for unchanged. It is built from the stored event before the
        // sheet runs and from dialogEvent afterwards, and the two strings must match although the
        // raw counts may be 1 and 0.
        buildEventCompareKey(storedKey, stored, true);
        for (const int button : {ui::IDCANCEL_DLGRESULT, ui::IDOK_DLGRESULT}) {
            ScriptedMsgBoxPresenter caseBoxes;
            const int code = runSheet(&stored, nullDate, [button](EventInputSheet& io_sheet) {
                // Goes through the pages before closing, so that showing and leaving a page is
                // part of what must not change the event.
                io_sheet.setActivePage(EventInputSheet::recurPageIndex);
                io_sheet.setActivePage(EventInputSheet::detailsPageIndex);
                io_sheet.setActivePage(EventInputSheet::mainPageIndex);
                click(io_sheet, button);
            });
            EXPECT_EQ(code, button) << end;
            EXPECT_TRUE(caseBoxes.shown().empty()) << end << " " << button;
            std::string keptKey;
            buildEventCompareKey(keptKey, dialogEvent, true);
            EXPECT_EQ(keptKey, storedKey) << end << " " << button;
        }
    }
}

// As on the options sheet: 10 x 3 pixels more on each side, twice that with the larger fonts.
TEST_F(EventInputSheetTest, OkAndCancelGrowByTheirMargins)
{
    // The margins apply per side, so they count twice: 2 x 10 by 2 x 3 is 20 x 6, and font mode 1
    // doubles that to 40 x 12. A button with a size hint of 80 x 24 thus needs a minimum of 100 x
    // 30 in mode 0.
    for (const auto& [fontMode, extra] : {std::pair{0, QSize(20, 6)}, std::pair{1, QSize(40, 12)}}) {
        SCOPED_TRACE(fontMode);
        CfgVars::mainDlgsFontSizeMode = fontMode;
        Event stored = makeAppointment(CDate(10, 3, 2025), "Arzt");
        runSheet(&stored, nullDate, [&](EventInputSheet& io_sheet) {
            for (const int id : {ui::IDOK_DLGRESULT, ui::IDCANCEL_DLGRESULT}) {
                const QWidget& button = *io_sheet.ctrl(id);
                EXPECT_EQ(button.minimumSize(), button.sizeHint() + extra) << id;
            }
            click(io_sheet, ui::IDCANCEL_DLGRESULT);
        });
    }
}

TEST_F(EventInputSheetTest, CancelAfterTypingAsksWhetherToDiscard)
{
    Event stored = makeAppointment(CDate(10, 3, 2025), "Arzt");
    struct Case {
        bool isNew;
        int answer;
        std::string_view word;
        bool closes;
    };
    // Yes discards and closes, while No and Cancel both keep the sheet open. The box speaks of
    // Eingaben for a new entry and of Änderungen for a stored one, and uses the word twice.
    const Case cases[] = {{true, IDYES_MBRESULT, "Eingaben", true},
                          {true, IDNO_MBRESULT, "Eingaben", false},
                          {false, IDYES_MBRESULT, "Änderungen"_w1252, true},
                          {false, IDCANCEL_MBRESULT, "Änderungen"_w1252, false}};
    for (const Case& c : cases) {
        ScriptedMsgBoxPresenter caseBoxes;
        caseBoxes.queueAnswer(c.answer);
        bool stayedOpen = false;
        const int code = runSheet(c.isNew ? nullptr : &stored, CDate(20, 6, 2025), [&](EventInputSheet& io_sheet) {
            type(io_sheet.getMainPage(), EIP_SUBJECT_CTRLID, "Zahnarzt");
            click(io_sheet, ui::IDCANCEL_DLGRESULT);
            stayedOpen = io_sheet.isVisible();
            if (stayedOpen)
                io_sheet.endWithCancel();
        });
        ASSERT_EQ(caseBoxes.shown().size(), 1u);
        const platform::MsgBoxDesc& box = caseBoxes.shown().front();
        EXPECT_EQ(box.title, "Eingabefehler");
        EXPECT_EQ(box.text, "Es wurden schon " + std::string(c.word) + " vorgenommen!\n\nWollen Sie wirklich alle " +
                                std::string(c.word) + " verwerfen\nund den Dialog verlassen ? ");
        EXPECT_EQ(stayedOpen, !c.closes);
        // The result code cannot tell the cases apart, since a sheet that stayed open is ended by
        // endWithCancel with the same code. That call leaves entryCancelled false, so the flag
        // separates a confirmed discard from a refused one.
        EXPECT_EQ(entryCancelled, c.closes);
        EXPECT_EQ(code, ui::IDCANCEL_DLGRESULT);
    }
}

TEST_F(EventInputSheetTest, OkWithAGreyedStyleAsksWhetherToShowGreyedEvents)
{
    CfgVars::doMarkMarkedEvts = true;
    for (const int answer : {IDYES_MBRESULT, IDNO_MBRESULT}) {
        // Set anew in each round, because Yes switches it on and the next round would start with
        // greyed events already shown.
        CfgVars::doShowGreyedOutEvts = false;
        ScriptedMsgBoxPresenter caseBoxes;
        caseBoxes.queueAnswer(answer);
        bool asked = false;
        const int code = runSheet(nullptr, CDate(20, 6, 2025), [&](EventInputSheet& io_sheet) {
            EventInputPage& page = io_sheet.getMainPage();
            type(page, EIP_SUBJECT_CTRLID, "Alt");
            page.setCtrlText(EIP_STYLE_LIST_CTRLID, "Ausgegraut");
            page.styleSetByButtons = true;
            click(io_sheet, ui::IDOK_DLGRESULT);
            asked = io_sheet.greyedQuestionAsked;
        });
        EXPECT_EQ(code, ui::IDOK_DLGRESULT);
        EXPECT_TRUE(asked);
        EXPECT_EQ(caseBoxes.shown().size(), 1u);
        // The answer decides the display setting alone: after Yes and No alike, OK closes the
        // sheet and keeps the entry with style 0 and kind 1.
        EXPECT_EQ(CfgVars::doShowGreyedOutEvts, answer == IDYES_MBRESULT);
        EXPECT_EQ(dialogEvent.style, 0);
        EXPECT_EQ(dialogEvent.text, "Alt");
        EXPECT_EQ(EventInputSheet::getChangeKind(), 1);
    }
}

TEST_F(EventInputSheetTest, PlainDialogsAreGreyAndWhiteWhateverTheLook)
{
    CfgVars::doShowColoredDialogs = false;
    for (const int look : {208, 212, 216, 219}) {
        CfgVars::appLook = look;
        EXPECT_EQ(EventInputSheet::computeSheetColour(), 0xEEEEEEu) << look;
        // Constructed inside the loop, after the look is set, so that its colour is worked out
        // under that look.
        DetailsPage page;
        EXPECT_EQ(page.pageColour, 0xFFFFFFu) << look;
    }
    CfgVars::doShowColoredDialogs = true;
    CfgVars::appLook = 212;
    // With coloured dialogs on, the look counts: 212 now gives 0x000000 where it gave 0xEEEEEE
    // above, so the grey came from the setting.
    EXPECT_EQ(EventInputSheet::computeSheetColour(), 0x000000u);
}

TEST_F(EventInputSheetTest, RendersItsThreePages)
{
    Event stored = makeAppointment(CDate(2, 6, 2025), "Teamrunde");
    stored.evType = SERIAL_ETYPE;
    stored.serAppType = SER_APP_DEF;
    stored.ivalUnit = DATE_UNIT_WEEK;
    stored.location = "Raum 4";
    stored.note = "Agenda_~Protokoll";
    stored.doShowAlarm = true;
    stored.alarmPrespan = 15;
    stored.createdDT = QorDateTime(2025, 1, 7, 9, 30);
    stored.lastModDT = QorDateTime(2025, 5, 20, 16, 5);
    runSheet(&stored, nullDate, [](EventInputSheet& io_sheet) {
        // Set once before the first picture, so the three share one size. A page must be made
        // active before saveRender is called for it.
        io_sheet.resize(900, 720);
        saveRender(io_sheet, "entry-main-page");
        io_sheet.setActivePage(EventInputSheet::recurPageIndex);
        saveRender(io_sheet, "entry-recurrence-page");
        io_sheet.setActivePage(EventInputSheet::detailsPageIndex);
        saveRender(io_sheet, "entry-details-page");
        io_sheet.endWithCancel();
    });
}

TEST_F(EventInputSheetTest, RendersTheMainPageWithNumberFieldsForABirthday)
{
    CfgVars::doEvtInputAsText = true;
    CfgVars::doShowColoredDialogs = false;
    Event stored = makeBirthday(CDate(3, 4, 1950), "Oma Erna");
    runSheet(&stored, nullDate, [](EventInputSheet& io_sheet) {
        io_sheet.resize(900, 720);
        saveRender(io_sheet, "entry-main-page-birthday-fields");
        io_sheet.endWithCancel();
    });
}

TEST_F(EventInputSheetTest, CountsAmongTheOpenDialogsWhileItExists)
{
    const int before = openDialogCount;
    {
        // Built but not opened: the count follows construction and destruction, and the braces end
        // the lifetime before the last check. Comparing with the earlier count avoids assuming
        // that it starts at 0.
        EventInputSheet sheet;
        EXPECT_EQ(openDialogCount, before + 1);
    }
    EXPECT_EQ(openDialogCount, before);
}

// An Alt combination that no control takes types nothing: the subject typed is the one saved.
TEST_F(EventInputSheetTest, AnAltCombinationNothingTakesTypesNothing)
{
    const QKeyCombination altKeys[] = {Qt::ALT | Qt::Key_D, Qt::ALT | Qt::SHIFT | Qt::Key_D, Qt::ALT | Qt::Key_1};
    for (const QKeyCombination& alt : altKeys) {
        SCOPED_TRACE(QKeySequence(alt).toString().toStdString());
        std::string shownAfterAlt;
        const int code = runSheet(nullptr, CDate(20, 6, 2025), [&](EventInputSheet& io_sheet) {
            auto* subject = static_cast<QLineEdit*>(io_sheet.getMainPage().ctrl(EIP_SUBJECT_CTRLID));
            // Real mouse and key events are used here, unlike in type(), because the test is about
            // what a key press puts into the field.
            QTest::mouseClick(subject, Qt::LeftButton);
            QTest::keyClicks(subject, QStringLiteral("Messe"));
            QTest::keyClick(subject, alt.key(), alt.keyboardModifiers());
            // Read before Return closes the sheet, so a stray character is seen in the field
            // itself and not just in the saved text.
            shownAfterAlt = subject->text().toStdString();
            // Return in the subject field acts as OK. If it did not, the fallback below would end
            // the sheet with the cancel result and the code check would fail.
            QTest::keyClick(subject, Qt::Key_Return);
            if (io_sheet.isVisible())
                io_sheet.endWithCancel();
        });
        EXPECT_EQ(shownAfterAlt, "Messe");
        EXPECT_EQ(code, ui::IDOK_DLGRESULT);
        EXPECT_EQ(dialogEvent.text, "Messe");
    }
}
