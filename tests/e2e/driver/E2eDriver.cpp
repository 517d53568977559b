// The real program with a driver that acts as its user, for the end-to-end test. The driver starts
// with the application object, plays the run named by ZANDREL_E2E_RUN and answers exactly the
// boxes its script names; any other box or dialog ends the process with exit code 3 and its text.
// Every run first checks that the program speaks German, whatever LANG is: its locale and Qt's own
// texts.
//
// The script, from the environment:
//   ZANDREL_E2E_RUN      first, again, tray, running (waits for the signal to end), later (a start
//                        while another copy runs), sigterm,
//                        import (imports a file by the menu, then exports), search or options
//                        (Strg+Umsch+O, "Feiertage anzeigen" unticked, OK)
//   ZANDREL_E2E_BOXES    the expected boxes, one a line: "<title or text part>=><button text part>";
//                        an empty button part takes the default button, "[x]" before it ticks
//                        the box's check box ("do not show again") first; a leading "?" marks a
//                        box that may not come; every other box must come once at least
//   ZANDREL_E2E_SUBJECT  the subject entered (first), awaited in the store (import) or changed
//                        into (sigterm)
//   ZANDREL_E2E_DATE     the date of the entered event, DD.MM.YYYY (first)
//   ZANDREL_E2E_READY    a file the driver creates when the run waits for the test (running,
//                        sigterm)
//   ZANDREL_E2E_FILE     the file the import's file dialog is answered with (import)
//   ZANDREL_E2E_EXPORTS  the exports, one a line: "<export command> <file type part>=><path>" (import)
//   ZANDREL_E2E_TERM     the text searched for (search)
//   ZANDREL_E2E_STATUS   a text the status line must show after the search (search)
//   ZANDREL_E2E_TIMEOUT_S  the longest the run may take
// Its steps go to standard error.
#include "app/AlarmDialog.h"
#include "app/BackgroundSave.h"
#include "app/RunZandrel.h"
#include "dialogs/MsgBoxDialog.h"
#include "dialogs/TextInputDialog.h"
#include "entry/EntryCtrlIds.h"
#include "entry/EventInputPage.h"
#include "entry/EventInputSheet.h"
#include "event/Event.h"
#include "fileui/ExportToFileDialog.h"
#include "options/OptAllViewsFilterPage.h"
#include "options/OptionsDialog.h"
#include "qtplatform/UiText.h"
#include "store/DocBase.h"
#include "store/EventChangeFlag.h"
#include "store/EventStoreState.h"
#include "views/CommandActions.h"
#include "views/FwViewIfc.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int newEventCommand = 32860;
constexpr int exitCommand = 57665;
constexpr int importFromFileCommand = 33039;
constexpr int searchInViewCommand = 32868;
constexpr int failedExitCode = 3;
constexpr qint64 alarmDeadlineMs = 30000;

std::string envOr(const char* i_name, const char* i_fallback)
{
    const char* value = std::getenv(i_name);
    return value != nullptr ? value : i_fallback;
}

QStringList envLines(const char* i_name)
{
    return QString::fromStdString(envOr(i_name, "")).split('\n', Qt::SkipEmptyParts);
}

[[noreturn]] void fail(const std::string& i_why)
{
    std::fprintf(stderr, "e2e driver: FAILED: %s\n", i_why.c_str());
    std::fflush(stderr);
    std::_Exit(failedExitCode);
}

void note(const std::string& i_what)
{
    std::fprintf(stderr, "e2e driver: %s\n", i_what.c_str());
    std::fflush(stderr);
}

std::string utf8(const std::string& i_cp1252)
{
    return ui::toQString(i_cp1252).toStdString();
}

// One box the script expects and the button that answers it.
struct ExpectedBox {
    QString pattern;
    QString button;
    bool optional = false;
    int seen = 0;
};

std::vector<ExpectedBox> expectedBoxes()
{
    std::vector<ExpectedBox> boxes;
    for (QString line : envLines("ZANDREL_E2E_BOXES")) {
        ExpectedBox box;
        box.optional = line.startsWith('?');
        if (box.optional)
            line.remove(0, 1);
        const qsizetype arrow = line.indexOf("=>");
        if (arrow < 0)
            fail("a box line without its answer: " + line.toStdString());
        box.pattern = line.left(arrow);
        box.button = line.mid(arrow + 2);
        boxes.push_back(box);
    }
    return boxes;
}

