// The status line of the real main window once its calendar is gone: closed by Strg+F4, or a
// damaged file opened by Strg+O without a calendar and refused. It counts what is open then, which
// is nothing. Refused while a calendar is open, the damaged file leaves that calendar and its counts.
#include "MainWindowTestSupport.h"
#include "app/CMainFrame.h"
#include "app/FwApp.h"
#include "common/FileBytes.h"
#include "common/ScriptedFileChooser.h"
#include "views/FwView.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

class StatusLineWithoutCalendarTest : public MainWindowOf2024Test {
protected:
    // Time passes between the user's steps, as the status line's rebuilds expect; the view is
    // drawn (the first pass after a change only measures).
    void drawAfterAWhile(CMainFrame& io_frame)
    {
        state.clock.advanceMs(1000);
        QCoreApplication::processEvents();
        io_frame.getFwView()->viewport()->grab();
        io_frame.getFwView()->viewport()->grab();
    }

    static std::string summaryOf(const CMainFrame& i_frame)
    {
        return i_frame.statusBar()->findChildren<QLabel*>().at(0)->text().toStdString();
    }

    static void pressCtrl(QWidget& io_view, Qt::Key i_key)
    {
        QTest::keyPress(&io_view, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyClick(&io_view, i_key, Qt::ControlModifier);
        QTest::keyRelease(&io_view, Qt::Key_Control, Qt::NoModifier);
    }

    // A copy of the calendar with garbage in its middle, beside it.
    std::filesystem::path writeDamagedCopy() const
    {
        std::string bytes = readFileBytes(evDataFileFullPathStr);
        const std::size_t lineEnd = bytes.find("},\r\n", bytes.size() / 2);
        EXPECT_NE(lineEnd, std::string::npos);
        bytes.replace(lineEnd - 20, 40, std::string(40, '\x01'));
        const std::filesystem::path damaged = calendarFolder() / "Kaputt.qzv";
        writeFileBytes(damaged, bytes);
        return damaged;
    }

    ScriptedFileChooser chooser;
};

// "0 Evts" alone would leave the counters of the calendar drawn last behind it.
TEST_F(StatusLineWithoutCalendarTest, CountsNothingOnceTheCalendarIsClosedOrADamagedOneRefused)
{
    const std::string calendarPath = evDataFileFullPathStr;
    const std::filesystem::path damaged = writeDamagedCopy();
    struct Road {
        const char* name;
        std::function<void(QWidget&)> take;
    };
    const Road roads[] = {
        {"Strg+F4", [](QWidget& io_view) { pressCtrl(io_view, Qt::Key_F4); }},
        {"Strg+O on a damaged file, without a calendar",
         [this, &damaged](QWidget& io_view) {
             pressCtrl(io_view, Qt::Key_F4);
             chooser.queueAnswer(damaged);
             pressCtrl(io_view, Qt::Key_O);
         }},
    };
    FwApp app;
    ASSERT_TRUE(app.createMainWindow());
    CMainFrame& frame = *app.getMainFrame();
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        if (!areEventArraysLoaded) {
            chooser.queueAnswer(calendarPath);
            pressCtrl(*frame.getFwView(), Qt::Key_O);
            ASSERT_TRUE(areEventArraysLoaded);
        }
        drawAfterAWhile(frame);
        const std::string open = summaryOf(frame);
        EXPECT_NE(open.find("  |  24 Evts, "), std::string::npos) << open;
        EXPECT_EQ(open.find(" 0/0 angez."), std::string::npos) << open;

        road.take(*frame.getFwView());
        ASSERT_FALSE(areEventArraysLoaded);
        // Said at once, and still so once the view is drawn without a calendar.
        const std::string nothing = "  |  0 Evts, 0/0 angez., 0 Feiert., 0 SZ-Wechsel  |  ";
        EXPECT_NE(summaryOf(frame).find(nothing), std::string::npos) << summaryOf(frame);
        drawAfterAWhile(frame);
        EXPECT_NE(summaryOf(frame).find(nothing), std::string::npos) << summaryOf(frame);
    }

    chooser.queueAnswer(calendarPath);
    pressCtrl(*frame.getFwView(), Qt::Key_O);
    ASSERT_TRUE(areEventArraysLoaded);
    chooser.queueAnswer(damaged);
    pressCtrl(*frame.getFwView(), Qt::Key_O);
    EXPECT_TRUE(areEventArraysLoaded);
    EXPECT_EQ(evDataFileFullPathStr, calendarPath);
    drawAfterAWhile(frame);
    EXPECT_NE(summaryOf(frame).find("  |  24 Evts, "), std::string::npos) << summaryOf(frame);

    ASSERT_EQ(boxesShown().size(), 2u);
    // Refused by the load with no calendar left open; then only looked at while the calendar stays open.
    EXPECT_NE(boxesShown()[0].text.find("Sie wird deshalb NICHT geladen"), std::string::npos) << boxesShown()[0].text;
    EXPECT_NE(boxesShown()[1].text.find("Zandrel \xF6""ffnet sie deshalb nicht"), std::string::npos)
        << boxesShown()[1].text;
    EXPECT_NE(boxesShown()[1].text.find("bleibt ge\xF6""ffnet"), std::string::npos) << boxesShown()[1].text;
}

}  // namespace
