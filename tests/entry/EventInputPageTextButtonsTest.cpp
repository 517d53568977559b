/*
 * Checks what the reset, clear, delete, birthday and series controls of the main entry page do to
 * the texts, the working copy and the dialog itself. A test sets the configuration, queues answers
 * where a message box may come up, and gives runSheet a callback that drives the open sheet and
 * sees to it that the sheet ends. What belongs to the sheet is read inside the callback; the boxes
 * shown, dialogEvent and the change kind outlive it and can be read after runSheet returns.
 */
#include "EntryFixture.h"

#include "entry/EntryCtrlIds.h"
#include "entry/EventInputPage.h"
#include "entry/RecurInputPage.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"

#include <QTextEdit>

namespace {

class EventInputPageTextButtonsTest : public EntryFixture {
protected:
    // An appointment whose texts hold escaped double quotes and line breaks.
    static Event makeTextAppointment()
    {
        // The literals hold real backslashes, and _~ is the stored line break. On the page this
        // becomes Sag "Hallo", and the one-line location reads Haus 2 Raum "B", with a space where
        // the break was.
        Event event = makeAppointment(CDate(10, 3, 2025), "Sag \\\"Hallo\\\"");
        event.location = "Haus 2_~Raum \\\"B\\\"";
        event.note = "Zeile 1_~Zeile \\\"2\\\"";
        return event;
    }
};

void typeNote(EventInputPage& io_page, const char* i_text)
{
    static_cast<QTextEdit*>(io_page.ctrl(EIP_NOTE_CTRLID))->setPlainText(QString::fromLatin1(i_text));
}

}  // namespace

TEST_F(EventInputPageTextButtonsTest, ResetWithoutAChangeSaysItIsNotNeededAndChangesNothing)
{
    // With confirmations on, the reset click brings up a box even though nothing was typed. It is
    // a notice and not the usual question, so the queued Yes has no change to lead to.
    CfgVars::doConfirmInputDlgResDelActions = true;
    Event stored = makeTextAppointment();
    boxes.queueAnswer(IDYES_MBRESULT);
    runSheet(&stored, nullDate, [&](EventInputSheet& io_sheet) {
        EventInputPage& page = io_sheet.getMainPage();
        click(page, EIP_RESET_TEXTS_CTRLID);
        EXPECT_EQ(page.getSubjectText(), "Sag \"Hallo\"");
        EXPECT_EQ(page.getLocationText(), "Haus 2 Raum \"B\"");
        io_sheet.endWithCancel();
    });
    // This has to be an ASSERT: front() on an empty list is undefined, so the test must stop here
    // if no box came up.
    ASSERT_EQ(boxes.shown().size(), 1u);
    const platform::MsgBoxDesc& box = boxes.shown().front();
    EXPECT_EQ(box.title, "Zurücksetzen der Texte nicht erforderlich, da noch keine Änderung erfolgt"_w1252);
    EXPECT_EQ(box.text.find("Es wurden seit dem Öffnen des Eingabedialogs noch in keinem der drei Felder\n\n"
                            "   \"Betreff\"\n   \"Ort\"\n   \"Notizen\"\n\nTexte verändert"_w1252),
              0u);
    EXPECT_NE(box.text.find("dann wird Ihnen dieser Dialog künftig nicht mehr angezeigt. Die oben genannte Aktion "
                            "wird dann sofort ausgeführt."_w1252),
              std::string::npos);
}

