// The real program with a driver that acts as its user, for the end-to-end test. The driver starts
// with the application object and then answers the boxes of the start, enters one event through the
// entry dialog (first run only) and ends the program through its exit command. Its steps go to
// standard error. The run is chosen by ZANDREL_E2E_RUN (1 or 2); the subject and the date of the
// entered event by ZANDREL_E2E_SUBJECT and ZANDREL_E2E_DATE (DD.MM.YYYY). Any surprise, or no end
// within ZANDREL_E2E_TIMEOUT_S seconds, ends the process with exit code 3.
#include "app/RunZandrel.h"
#include "dialogs/MsgBoxDialog.h"
#include "entry/EntryCtrlIds.h"
#include "entry/EventInputPage.h"
#include "entry/EventInputSheet.h"
#include "event/Event.h"
#include "foundation/Cp1252.h"
#include "options/OptAllViewsFilterPage.h"
#include "options/OptionsDialog.h"
#include "store/DocBase.h"
#include "views/CommandActions.h"
#include "views/FwViewIfc.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int newEventCommand = 32860;
constexpr int exitCommand = 57665;
constexpr int failedExitCode = 3;
constexpr int optionsRun = 3;

std::string envOr(const char* i_name, const char* i_fallback)
{
    const char* value = std::getenv(i_name);
    return value != nullptr ? value : i_fallback;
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

class E2eDriver final : public QObject {
public:
    E2eDriver()
        : QObject(qApp),
          run(std::stoi(envOr("ZANDREL_E2E_RUN", "1"))),
          subject(envOr("ZANDREL_E2E_SUBJECT", "Probe")),
          date(QDate::fromString(QString::fromStdString(envOr("ZANDREL_E2E_DATE", "14.07.2031")), "dd.MM.yyyy")),
          timeoutMs(1000LL * std::stoi(envOr("ZANDREL_E2E_TIMEOUT_S", "120")))
    {
        clock.start();
        connect(&ticker, &QTimer::timeout, this, [this] { tick(); });
        ticker.start(50);
    }

private:
    enum class Step { waitForViews, entering, entered, settingOptions, exiting };

    // The runs that find a fresh home: the first start's questions come.
    bool isFirstRun() const { return run != 2; }

    void tick()
    {
        if (clock.elapsed() > timeoutMs)
            fail(step == Step::entered ? "the entered event is not in the store"
                                       : "no end within the time-out, step " + std::to_string(static_cast<int>(step)));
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
        switch (step) {
        case Step::waitForViews:
            if (run == optionsRun) {
                step = Step::settingOptions;
                openOptionsByKey();
            } else if (run == 1) {
                step = Step::entering;
                note("new event");
                trigger(newEventCommand);
            } else {
                step = Step::entered;
            }
            break;
        case Step::entered:
            // The view stores the event once the dialog's loop has returned: a later tick sees it.
            if (hasEnteredEvent()) {
                note("the entered event is in the store");
                startExit();
            }
            break;
        case Step::settingOptions:
            if (optionsConfirmed)
                startExit();
            break;
        case Step::entering:
        case Step::exiting: break;
        }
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
        // Outside the tick: the command may run a modal dialog of its own.
        QTimer::singleShot(0, action, &QAction::trigger);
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
        if (step != Step::settingOptions)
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

    bool hasEnteredEvent() const
    {
        const Event* event = curDocBase == nullptr
                                 ? nullptr
                                 : curDocBase->findNormalEventByDate(date.day(), date.month(), date.year());
        return event != nullptr && event->text == subject;
    }

    void handleModal(QWidget& io_modal)
    {
        if (auto* box = dynamic_cast<MsgBoxDialog*>(&io_modal)) {
            answerBox(*box);
        } else if (auto* sheet = dynamic_cast<EventInputSheet*>(&io_modal)) {
            enterEvent(*sheet);
        } else if (auto* options = dynamic_cast<OptionsDialog*>(&io_modal)) {
            untickHolidays(*options);
        } else if (auto* dialog = dynamic_cast<ui::IdDialog*>(&io_modal); dialog != nullptr && isFirstRun()) {
            // The first start's settings dialog: its proposals are taken.
            note("dialog \"" + dialog->windowTitle().toStdString() + "\": OK");
            QTest::mouseClick(qobject_cast<QAbstractButton*>(dialog->ctrl(ui::IDOK_DLGRESULT)), Qt::LeftButton);
        } else {
            fail("unexpected dialog " + std::string(io_modal.metaObject()->className()) + " \"" +
                 io_modal.windowTitle().toStdString() + "\"");
        }
    }

    void answerBox(MsgBoxDialog& io_box)
    {
        const QString title = io_box.windowTitle();
        std::string buttons;
        for (QPushButton* button : io_box.findChildren<QPushButton*>())
            buttons += " [" + button->text().toStdString() + (button->isDefault() ? "*" : "") + "]";
        note("box \"" + title.toStdString() + "\"" + buttons);
        if (title.contains(QStringLiteral("Wahl zwischen automatischer"))) {
            if (!isFirstRun())
                fail("the first-start question came again");
            click(io_box, QStringLiteral("AUTOMATISCH"));
            return;
        }
        // The fixture is the calendar under test: no sample events join it.
        if (title.contains(QStringLiteral("Beispiel-Events"))) {
            click(io_box, QStringLiteral("NEIN"));
            return;
        }
        click(io_box, {});
    }

    // Clicks the button whose text holds i_text, or else the default button.
    static void click(QWidget& io_dialog, const QString& i_text)
    {
        for (QPushButton* button : io_dialog.findChildren<QPushButton*>()) {
            if (!button->isVisible())
                continue;
            if (i_text.isEmpty() ? button->isDefault() : button->text().contains(i_text)) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        fail("no button \"" + i_text.toStdString() + "\" in \"" + io_dialog.windowTitle().toStdString() + "\"");
    }

    void enterEvent(EventInputSheet& io_sheet)
    {
        if (step != Step::entering)
            fail("an entry dialog nobody asked for");
        EventInputPage& page = io_sheet.getMainPage();
        auto* subjectField = qobject_cast<QLineEdit*>(page.ctrl(EIP_SUBJECT_CTRLID));
        auto* datePicker = qobject_cast<QDateEdit*>(page.ctrl(EIP_START_DATE_PICKER_CTRLID));
        if (subjectField == nullptr || datePicker == nullptr)
            fail("the entry dialog lacks its subject or date field");
        QTest::keyClicks(subjectField, QString::fromStdString(subject));
        datePicker->setDate(date);
        step = Step::entered;
        note("OK in the entry dialog");
        QTest::mouseClick(qobject_cast<QAbstractButton*>(io_sheet.ctrl(ui::IDOK_DLGRESULT)), Qt::LeftButton);
    }

    const int run;
    const std::string subject;
    const QDate date;
    const qint64 timeoutMs;
    QElapsedTimer clock;
    QTimer ticker;
    Step step = Step::waitForViews;
    QWidget* handledModal = nullptr;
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
    return runZandrel(argc, argv);
}
