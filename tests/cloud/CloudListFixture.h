#pragma once

#include "CloudTestSetup.h"
#include "cloud/CloudCatalogClicks.h"
#include "cloud/CloudCatalogList.h"
#include "cloud/CloudCatalogView.h"
#include "cloud/CloudCheckValue.h"
#include "cloud/CloudListHitRects.h"
#include "cloud/CloudListUi.h"
#include "cloud/CloudLocalCopy.h"
#include "common/FakeCloudTransport.h"
#include "fileformats/ImportUi.h"
#include "messages/WebPages.h"
#include "store/CalendarFileTest.h"
#include "store/StoreTestSupport.h"
#include "system/ShellFolders.h"

#include <filesystem>
#include <string>
#include <vector>

// An open calendar in a view that the cloud list switches and leaves (each step noted in calls),
// and a cloud server in memory: a status file, a root list with a folder and a calendar file,
// and the folder "Sport" with the way back and a calendar file of its own. The user's go-ahead
// is not asked for unless a test switches it on.
class CloudListFixture : public CalendarFileTest {
protected:
    static inline const std::string feiertage =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:f1\r\nDTSTART;VALUE=DATE:20240501\r\n"
        "SUMMARY:Maifeiertag\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    static inline const std::string bundesliga =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:b1\r\nDTSTART;VALUE=DATE:20240406\r\n"
        "SUMMARY:Heimspiel\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:b2\r\nDTSTART;VALUE=DATE:20240413\r\n"
        "SUMMARY:Auswaertsspiel\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

    CloudListFixture()
    {
        setup.writeAccessSettings("Password=geheim\n");
        fake.files["status.txt"] = "min:0,new:0,max:3,offered:3,lines:3,a:1,b:1,c:1,";
        fake.files["katalog03.txt"] = "V:3\nN:3\nORDNER,20240301T1000,Sport\nKALENDER,20240302T1000," +
                                      computeCloudCheckValue(feiertage, 20) + ",Feiertage.ics\nORDNER,,..\n";
        fake.files["Sport/ordnerkatalog03.txt"] = "V:3\nN:2\nORDNER,,..\nKALENDER,20240303T1000," +
                                                  computeCloudCheckValue(bundesliga, 32) +
                                                  ",Bundesliga.ics,'Alle Heimspiele',0,FFFFFF,\n";
        fake.files["Feiertage.ics"] = feiertage;
        fake.files["Sport/Bundesliga.ics"] = bundesliga;
        CfgVars::doShowCloudAccessStartHint = false;
        CfgVars::doConfirmImportFinish = true;
        // The mode question asks at once, without its page on the modes.
        CfgVars::doShowFirstImportModeDlgPage = false;
        docViewController = &view;

        CloudListUi listUi;
        listUi.switchToListView = [this](DocViewIfc* i_view) {
            calls.push_back("list view");
            return i_view;
        };
        listUi.leaveSpecialListMode = [this](DocViewIfc*) {
            calls.push_back(returnAfterCloudImportFlag ? "leave after an import" : "leave");
        };
        previousListUi = setCloudListUi(std::move(listUi));

        ImportUi importUi;
        importUi.isCloudListShown = [] { return isCloudFileListShown; };
        importUi.downloadFolder = getEnvVarDirStr;
        importUi.switchToCalendarView = [this](DocViewIfc*) { calls.push_back("calendar view"); };
        previousImportUi = setImportUi(std::move(importUi));
        setHtmlPageOpener([](const std::string& i_address) { openedPages().push_back(i_address); });
        openedPages().clear();

        std::filesystem::create_directories(downloads());
        store({makeDatedEvent(CDate(1, 3, 2024), -1, "Gespeichert")}, {});
        EXPECT_TRUE(doc.saveEventFile());
    }
    ~CloudListFixture() override
    {
        setHtmlPageOpener(nullptr);
        setImportUi(std::move(previousImportUi));
        setCloudListUi(std::move(previousListUi));
        leaveCloudListMode();
        cloudCatalogEntries.clear();
        cloudListHitRects.clear();
    }

    static std::vector<std::string>& openedPages()
    {
        static std::vector<std::string> pages;
        return pages;
    }

    static std::filesystem::path downloads() { return toFsPath(getEnvVarDirStr()); }

    // The files in the download folder.
    static std::vector<std::string> downloadedFiles()
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(downloads()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    int readsOf(const std::string& i_path) const
    {
        return static_cast<int>(std::count(fake.reads.begin(), fake.reads.end(), i_path));
    }

    std::vector<std::string> boxTitles() const
    {
        std::vector<std::string> titles;
        for (const platform::MsgBoxDesc& box : setup.boxes.shown())
            titles.push_back(box.title);
        return titles;
    }

    // The text of the cloud error message with i_code.
    static std::string codeText(int i_code) { return "Fehlercode = " + std::to_string(i_code); }
    bool hasShownCode(int i_code) const
    {
        return setup.everythingShown().find(codeText(i_code)) != std::string::npos;
    }

    // Opens the list as command 33280 does.
    void openList() { showCloudCatalogInView(&view, true, isCloudFileListShown); }

    // Where a drawing would put the lines: one every 30 pixels from y 20, x 10 to 300.
    static int lineY(std::size_t i_index) { return 20 + 30 * static_cast<int>(i_index); }
    static void placeLines()
    {
        for (std::size_t i = 0; i < cloudCatalogEntries.size(); ++i)
            recordCloudListLine(i, cloudCatalogEntries[i].name, 10, 300, lineY(i));
    }
    // A click on the line of the entry named i_name, once the lines are placed.
    int click(const std::string& i_name)
    {
        placeLines();
        for (std::size_t i = 0; i < cloudCatalogEntries.size(); ++i) {
            if (cloudCatalogEntries[i].name == i_name)
                return onCloudCatalogEntryClicked(&view, &doc, 50, lineY(i));
        }
        ADD_FAILURE() << i_name << " is not listed";
        return -1;
    }
    std::vector<std::string> shownNames() const
    {
        std::vector<std::string> names;
        for (const CloudCatalogEntry& entry : cloudCatalogEntries)
            names.push_back(entry.name);
        return names;
    }

    CloudTestSetup setup;
    FakeCloudTransport fake;
    FakeView view;
    std::vector<std::string> calls;

private:
    RestoreOnExit<bool, bool, bool, bool, std::vector<CloudCatalogEntry>> keptSettings{
        CfgVars::doShowCloudAccessStartHint, CfgVars::doConfirmImportFinish, CfgVars::doShowFirstImportModeDlgPage,
        isSearchResultListMode, cloudCatalogEntries};
    CloudListUi previousListUi;
    ImportUi previousImportUi;
};
