// The program speaks German whatever the system's locale: under C.UTF-8 (a minimal or server
// install) and under en_US.UTF-8 the month calendar of "Gehe zu absolutem Datum" names German months
// and days, begins its weeks on Monday, reads a typed date day first, and Qt's own buttons are German.
#include "MainWindowTestSupport.h"
#include "app/CMainFrame.h"
#include "app/FwApp.h"
#include "dialogs/DialogCtrlIds.h"
#include "dialogs/ModalDriver.h"
#include "dialogs/TextInputDialog.h"
#include "qtplatform/ProgramLanguage.h"
#include "settings/SettingsDates.h"
#include "store/DocBase.h"
#include "views/FwView.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>

namespace {

// The locale Qt takes from the system, put back after the test.
class SystemLocale {
public:
    explicit SystemLocale(const QLocale& i_system) { QLocale::setDefault(i_system); }
    ~SystemLocale() { QLocale::setDefault(before); }
    SystemLocale(const SystemLocale&) = delete;
    SystemLocale& operator=(const SystemLocale&) = delete;

private:
    QLocale before;
};

struct ShownCalendar {
    Qt::DayOfWeek firstDay = Qt::Sunday;
    std::string month;
    std::string firstHead;
    std::string lastHead;
    QDate typed;
};

// What the month calendar shows: its first day of the week, the month's name and the heads of
// the first and the last column of days; then the date typed into it.
ShownCalendar readAndType(TextInputDialog& io_dialog, const QString& i_typed)
{
    auto& calendar = *static_cast<QCalendarWidget*>(io_dialog.ctrl(CALENDAR1_CTRLID));
    ShownCalendar shown;
    shown.firstDay = calendar.firstDayOfWeek();
    shown.month = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"))->text().toStdString();
    auto& days = *calendar.findChild<QAbstractItemView*>();
    // Column 0 holds the week numbers.
    shown.firstHead = days.model()->index(0, 1).data().toString().toStdString();
    shown.lastHead = days.model()->index(0, 7).data().toString().toStdString();
    QTest::keyClicks(&days, i_typed);
    shown.typed = calendar.selectedDate();
    QTest::keyClick(&days, Qt::Key_Return);
    return shown;
}

class GermanCalendarsTest : public MainWindowOf2024Test, public ::testing::WithParamInterface<QLocale::Language> {
protected:
    GermanCalendarsTest()
    {
        CfgVars::dateInputMode = 1;
        // The date of the last jump is the calendar's first date.
        goToDate = CDate(1, 3, 2024);
    }

    RestoreOnExit<CDate> lastJump{goToDate};
};

TEST_P(GermanCalendarsTest, TheGoToDateCalendarAndQtsButtonsAreGerman)
{
    const SystemLocale system(GetParam() == QLocale::C ? QLocale::c() : QLocale(QLocale::English, QLocale::UnitedStates));
    const platform::ProgramLanguage german;
    FwApp app;
    ASSERT_TRUE(app.createMainWindow());
    FwView& view = *app.getMainFrame()->getFwView();

    ShownCalendar shown;
    QString title;
    whenShown<TextInputDialog>([&shown, &title](TextInputDialog& io_dialog) {
        title = io_dialog.windowTitle();
        // 5 November, not 11 May.
        shown = readAndType(io_dialog, QStringLiteral("05.11.2024"));
        // Enter was OK; a dialog still open fails below and is ended here.
        if (!io_dialog.isHidden())
            io_dialog.done(-1);
    });
    QTest::keyPress(&view, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_G, Qt::ControlModifier);
    QTest::keyRelease(&view, Qt::Key_Control, Qt::NoModifier);

    EXPECT_EQ(title.toStdString(), "Gehe zu absolutem Datum");
    EXPECT_EQ(shown.firstDay, Qt::Monday);
    EXPECT_EQ(shown.month, "M\u00e4rz");
    EXPECT_EQ(shown.firstHead, "Mo.");
    EXPECT_EQ(shown.lastHead, "So.");
    EXPECT_EQ(shown.typed, QDate(2024, 11, 5));
    EXPECT_EQ(calendarViewController->getCurrentDoc()->curDate, CDate(5, 11, 2024));

    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().toStdString(), "Abbrechen");
    EXPECT_TRUE(boxesShown().empty());
}

INSTANTIATE_TEST_SUITE_P(SystemLocales, GermanCalendarsTest, ::testing::Values(QLocale::C, QLocale::English),
                         [](const ::testing::TestParamInfo<QLocale::Language>& i_info) {
                             return std::string(i_info.param == QLocale::C ? "C" : "en_US");
                         });

}  // namespace
