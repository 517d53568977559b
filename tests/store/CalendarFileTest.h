/*
 * Gives calendar file tests a store of their own: the path globals point into a temporary folder,
 * a fake clock is installed and a scripted presenter stands in for message boxes. A test fills the
 * stored arrays through the document, reads them back as texts, and can note the file on disk as
 * already read.
 */
#pragma once

#include "DisplayArrayTestSupport.h"
#include "common/FakeClock.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedTempDir.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "fileformats/JsonFile.h"
#include "foundation/FileSystemNames.h"
#include "settings/CfgVars.h"
#include "settings/ReadOnlyDataMode.h"
#include "settings/SettingsAtStart.h"
#include "store/CalendarFilePaths.h"
#include "store/CalendarFileSeen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// A calendar in a temporary folder, its settings file beside it, and a document over the store.
class CalendarFileTest : public ::testing::Test {
protected:
    CalendarFileTest()
        : restore(settingsFilePathStr, evDataFileFullPathStr, evDataFileNameStr, CfgVars::firstDataSaveDone)
    {
        // The member restore was built with the old values before this body runs, so the globals
        // can be overwritten from here on.
        settingsFilePathStr = fromFsPath(dir / "zandrel.ini");
        setCalendarPath(fromFsPath(dir / "Termine.qzv"));
        isReadOnlyDataMode = false;
        isEventFileLoadIncomplete = false;
    }
    ~CalendarFileTest() override
    {
        // Both flags are reset by hand because restore does not cover them.
        isReadOnlyDataMode = false;
        isEventFileLoadIncomplete = false;
    }

    static void setCalendarPath(const std::string& i_path)
    {
        evDataFileFullPathStr = i_path;
        evDataFileNameStr = "Termine.qzv";
    }

    // Puts the events into the stored arrays as a finished load leaves them.
    void store(const std::vector<Event>& i_normal, const std::vector<Event>& i_serial)
    {
        EventRecords records(i_normal.begin(), i_normal.end());
        records.insert(records.end(), i_serial.begin(), i_serial.end());
        for (Event& record : records)
            record.makeUniqueUid();
        // A failed load ends this function, so the data is not marked as modified. The calling
        // test still runs on unless it checks for the failure itself.
        ASSERT_EQ(doc.loadEventFile(1, &records), EventLoadResult::loaded);
        markEventDataModified();
    }

    static std::vector<std::string> storedTexts()
    {
        std::vector<std::string> texts;
        for (int i = 0; i <= lastNormEvtIdx; ++i)
            texts.push_back(normEvtArray[i].text);
        for (int i = 0; i <= lastSerEvtIdx; ++i)
            texts.push_back(serEvtArray[i].text);
        return texts;
    }

    std::filesystem::path calendarFile() const { return toFsPath(evDataFileFullPathStr); }

    // The calendar file as it is now noted as a load notes what it read.
    static void noteCalendarFileReadAsItIsNow()
    {
        // Identity and digest come from the same read, so both describe one state of the file.
        const JsonFile file(evDataFileFullPathStr, IN_FDIR, false);
        noteCalendarFileRead(evDataFileFullPathStr, file.readIdentity, file.digestOfReadBytes());
    }

    // Members are destroyed from the bottom up: doc goes first, while the clock, the paths and the
    // folder are still in place.
    ScopedTempDir dir;
    FakeClock fakeClock{2024, 3, 20, 10, 30, 45, 60};
    platform::ScopedClock scopedClock{fakeClock};
    StoreStateGuard state;
    RestoreOnExit<std::string, std::string, std::string, bool> restore;
    ScriptedMsgBoxPresenter boxes;
    DocBase doc;
};