TEST_F(EventInputPageTextButtonsTest, ResetBringsBackTheStoredTextsExactly)
{
    // Yes is queued in both rounds. With confirmation off it stays unused and the reset happens at
    // once, giving 0 boxes; with it on, one box takes the answer.
    for (const bool confirm : {false, true}) {
        CfgVars::doConfirmInputDlgResDelActions = confirm;
        Event stored = makeTextAppointment();
        ScriptedMsgBoxPresenter caseBoxes;
        caseBoxes.queueAnswer(IDYES_MBRESULT);
        runSheet(&stored, nullDate, [&](EventInputSheet& io_sheet) {
            EventInputPage& page = io_sheet.getMainPage();
            typeInto(page, EIP_SUBJECT_CTRLID, "Neu");
            typeInto(page, EIP_LOCATION_CTRLID, "");
            typeNote(page, "anders");
            click(page, EIP_RESET_TEXTS_CTRLID);
            EXPECT_EQ(page.getSubjectText(), "Sag \"Hallo\"");
            EXPECT_EQ(page.getLocationText(), "Haus 2 Raum \"B\"");
            // OK has to close the sheet here, because the comparisons after runSheet look at the
            // working copy that OK leaves behind.
            EXPECT_FALSE(clickOkStaysOpen(io_sheet));
        });
        EXPECT_EQ(caseBoxes.shown().size(), confirm ? 1u : 0u);
        if (confirm) {
            EXPECT_EQ(caseBoxes.shown().front().title,
                      "Wollen Sie die Texte der Felder Betreff, Ort und Notizen zurücksetzen?"_w1252);
        }
        // The page was compared in display form, dialogEvent is compared in stored form: the
        // quotes must have regained their backslashes and the note its _~, or a reset followed by
        // OK would alter the entry.
        EXPECT_EQ(dialogEvent.text, stored.text);
        EXPECT_EQ(dialogEvent.note, stored.note);
    }
}

TEST_F(EventInputPageTextButtonsTest, ClearAsksOnlyWhenThereIsSomethingToClear)
{
    struct Case {
        bool confirm;
        const char* subject;
        std::size_t boxCount;
    };
    // An empty page has nothing to lose, so it gives no box even with confirmation on. Arzt is
    // cleared without a box when confirmation is off and after one box when it is on.
    for (const Case& c : {Case{true, "", 0}, Case{false, "Arzt", 0}, Case{true, "Arzt", 1}}) {
        CfgVars::doConfirmInputDlgResDelActions = c.confirm;
        ScriptedMsgBoxPresenter caseBoxes;
        caseBoxes.queueAnswer(IDYES_MBRESULT);
        // Starts as something other than the expected empty text, so that the check below also
        // proves that the callback ran.
        std::string subjectAfter = "?";
        runSheet(nullptr, CDate(20, 6, 2025), [&](EventInputSheet& io_sheet) {
            EventInputPage& page = io_sheet.getMainPage();
            typeInto(page, EIP_SUBJECT_CTRLID, c.subject);
            click(page, EIP_CLEAR_TEXTS_CTRLID);
            subjectAfter = page.getSubjectText();
            io_sheet.endWithCancel();
        });
        ASSERT_EQ(caseBoxes.shown().size(), c.boxCount) << c.subject;
        EXPECT_EQ(subjectAfter, "");
        if (c.boxCount == 1) {
            EXPECT_EQ(caseBoxes.shown().front().title,
                      "Wollen Sie die Texte der Felder Betreff, Ort und Notizen löschen?"_w1252);
        }
    }
}

TEST_F(EventInputPageTextButtonsTest, DeleteClosesTheDialogWithTheDeleteKind)
{
    CfgVars::doConfirmInputDlgResDelActions = false;
    struct Case {
        bool isNew;
        bool fromReminder;
        int kind;
    };
    for (const Case& c : {Case{false, false, ENTRY_DELETED}, Case{false, true, ENTRY_DELETED_FROM_REMINDER},
                          Case{true, false, ENTRY_NEW_DELETED}}) {
        Event stored = makeAppointment(CDate(10, 3, 2025), "Arzt");
        entryFromReminder = c.fromReminder;
        int reminderOutcome = -1;
        const int code = runSheet(c.isNew ? nullptr : &stored, CDate(20, 6, 2025), [&](EventInputSheet& io_sheet) {
            click(io_sheet.getMainPage(), EIP_DELETE_CTRLID);
            reminderOutcome = io_sheet.getReminderOutcome();
            // If the click left the sheet open, it is ended with the cancel result, and the check
            // for IDOK_DLGRESULT below reports it.
            if (io_sheet.isVisible())
                io_sheet.endWithCancel();
        });
        // Deleting leaves with the same result code as OK, so it takes the change kind to tell
        // what happened.
        EXPECT_EQ(code, ui::IDOK_DLGRESULT);
        EXPECT_EQ(reminderOutcome, 1);
        EXPECT_EQ(EventInputSheet::getChangeKind(), c.kind);
        EXPECT_TRUE(boxes.shown().empty());
    }
}