// What the run met; it outlives the application object, so that the end can be checked.
struct RunRecord {
    const std::string run = envOr("ZANDREL_E2E_RUN", "later");
    std::vector<ExpectedBox> boxes = expectedBoxes();
    bool alarmAnswered = false;

    // After the main loop: every box the script awaits has come.
    void checkAllBoxesSeen() const
    {
        for (const ExpectedBox& box : boxes) {
            if (!box.optional && box.seen == 0)
                fail("the box \"" + box.pattern.toStdString() + "\" never came");
        }
        if (run == "tray" && !alarmAnswered)
            fail("no alarm dialog came");
        note("run " + run + " ended");
    }
};

RunRecord& record()
{
    static RunRecord theRecord;
    return theRecord;
}

class E2eDriver final : public QObject {
public:
    E2eDriver()
        : QObject(qApp),
          run(record().run),
          subject(envOr("ZANDREL_E2E_SUBJECT", "Probe")),
          date(QDate::fromString(QString::fromStdString(envOr("ZANDREL_E2E_DATE", "14.07.2031")), "dd.MM.yyyy")),
          timeoutMs(1000LL * std::stoi(envOr("ZANDREL_E2E_TIMEOUT_S", "120")))
    {
        clock.start();
        connect(&ticker, &QTimer::timeout, this, [this] { tick(); });
        ticker.start(50);
    }

private:
    enum class Step { waitForViews, working, waiting, exiting };

