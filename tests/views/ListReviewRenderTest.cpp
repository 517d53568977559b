// Renders the real main view over the calendar file of 2024, switched to the list, for review,
// and checks the order and the places of its rows.
#include "ReviewRenderFixture.h"
#include "cloud/CloudCatalogClicks.h"
#include "cloud/CloudCatalogDownload.h"
#include "cloud/CloudCatalogList.h"
#include "cloud/CloudListHitRects.h"
#include "cloud/CloudStatus.h"
#include "fileformats/ImportMode.h"
#include "foundation/Cp1252.h"
#include "foundation/LayoutSizes.h"
#include "settings/FindSettings.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class ListReviewRenderTest : public ReviewRenderFixture {
protected:
    ListReviewRenderTest()
    {
        CfgVars::doShowWholeYear = true;
        CfgVars::doShowHolidays = true;
        CfgVars::doShowSummerTimes = true;
        CfgVars::doShowDistToToday = true;
        CfgVars::doMoveToToday = false;
    }

    // The main view of 1600 x 1000 pixels, switched to the list.
    static void showList(FwView& io_view)
    {
        io_view.resize(1600, 1000);
        io_view.onInitialUpdate();
        activeViewController->switchToListView();
    }

    RestoreOnExit<bool, bool, bool, bool, bool> settings{CfgVars::doShowWholeYear, CfgVars::doShowHolidays,
                                                         CfgVars::doShowSummerTimes, CfgVars::doShowDistToToday,
                                                         CfgVars::doMoveToToday};
};