TEST_F(EventInputPageTextButtonsTest, DeleteAsksFirstWhenConfirmationsAreOn)
{
    CfgVars::doConfirmInputDlgResDelActions = true;
    Event stored = makeBirthday(CDate(3, 4, 1950), "Oma Erna");
    // No must leave the sheet open and entryDeleteRequested false. Visibility is noted before the
    // callback ends the sheet itself.
    boxes.queueAnswer(IDNO_MBRESULT);
    bool stayedOpen = false;
    runSheet(&stored, nullDate, [&](EventInputSheet& io_sheet) {
        click(io_sheet.getMainPage(), EIP_DELETE_CTRLID);
        stayedOpen = io_sheet.isVisible();
        io_sheet.endWithCancel();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(entryDeleteRequested);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown().front().title, "Geburtstags-Terminserie löschen und Eingabedialog schließen?"_w1252);
    EXPECT_EQ(boxes.shown().front().text.find("Wollen Sie diese Geburtstags-Terminserie wirklich löschen"_w1252), 0u);
}

TEST_F(EventInputPageTextButtonsTest, TheBirthdayBoxGivesTheAllDayBoxBackAsItWas)
{
    CfgVars::locationLabelTextBirthdays = 1;
    // Both starting states are needed. Ticking birthday forces all-day on and greys it; unticking
    // has to restore the earlier state. From false the box goes false, true, false; from true it
    // stays true, which code that simply cleared it would fail.
    for (const bool allDayBefore : {false, true}) {
        runSheet(nullptr, CDate(20, 6, 2025), [&](EventInputSheet& io_sheet) {
            EventInputPage& page = io_sheet.getMainPage();
            page.setCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID, allDayBefore);
            click(page, EIP_BIRTHDAY_CHECK_CTRLID);
            EXPECT_TRUE(page.isCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID));
            EXPECT_FALSE(page.ctrl(EIP_ALL_DAY_CHECK_CTRLID)->isEnabled());
            // The series box stays clear although the working copy is now a yearly birthday
            // series.
            EXPECT_FALSE(page.isCtrlChecked(EIP_SERIES_CHECK_CTRLID));
            EXPECT_EQ(page.getCtrlText(EIP_SUBJECT_LABEL_CTRLID), "Name: ");
            EXPECT_EQ(page.getCtrlText(EIP_LOCATION_LABEL_CTRLID), "Geburtsort: ");
            EXPECT_EQ(io_sheet.windowTitle(), QStringLiteral("Geburtstags-Eingabe"));
            EXPECT_TRUE(dialogEvent.isBirthdaySeries());
            EXPECT_EQ(dialogEvent.ivalUnit, DATE_UNIT_YEAR);

            click(page, EIP_BIRTHDAY_CHECK_CTRLID);
            EXPECT_EQ(page.isCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID), allDayBefore);
            EXPECT_TRUE(page.ctrl(EIP_ALL_DAY_CHECK_CTRLID)->isEnabled());
            EXPECT_EQ(page.getCtrlText(EIP_SUBJECT_LABEL_CTRLID), "Betreff: ");
            EXPECT_EQ(page.getCtrlText(EIP_LOCATION_LABEL_CTRLID), "Ort: ");
            EXPECT_EQ(dialogEvent.mainType, APP_MTYPE);
            io_sheet.endWithCancel();
        });
    }
}

TEST_F(EventInputPageTextButtonsTest, TheSeriesBoxOpensTheRecurrencePage)
{
    Event stored = makeAppointment(CDate(10, 3, 2025), "Arzt");
    runSheet(&stored, nullDate, [](EventInputSheet& io_sheet) {
        click(io_sheet.getMainPage(), EIP_SERIES_CHECK_CTRLID);
        EXPECT_EQ(io_sheet.getActivePage(), EventInputSheet::recurPageIndex);
        EXPECT_TRUE(io_sheet.getRecurPage().isCtrlChecked(RIP_SERIES_CHECK_CTRLID));
        EXPECT_TRUE(io_sheet.getRecurPage().ctrl(RIP_INTERVAL_CTRLID)->isEnabled());
        // Goes back to the main page first, so that the check after the second click shows that
        // clearing the box opens no other page.
        io_sheet.setActivePage(EventInputSheet::mainPageIndex);
        click(io_sheet.getMainPage(), EIP_SERIES_CHECK_CTRLID);
        EXPECT_EQ(io_sheet.getActivePage(), EventInputSheet::mainPageIndex);
        EXPECT_EQ(dialogEvent.evType, NORMAL_ETYPE);
        io_sheet.endWithCancel();
    });
}
