// Renders the real main view over the calendar file of 2024, switched to the list, for review,
// and checks the order and the places of its rows.
#include "TextLogSurface.h"
#include "ViewTestSupport.h"
#include "common/FakeMainFrame.h"
#include "common/FakeViewHooks.h"
#include "common/ScopedTempDir.h"
#include "datetime/DisplayPeriod.h"
#include "render/QtSurface.h"
#include "settings/OptionValueTexts.h"
#include "store/CalendarFilePaths.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/FwView.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class ListReviewRenderTest : public ::testing::Test {
protected:
    ListReviewRenderTest()
    {
        state.clock.setLocal(2024, 3, 27, 9, 30);
        todayDate.setToday();
        buildNumberStringTable();
        CfgVars::actView = 2;
        CfgVars::doShowWholeYear = true;
        CfgVars::doShowHolidays = true;
        CfgVars::doShowSummerTimes = true;
        CfgVars::doShowDistToToday = true;
        mainFrame.shown = {MAINWND_SHOWN_NORMAL, 1600, 1000, true, true, true, 0};
        std::filesystem::copy_file(ZANDREL_TEST_DATA_DIR "/views/calendar-2024.qzv", folder / "calendar-2024.qzv");
        evDataFileFullPathStr = (folder / "calendar-2024.qzv").string();
        hooks.startupAction = [] {
            ASSERT_NE(activeViewController->createDocuments(), nullptr);
            ASSERT_EQ(currentDoc->loadEventFile(0, nullptr), EventLoadResult::loaded);
            int numInvalid = 0;
            currentDoc->checkLoadedEvents(true, numInvalid);
            ASSERT_EQ(numInvalid, 0);
            currentDoc->rebuildEventArrays(false, false);
        };
    }
    ~ListReviewRenderTest() override
    {
        areEventArraysLoaded = false;
        isEventFileOpen = false;
    }

    // The view scrolled to document y i_top, as the screen shows it, kept as a PNG.
    static QImage render(FwView& io_view, int i_top, const QString& i_name)
    {
        io_view.verticalScrollBar()->setValue(i_top);
        io_view.viewport()->grab();  // the first pass after a change only measures
        QImage image = io_view.viewport()->grab().toImage();
        const QString dir = QStringLiteral(ZANDREL_TEST_OUTPUT_DIR "/view-renders");
        QDir().mkpath(dir);
        EXPECT_TRUE(image.save(dir + "/" + i_name + ".png"));
        return image;
    }

    // The texts that a paint of the view draws, in document coordinates.
    static std::vector<TextLogSurface::Text> paintedTexts(FwView& io_view)
    {
        QImage image(io_view.viewport()->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        gfx::QtSurface surface(painter);
        TextLogSurface log(surface);
        activeViewController->paint(log);
        return log.texts;
    }

    ViewStateGuard state;
    FakeMainFrame mainFrame;
    FakeViewHooks hooks;
    ScopedTempDir folder;
    RestoreOnExit<std::string, DatePeriod, bool, bool, bool, bool, bool> file{
        evDataFileFullPathStr,   displayPeriod,           CfgVars::doShowWholeYear, CfgVars::doShowHolidays,
        CfgVars::doShowSummerTimes, CfgVars::doShowDistToToday, CfgVars::doMoveToToday};
};

TEST_F(ListReviewRenderTest, TheYear2024AsAList)
{
    FwView view;
    view.resize(1600, 1000);
    view.onInitialUpdate();
    CfgVars::doMoveToToday = false;
    activeViewController->switchToListView();
    ASSERT_EQ(activeViewController, listViewController);
    ASSERT_EQ(displayPeriodStart, CDate(1, 1, 2024));

    render(view, 0, "FwView-list-top");
    const std::vector<TextLogSurface::Text> texts = paintedTexts(view);
    const auto yOf = [&](std::string_view i_start) {
        const auto it = std::ranges::find_if(
            texts, [&](const TextLogSurface::Text& i_text) { return i_text.text.starts_with(i_start); });
        return it == texts.end() ? -1 : it->y;
    };
    // New Year's Day, the events of the spring and the start of summer time, in date order.
    const int newYear = yOf("Neujahr");
    const int dentist = yOf("10:15 Zahnarzt Dr. Berger");
    const int dst = yOf("2:00 Beginn der Sommerzeit");
    ASSERT_GE(newYear, 0);
    ASSERT_GT(dentist, newYear);
    EXPECT_GT(dst, newYear);
    const int lineHeight = listViewController->getLineHeight();
    // Every row lies a whole number of lines below the first.
    EXPECT_EQ((dentist - newYear) % lineHeight, 0);

    const Event* trip = nullptr;
    for (int i = 0; i <= lastDispEvtIdx; ++i)
        if (dispEvtArray[i].text == "Osterreise")
            trip = &dispEvtArray[i];
    ASSERT_NE(trip, nullptr);
    ASSERT_GE(trip->pos.y, 0);
    render(view, std::max(0, trip->pos.y - 10 * lineHeight), "FwView-list-easter");
    bool extra = false;
    bool heading = false;
    EXPECT_EQ(listViewController->hitTestY(trip->pos.y + lineHeight / 2, extra, heading), trip->startDate);
}

}  // namespace
