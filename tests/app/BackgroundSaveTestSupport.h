#pragma once

#include "app/BackgroundSave.h"
#include "app/RealThreadTimers.h"
#include "app/StartupConstruction.h"
#include "common/FileBytes.h"
#include "settings/Persistent.h"
#include "settings/SettingsStoreGuard.h"
#include "store/CalendarFileTest.h"
#include "views/ViewGlobals.h"

#include <functional>
#include <utility>
#include <vector>

// A loaded calendar with its settings file, the views ready, and the background timer ticked by
// hand: what the timer hands to the GUI thread runs right after each tick.
class BackgroundSaveTest : public CalendarFileTest {
protected:
    BackgroundSaveTest()
    {
        constructGlobalObjects();
        EXPECT_FALSE(loadSettingsAtStart(fromFsPath(dir / "zandrel.ini")));
        // The settings file, as the first save writes it.
        thePersistent->saveSettings();
        settingsFilePathStr = fromFsPath(dir / "zandrel.ini");
        resetBackgroundSaveState();
        setGuiCallPoster([this](GuiCall i_call) { posted.push_back(std::move(i_call)); });
        currentDoc = &doc;
        viewsReady = true;
    }
    ~BackgroundSaveTest() override
    {
        viewsReady = false;
        currentDoc = nullptr;
        setGuiCallPoster({});
        resetBackgroundSaveState();
    }

    void runPosted()
    {
        std::vector<GuiCall> calls = std::exchange(posted, {});
        for (GuiCall& call : calls)
            call();
    }
    // i_count ticks 100 ms apart.
    void tick(int i_count = 1)
    {
        for (int i = 0; i < i_count; ++i) {
            fakeClock.advanceMs(100);
            RealThreadTimers::onTick();
            runPosted();
        }
    }
    // The number of ticks until i_isDone, at most i_limit.
    int ticksUntil(const std::function<bool()>& i_isDone, int i_limit)
    {
        for (int count = 1; count <= i_limit; ++count) {
            tick();
            if (i_isDone())
                return count;
        }
        return -1;
    }
    // The number of ticks until the calendar file holds i_text, at most i_limit.
    int ticksUntilSaved(const std::string& i_text, int i_limit)
    {
        return ticksUntil([this, &i_text] { return isSaved(i_text); }, i_limit);
    }
    bool isSaved(const std::string& i_text) const
    {
        return std::filesystem::exists(calendarFile()) &&
               readFileBytes(calendarFile()).find(i_text) != std::string::npos;
    }
    void change(const std::string& i_text)
    {
        normEvtArray[0].text = i_text;
        markEventDataModified();
    }

    const SettingsStoreGuard settingsGuard;
    std::vector<GuiCall> posted;
};
