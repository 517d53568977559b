#pragma once

// The real main view of a computer in Berlin over the events of an iCal file, in the list of the
// whole year of today, whose rows open their meetings in the program's own entry dialog.
#include "RealEntryDialog.h"
#include "ReviewRenderFixture.h"
#include "common/ScopedTimeZone.h"
#include "fileformats/IcalTestSupport.h"

#include <filesystem>
#include <optional>
#include <string>

class ImportedRowsFixture : public ReviewRenderFixture {
protected:
    ImportedRowsFixture()
    {
        settingsFileWasRead = true;
        CfgVars::doMoveToToday = false;
        CfgVars::doShowSunTimes = false;
        CfgVars::doShowCalFileCheckHintOnInit = false;
        CfgVars::actView = CfgVars::listViewNum;
        CfgVars::doShowWholeYear = true;
        hooks.startupAction = [this] {
            ASSERT_NE(activeViewController->createDocuments(), nullptr);
            ASSERT_TRUE(records.has_value());
            ASSERT_EQ(currentDoc->loadEventFile(1, &*records), EventLoadResult::loaded);
            currentDoc->rebuildEventArrays(false, false);
        };
    }
    ~ImportedRowsFixture() override { viewsReady = false; }

    // The file's events become the calendar the view opens with.
    void readCalendar(const std::filesystem::path& i_file)
    {
        int numNormal = 0;
        int numSerial = 0;
        records = readIcalFile(i_file, numNormal, numSerial);
        evDataFileFullPathStr = (folder / (i_file.stem().string() + ".qzv")).string();
    }

    const ScopedTimeZone berlin{"Europe/Berlin"};
    const IcalTestState icalState;
    std::optional<EventRecords> records;
    const RealEntryDialog entryDialog;
    RestoreOnExit<bool, bool, bool, bool, bool, bool, std::string> settings{
        CfgVars::doShowWholeYear, CfgVars::doMoveToToday, CfgVars::doShowSunTimes,
        settingsFileWasRead,      CfgVars::doShowCalFileCheckHintOnInit, CfgVars::doPlaceMonthlySerEvtOnLastOfMon,
        settingsFilePathStr};
};