TEST_F(ListReviewRenderTest, TheYear2024AsAList)
{
    FwView view;
    showList(view);
    ASSERT_EQ(activeViewController, listViewController);
    ASSERT_EQ(displayPeriodStart, CDate(1, 1, 2024));

    render(view, 0, "FwView-list-top");
    const std::vector<TextLogSurface::Text> texts = textsAt(view, 0);
    const auto yOf = [&](std::string_view i_start) {
        const auto it = std::ranges::find_if(
            texts, [&](const TextLogSurface::Text& i_text) { return i_text.text.starts_with(i_start); });
        return it == texts.end() ? -1 : it->y;
    };
    // New Year's Day, the events of the spring and the start of summer time, in date order.
    const int newYear = yOf("Neujahr");
    const int taxes = yOf("10:00 Steuerberater");
    const int dentist = yOf("10:15 Zahnarzt Dr. Berger");
    const int dst = yOf("2:00 Beginn der Sommerzeit");
    ASSERT_GE(newYear, 0);
    ASSERT_GT(taxes, newYear);
    ASSERT_GT(dentist, taxes);
    EXPECT_GT(dst, dentist);
    const int lineHeight = listViewController->getLineHeight();
    // Every row before today lies a whole number of lines below the first; today's rows follow
    // the two bands that mark today.
    EXPECT_EQ((taxes - newYear) % lineHeight, 0);
    EXPECT_EQ((dentist - newYear) % lineHeight, 27 % lineHeight);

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

// Opened from the calendar, the list brings today into view once its paint is over.
TEST_F(ListReviewRenderTest, OpensOnToday)
{
    FwView view;
    view.resize(1600, 1000);
    view.onInitialUpdate();
    CfgVars::doMoveToToday = true;
    activeViewController->switchToListView();
    render(view, 0, "FwView-list-first");
    QCoreApplication::processEvents();
    const int top = view.verticalScrollBar()->value();
    EXPECT_GT(top, 0);
    // Today's row stands at 30 % of the work area's height, and today is the selected day.
    const int todayRow = listViewController->getFirstRowIndex();
    EXPECT_EQ(top, std::max(0, todayRow - static_cast<int>(static_cast<float>(getWorkAreaHeight()) * 0.3f)));
    EXPECT_EQ(currentDoc->curDate, CDate(27, 3, 2024));
    const QImage today = render(view, top, "FwView-list-today");
    const std::vector<TextLogSurface::Text> texts = textsAt(view, top);
    EXPECT_TRUE(std::ranges::any_of(texts, [&](const TextLogSurface::Text& i_text) {
        return i_text.text == "10:15 Zahnarzt Dr. Berger" && i_text.y >= top && i_text.y < top + today.height();
    }));
}

// The result of a search over all events, its hits highlighted.
TEST_F(ListReviewRenderTest, SearchResult)
{
    FwView view;
    showList(view);
    RestoreOnExit<bool, FindSettings> search{isSearchResultListMode, curFindSettings};
    isSearchResultListMode = true;
    curFindSettings = FindSettings(std::string("gespräch"_w1252), false, true, true, true, true, false);
    currentDoc->computeDisplayPeriod();
    paintPassCount = 0;
    render(view, 0, "FwView-list-search");
    const std::vector<TextLogSurface::Text> texts = textsAt(view, 0);
    const int hits = static_cast<int>(std::ranges::count(texts, std::string("gespräch"_w1252), &TextLogSurface::Text::text));
    EXPECT_EQ(hits, 12);
}

// The events of the last import with their group titles, their summary and the way back.
TEST_F(ListReviewRenderTest, LastImportedEvents)
{
    FwView view;
    showList(view);
    RestoreOnExit<bool, int> imported{isLastImportListMode, lastImportEventCount};
    for (int i = 0; i <= lastNormEvtIdx; i += 3)
        normEvtArray[i].markFlags |= importedMarkBit;
    lastImportEventCount = 40;
    isLastImportListMode = true;
    paintPassCount = 0;
    render(view, 0, "FwView-list-imported");
    const std::vector<TextLogSurface::Text> texts = textsAt(view, 0);
    const auto has = [&](std::string_view i_start) {
        return std::ranges::any_of(texts, [&](const TextLogSurface::Text& i_text) { return i_text.text.starts_with(i_start); });
    };
    EXPECT_TRUE(has(std::string("Beim letzten Import hinzugefügte Termine"_w1252)));
    EXPECT_TRUE(has("Importierte Events der folgenden Eventtypen wurden angezeigt"));
    EXPECT_TRUE(has(std::string("Zurück zur letzten Ansicht: ESC-Taste oder Menü"_w1252)));
    for (int i = 0; i <= lastNormEvtIdx; ++i)
        normEvtArray[i].markFlags &= ~importedMarkBit;
}

// A folder of the cloud catalogue in the list: files in orange with their dates and notes, a text
// line in its own colours, the filter's footer and the ways back.
TEST_F(ListReviewRenderTest, CloudCatalogueFolder)
{
    FwView view;
    showList(view);
    RestoreOnExit<int, std::string, int, std::array<int, cloudStatusSlotCount>, bool, std::string> cloud{
        cloudListLevel, cloudCurrentFolder, cloudCatalogVersion, cloudStatusSlots, CfgVars::isFilterActive,
        CfgVars::filterTerm};
    RestoreOnExit<bool, bool, std::vector<CloudCatalogEntry>, std::vector<CloudListHitRect>> shown{
        isCloudFileListShown, isCloudFileListMode, cloudCatalogEntries, cloudListHitRects};
    cloudListLevel = 2;
    cloudCurrentFolder = "Feiertage";
    cloudCatalogVersion = 3;
    cloudStatusSlots[catalogLineVersion] = 3;
    CfgVars::isFilterActive = true;
    CfgVars::filterTerm = "ferien";
    const auto entry = [](int i_kind, std::string i_name, std::string i_note, int i_text, int i_back) {
        CloudCatalogEntry made;
        made.kind = i_kind;
        made.name = std::move(i_name);
        made.extension = i_kind == CLOUD_CALENDAR_KIND ? "ics" : "";
        made.dateTime = QorDateTime(CDate(12, 1, 2026));
        made.note = std::move(i_note);
        made.noteTextColour = i_text;
        made.noteBackColour = i_back;
        return made;
    };
    cloudCatalogEntries = {
        entry(CLOUD_FOLDER_KIND, "..", "", -1, -1),
        entry(CLOUD_TEXT_KIND, std::string("Neu: die Ferien 2027 aller Länder"_w1252), "", 0x006000, -1),
        entry(CLOUD_CALENDAR_KIND, "Schulferien Bayern", "mit beweglichen Ferientagen", 0x800000, 0xf0f0f0),
        entry(CLOUD_CALENDAR_KIND, "Schulferien Hessen", "", 0, 0xffffff),
        entry(CLOUD_CALENDAR_KIND, "Feiertage Bayern", "", 0, 0xffffff),
        entry(CLOUD_CALENDAR_KIND, "Herbstferien Sachsen", "nur Sachsen", -1, -1),
    };
    showCloudListMode();
    paintPassCount = 0;
    render(view, 0, "FwView-cloud-list");
    const std::vector<TextLogSurface::Text> texts = textsAt(view, 0);
    const auto has = [&](std::string_view i_text) {
        return std::ranges::any_of(texts, [&](const TextLogSurface::Text& i_drawn) { return i_drawn.text == i_text; });
    };
    EXPECT_TRUE(has("Schulferien Bayern"));
    EXPECT_TRUE(has("mit beweglichen Ferientagen"));
    EXPECT_FALSE(has("Feiertage Bayern"));
    EXPECT_TRUE(has(".."));
    // A click on the drawn line finds it.
    const CloudListHitRect& bavaria = cloudListHitRects[2];
    EXPECT_EQ(findCloudListEntryAt(bavaria.leftX + 5, bavaria.topY + 5), 2);
}

}  // namespace
