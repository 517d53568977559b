#pragma once

// The real main view over the calendar file of 2024, today the 27 March 2024, rendered for review.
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
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

class ReviewRenderFixture : public ::testing::Test {
protected:
    ReviewRenderFixture()
    {
        state.clock.setLocal(2024, 3, 27, 9, 30);
        todayDate.setToday();
        buildNumberStringTable();
        CfgVars::actView = 2;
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
    ~ReviewRenderFixture() override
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

    // The texts that a paint of the same view at i_top draws.
    static std::vector<TextLogSurface::Text> textsAt(FwView& io_view, int i_top)
    {
        QImage image(io_view.viewport()->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        painter.translate(0, -i_top);
        gfx::QtSurface surface(painter);
        TextLogSurface log(surface);
        activeViewController->paint(log);
        return log.texts;
    }

    // Types the text into the widget a character at a time, as a keyboard layout that has each
    // character on a key of its own delivers it (QTest maps only ASCII to keys).
    static void typeText(QWidget* io_widget, const QString& i_text)
    {
        for (const QChar ch : i_text) {
            QTest::sendKeyEvent(QTest::Press, io_widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, io_widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }

    ViewStateGuard state;
    FakeMainFrame mainFrame;
    FakeViewHooks hooks;
    ScopedTempDir folder;
    RestoreOnExit<std::string, DatePeriod, bool> file{evDataFileFullPathStr, displayPeriod, CfgVars::doAlwaysShow29Feb};
};