    void tick()
    {
        if (clock.elapsed() > timeoutMs)
            fail("no end within the time-out, run " + run + ", step " + std::to_string(static_cast<int>(step)));
        // A due reminder comes at the first reminder check, whether the window was drawn or not.
        if (run == "tray" && !record().alarmAnswered && clock.elapsed() > alarmDeadlineMs)
            fail("no alarm within " + std::to_string(alarmDeadlineMs / 1000) + " seconds");
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr) {
            if (modal != handledModal) {
                handledModal = modal;
                QTimer::singleShot(0, this, [this, box = QPointer<QWidget>(modal)] {
                    if (box)
                        handleModal(*box);
                });
            }
            return;
        }
        handledModal = nullptr;
        if (!viewsReady)
            return;
        if (step == Step::waitForViews) {
            step = Step::working;
            note("views ready, run " + run);
            checkGerman();
            startRun();
            return;
        }
        if (step == Step::waiting && isWaitOver())
            startExit();
    }

    // German whatever LANG is: Qt's calendars and its own buttons too.
    static void checkGerman()
    {
        const QLocale locale;
        if (locale.language() != QLocale::German || locale.firstDayOfWeek() != Qt::Monday)
            fail("the program's locale is " + locale.name().toStdString());
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        if (cancel != QStringLiteral("Abbrechen"))
            fail("Qt's Cancel button reads " + cancel.toStdString());
    }

    void startRun()
    {
        if (run == "first") {
            trigger(newEventCommand);
        } else if (run == "sigterm") {
            changeAnEventAndSave();
            signalReady();
            step = Step::waiting;
        } else if (run == "running") {
            signalReady();
            step = Step::waiting;
        } else if (run == "options") {
            openOptionsByKey();
            step = Step::waiting;
        } else if (run == "import") {
            trigger(importFromFileCommand);
            step = Step::waiting;
        } else if (run == "search") {
            trigger(searchInViewCommand);
            step = Step::waiting;
        } else {
            step = Step::waiting;
        }
    }

    // The run's own end: what it waited for is there.
    bool isWaitOver()
    {
        if (run == "first")
            return hasEventWithSubject();
        if (run == "tray")
            return record().alarmAnswered;
        if (run == "options")
            return optionsConfirmed;
        if (run == "sigterm" || run == "running")
            return false;  // ends by the signal
        if (isCommandRunning)
            return false;
        if (run == "import")
            return hasEventWithSubject() && !startNextExport();
        if (run == "search")
            return hasStatusLineText();
        return true;
    }

    // True while an export is started; false when all are done.
    bool startNextExport()
    {
        if (exportsToDo.isEmpty())
            return false;
        const QString line = exportsToDo.takeFirst();
        const qsizetype space = line.indexOf(' ');
        currentExport = line.mid(space + 1);
        trigger(line.left(space).toInt());
        return true;
    }

    // The status line's first pane after the search; the run fails when it does not show the
    // awaited text within a few seconds.
    bool hasStatusLineText()
    {
        const QString awaited = QString::fromStdString(envOr("ZANDREL_E2E_STATUS", ""));
        const QString shown = statusLineText();
        if (!awaited.isEmpty() && shown.contains(awaited)) {
            note("status line: " + shown.toStdString());
            return true;
        }
        if (searchEndMs < 0)
            searchEndMs = clock.elapsed();
        if (clock.elapsed() - searchEndMs > 3000)
            fail("the status line shows \"" + shown.toStdString() + "\", not \"" + awaited.toStdString() + "\"");
        return false;
    }

    static QString statusLineText()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* main = qobject_cast<QMainWindow*>(window);
            if (main == nullptr || main->statusBar() == nullptr)
                continue;
            const QList<QLabel*> panes = main->statusBar()->findChildren<QLabel*>();
            if (!panes.isEmpty())
                return panes.constFirst()->text();
        }
        return {};
    }

    void startExit()
    {
        step = Step::exiting;
        note("exit");
        trigger(exitCommand);
    }

    void trigger(int i_command)
    {
        QAction* action = commandAction(i_command);
        if (action == nullptr)
            fail("no action for command " + std::to_string(i_command));
        note("command " + std::to_string(i_command));
        // Outside the tick: the command may run a modal dialog of its own.
        isCommandRunning = true;
        QTimer::singleShot(0, action, [this, action] {
            action->trigger();
            isCommandRunning = false;
        });
    }

    void openOptionsByKey()
    {
        QWidget* view = activeViewController != nullptr && activeViewController->getFwViewIfc() != nullptr
                            ? activeViewController->getFwViewIfc()->getViewWnd()
                            : nullptr;
        if (view == nullptr)
            fail("no main view for the options key");
        note("Strg+Umsch+O");
        QTimer::singleShot(0, view, [view] {
            QTest::keyClick(view, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        });
    }

    void untickHolidays(OptionsDialog& io_sheet)
    {
        if (run != "options" || optionsConfirmed)
            fail("an options dialog nobody asked for");
        QTreeWidget& tree = *io_sheet.getTree();
        for (int i = 0; i < tree.topLevelItemCount(); ++i) {
            if (tree.topLevelItem(i)->text(0) == QStringLiteral(" Alle Ansichten - Filter"))
                tree.setCurrentItem(tree.topLevelItem(i));
        }
        OptionsPagesBase* page = io_sheet.pageAt(OptAllViewsFilterPage::pageIndex);
        auto* box = page != nullptr ? qobject_cast<QAbstractButton*>(page->ctrl(OptAllViewsFilterPage::holidaysId))
                                    : nullptr;
        if (box == nullptr || !box->isVisible() || box->text() != QStringLiteral("Feiertage anzeigen"))
            fail("the filter page does not show \"Feiertage anzeigen\"");
        if (!box->isChecked())
            fail("\"Feiertage anzeigen\" is not ticked at the start");
        note("untick \"Feiertage anzeigen\", OK");
        optionsConfirmed = true;
        // On the box's square: the row is wider than its text.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        if (box->isChecked())
            fail("\"Feiertage anzeigen\" stays ticked after the click");
        QTest::mouseClick(qobject_cast<QAbstractButton*>(io_sheet.ctrl(ui::IDOK_DLGRESULT)), Qt::LeftButton);
    }

    void signalReady() const
    {
        const std::string path = envOr("ZANDREL_E2E_READY", "");
        QFile ready(QString::fromStdString(path));
        if (path.empty() || !ready.open(QIODevice::WriteOnly))
            fail("cannot signal readiness at \"" + path + "\"");
        note("ready");
    }

    bool hasEventWithSubject() const
    {
        for (int i = 0; i <= lastNormEvtIdx; ++i) {
            if (utf8(normEvtArray[i].text) == subject)
                return true;
        }
        for (int i = 0; i <= lastSerEvtIdx; ++i) {
            if (utf8(serEvtArray[i].text) == subject)
                return true;
        }
        return false;
    }

    // The first stored event gets the subject, and the background save is asked for at once.
    void changeAnEventAndSave()
    {
        if (lastNormEvtIdx < 0)
            fail("no event to change");
        normEvtArray[0].text = ui::fromQString(QString::fromStdString(subject));
        markEventDataModified();
        requestImmediateDataSave();
        note("changed an event, save requested");
    }

    void handleModal(QWidget& io_modal)
    {
        if (auto* alarm = dynamic_cast<AlarmDialog*>(&io_modal)) {
            answerAlarm(*alarm);
        } else if (auto* box = dynamic_cast<MsgBoxDialog*>(&io_modal)) {
            answerBox(*box, box->titleStr, box->textStr);
        } else if (auto* sheet = dynamic_cast<EventInputSheet*>(&io_modal)) {
            enterEvent(*sheet);
        } else if (auto* options = dynamic_cast<OptionsDialog*>(&io_modal)) {
            untickHolidays(*options);
        } else if (auto* exportDialog = dynamic_cast<ExportToFileDialog*>(&io_modal)) {
            answerExport(*exportDialog);
        } else if (auto* input = dynamic_cast<TextInputDialog*>(&io_modal)) {
            enterSearchTerm(*input);
        } else if (auto* fileDialog = qobject_cast<QFileDialog*>(&io_modal)) {
            answerFileDialog(*fileDialog);
        } else if (auto* dialog = dynamic_cast<ui::IdDialog*>(&io_modal)) {
            answerDialog(*dialog);
        } else {
            fail("unexpected dialog " + std::string(io_modal.metaObject()->className()) + " \"" +
                 io_modal.windowTitle().toStdString() + "\"");
        }
    }

    ExpectedBox* findExpected(const QString& i_title, const QString& i_text)
    {
        for (ExpectedBox& box : record().boxes) {
            if (i_title.contains(box.pattern) || i_text.contains(box.pattern))
                return &box;
        }
        return nullptr;
    }

    void answerBox(QWidget& io_box, const std::string& i_title, const std::string& i_text)
    {
        const QString title = ui::toQString(i_title);
        const QString text = ui::toQString(i_text);
        ExpectedBox* expected = findExpected(title, text);
        if (expected == nullptr)
            fail("unexpected box \"" + title.toStdString() + "\": " + text.toStdString());
        ++expected->seen;
        note("box \"" + title.toStdString() + "\" (" + text.left(60).simplified().toStdString() + "...) => [" +
             expected->button.toStdString() + "]");
        QString button = expected->button;
        if (button.startsWith(QStringLiteral("[x]"))) {
            button.remove(0, 3);
            for (QCheckBox* checkBox : io_box.findChildren<QCheckBox*>())
                checkBox->setChecked(true);
        }
        click(io_box, button);
    }

    // A dialog of the dialog kit that the script names by its title: its OK button.
    void answerDialog(ui::IdDialog& io_dialog)
    {
        ExpectedBox* expected = findExpected(io_dialog.windowTitle(), {});
        if (expected == nullptr)
            fail("unexpected dialog \"" + io_dialog.windowTitle().toStdString() + "\"");
        ++expected->seen;
        note("dialog \"" + io_dialog.windowTitle().toStdString() + "\": OK");
        QTest::mouseClick(qobject_cast<QAbstractButton*>(io_dialog.ctrl(ui::IDOK_DLGRESULT)), Qt::LeftButton);
    }

    // The reminder's second answer: no reminder again, the reminder goes off.
    void answerAlarm(AlarmDialog& io_alarm)
    {
        if (run != "tray")
            fail("an alarm nobody expected: " + utf8(io_alarm.textStr));
        auto* notAgain = qobject_cast<QAbstractButton*>(io_alarm.ctrl(AlarmDialog::SECOND_BUTTON_CTRLID));
        if (notAgain == nullptr)
            fail("the alarm dialog has no second answer");
        note("alarm \"" + utf8(io_alarm.titleStr) + "\": [" + notAgain->text().toStdString() + "]");
        record().alarmAnswered = true;
        QTest::mouseClick(notAgain, Qt::LeftButton);
    }

    // Clicks the visible button whose text holds i_text, or else the default button.
    static void click(QWidget& io_dialog, const QString& i_text)
    {
        for (QAbstractButton* button : io_dialog.findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || qobject_cast<QCheckBox*>(button) != nullptr)
                continue;
            auto* pushButton = qobject_cast<QPushButton*>(button);
            const bool isDefault = pushButton != nullptr && pushButton->isDefault();
            if (i_text.isEmpty() ? isDefault : button->text().remove('&').contains(i_text)) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        fail("no button \"" + i_text.toStdString() + "\" in \"" + io_dialog.windowTitle().toStdString() + "\"");
    }

    // The import's file dialog: the script's file.
    void answerFileDialog(QFileDialog& io_dialog)
    {
        const QString path = QString::fromStdString(envOr("ZANDREL_E2E_FILE", ""));
        if (run != "import" || path.isEmpty())
            fail("a file dialog nobody expected: \"" + io_dialog.windowTitle().toStdString() + "\"");
        note("file dialog \"" + io_dialog.windowTitle().toStdString() + "\": " + path.toStdString());
        acceptFileName(io_dialog, path);
    }

    // Types i_path into the dialog's name field, as a user does, and accepts. selectFile() is no
    // way to do it: it leaves the field alone while the field has the focus, as it has in an open
    // dialog, and the dialog then takes no file and stays open.
    static void acceptFileName(QFileDialog& io_dialog, const QString& i_path)
    {
        auto* name = io_dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr)
            fail("the file dialog \"" + io_dialog.windowTitle().toStdString() + "\" has no name field");
        name->setText(i_path);
        if (io_dialog.selectedFiles().value(0) != i_path)
            fail("the file dialog took \"" + io_dialog.selectedFiles().join(", ").toStdString() + "\"");
        // QFileDialog's own accept, which checks the name as its button does.
        static_cast<QDialog&>(io_dialog).accept();
    }

    // The export's save dialog: the file type and the path of the current export line.
    void answerExport(ExportToFileDialog& io_dialog)
    {
        const qsizetype arrow = currentExport.indexOf("=>");
        if (run != "import" || arrow < 0)
            fail("an export dialog nobody expected");
        const QString type = currentExport.left(arrow);
        const QString path = currentExport.mid(arrow + 2);
        QFileDialog& files = io_dialog.getFileDialog();
        const QStringList filters = files.nameFilters().filter(type, Qt::CaseInsensitive);
        if (filters.isEmpty())
            fail("no file type \"" + type.toStdString() + "\" in " + files.nameFilters().join(" | ").toStdString());
        files.selectNameFilter(filters.constFirst());
        // Qt reports only a type the user picks; the dialog follows it as after a click.
        emit files.filterSelected(filters.constFirst());
        note("export \"" + filters.constFirst().toStdString() + "\" to " + path.toStdString());
        acceptFileName(files, path);
    }

    void enterSearchTerm(TextInputDialog& io_dialog)
    {
        if (run != "search")
            fail("a text dialog nobody expected: \"" + io_dialog.windowTitle().toStdString() + "\"");
        auto* field = io_dialog.findChild<QLineEdit*>();
        if (field == nullptr)
            fail("the search dialog has no text field");
        field->clear();
        QTest::keyClicks(field, QString::fromStdString(envOr("ZANDREL_E2E_TERM", "")));
        note("search term entered");
        QTest::mouseClick(qobject_cast<QAbstractButton*>(io_dialog.ctrl(ui::IDOK_DLGRESULT)), Qt::LeftButton);
    }

    void enterEvent(EventInputSheet& io_sheet)
    {
        if (run != "first" || step != Step::working)
            fail("an entry dialog nobody asked for");
        EventInputPage& page = io_sheet.getMainPage();
        auto* subjectField = qobject_cast<QLineEdit*>(page.ctrl(EIP_SUBJECT_CTRLID));
        auto* datePicker = qobject_cast<QDateEdit*>(page.ctrl(EIP_START_DATE_PICKER_CTRLID));
        if (subjectField == nullptr || datePicker == nullptr)
            fail("the entry dialog lacks its subject or date field");
        QTest::keyClicks(subjectField, QString::fromStdString(subject));
        datePicker->setDate(date);
        step = Step::waiting;
        note("OK in the entry dialog");
        QTest::mouseClick(qobject_cast<QAbstractButton*>(io_sheet.ctrl(ui::IDOK_DLGRESULT)), Qt::LeftButton);
    }

    const std::string run;
    const std::string subject;
    const QDate date;
    const qint64 timeoutMs;
    QElapsedTimer clock;
    QTimer ticker;
    Step step = Step::waitForViews;
    // A guarded pointer: the next dialog may be built where the last one was, and a bare address
    // would take it for the one already answered.
    QPointer<QWidget> handledModal;
    bool isCommandRunning = false;
    QStringList exportsToDo = envLines("ZANDREL_E2E_EXPORTS");
    QString currentExport;
    qint64 searchEndMs = -1;
    bool optionsConfirmed = false;
};

void startDriver()
{
    new E2eDriver();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)

int main(int argc, char** argv)
{
    const int exitCode = runZandrel(argc, argv);
    if (exitCode == 0)
        record().checkAllBoxesSeen();
    return exitCode;
}
