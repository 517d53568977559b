// The cloud catalogue drawn by the list document: headings, lines by kind, notes, the filter, the
// window band, the printed notice, and where a click then lands.
#include "cloud/CloudCatalogClicks.h"
#include "cloud/CloudCatalogDownload.h"
#include "cloud/CloudCatalogList.h"
#include "cloud/CloudListHitRects.h"
#include "cloud/CloudStatus.h"
#include "foundation/Cp1252.h"
#include "render/ListTestDoc.h"
#include "views/ListColours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Draws the cloud list into a recording surface and checks two results of each drawing: the texts
// with their position, colours and weight, and cloudListHitRects, from which clicks are resolved.
// The input is global state, namely the catalogue entries, the list level, the two versions and
// the filter settings. The fixture puts these into a known state, a test changes a few of them and
// calls draw(), and only then do the texts and hit records reflect the change. Hit records keep
// the index of their catalogue entry, so a hidden entry has an undrawn record and does not shift
// the others.
constexpr gfx::Colour folderBack = 0xfff0a0;
constexpr gfx::Colour fileBack = 0x0080ff;
// Folder and file names share this colour, whereas a text line takes both its colours from its
// catalogue entry.
constexpr gfx::Colour nameColour = 0x740000;

// Builds one catalogue entry with a fixed date, day first: CDate(1, 2, 2026) is drawn as "Stand:
// 01.02.2026". Since every entry gets the same date, a date text can only be matched to its line
// by its y position.
CloudCatalogEntry cloudEntry(int i_kind, const std::string& i_name, const std::string& i_note = {})
{
    CloudCatalogEntry entry;
    entry.kind = i_kind;
    entry.name = i_name;
    entry.dateTime = QorDateTime(CDate(1, 2, 2026));
    if (entry.isOfferedFile() || i_kind == CLOUD_UNRECOGNISED_KIND)
        entry.extension = "ics";
    entry.note = i_note;
    // Set even when the note is empty, because a text line uses these two colours for its own
    // name.
    entry.noteTextColour = 0x0000ff;
    entry.noteBackColour = 0xe0e0e0;
    return entry;
}

// Members are initialised before the constructor body runs, so both RestoreOnExit objects already
// exist when it overwrites the globals. The destructor body runs before they are destroyed, so the
// values they put back are the last ones written.
class CloudListDrawing : public ::testing::Test {
protected:
    CloudListDrawing()
    {
        CfgVars::isFilterActive = false;
        CfgVars::isFilterInverted = false;
        CfgVars::doMatchCaseFilter = false;
        CfgVars::filterTerm.clear();
        CfgVars::viewLook = 0;
        CfgVars::rowDiffRest = 4;
        displayFontHeight = 15;
        // Level 1 is the root with the category heading; level 2 is the inside of
        // cloudCurrentFolder.
        cloudListLevel = 1;
        cloudCurrentFolder = "Feiertage";
        setVersions(3, 3);
        // The order matters: tests address the entries and their hit records by index, 0 for the
        // folder, 1 for the calendar, 2 for the text line and 3 for the file.
        cloudCatalogEntries = {cloudEntry(CLOUD_FOLDER_KIND, "Feiertage"),
                               cloudEntry(CLOUD_CALENDAR_KIND, "Schulferien", std::string("Alle Länder"_w1252)),
                               cloudEntry(CLOUD_TEXT_KIND, "Neu im Januar", "Hinweis"),
                               cloudEntry(CLOUD_FILE_KIND, "Sport")};
        showCloudListMode();
    }
    ~CloudListDrawing() override
    {
        leaveCloudListMode();
        // The entries and hit records are not covered by the RestoreOnExit members, so they are
        // emptied here to keep them from reaching the next test.
        cloudCatalogEntries.clear();
        cloudListHitRects.clear();
    }

    // Sets the two numbers that together decide whether notes and text lines appear: the
    // catalogue's own version and the line version from the status slots.
    static void setVersions(int i_catalogue, int i_lines)
    {
        cloudCatalogVersion = i_catalogue;
        cloudStatusSlots[catalogLineVersion] = i_lines;
    }

    void draw()
    {
        // The log holds one drawing at a time. A reference obtained from textStarting() therefore
        // must not be used after the next draw().
        list.surface.clearLog();
        list.doc.draw(list.surface);
    }

    // The first text drawn that starts with i_start; fails the test when there is none.
    const RecordingSurface::Text& textStarting(std::string_view i_start) const
    {
        const auto it = std::ranges::find_if(
            list.surface.texts, [&](const RecordingSurface::Text& i_text) { return i_text.text.starts_with(i_start); });
        EXPECT_NE(it, list.surface.texts.end()) << i_start;
        // The expectation above does not end the test, so a miss still has to return something.
        // The static object keeps that reference valid after the return.
        static const RecordingSurface::Text none;
        return it == list.surface.texts.end() ? none : *it;
    }
    // Unlike textStarting(), a miss is no failure here, which makes this the one to use for texts
    // that must be absent.
    bool wasDrawn(std::string_view i_start) const
    {
        return std::ranges::any_of(list.surface.texts,
                                   [&](const RecordingSurface::Text& i_text) { return i_text.text.starts_with(i_start); });
    }

    ListTestDoc list;
    // The types must match the listed variables in number and order; a further setting changed by
    // a test needs an entry in both.
    RestoreOnExit<bool, bool, bool, std::string, int, int, int> filter{
        CfgVars::isFilterActive, CfgVars::isFilterInverted, CfgVars::doMatchCaseFilter, CfgVars::filterTerm,
        CfgVars::viewLook,       CfgVars::rowDiffRest,      displayFontHeight};
    RestoreOnExit<int, std::string, int, std::array<int, cloudStatusSlotCount>, bool, bool> cloud{
        cloudListLevel, cloudCurrentFolder, cloudCatalogVersion, cloudStatusSlots, isCloudFileListShown,
        isCloudFileListMode};
};

TEST_F(CloudListDrawing, LinesShowTheirKindByPrefixAndColours)
{
    draw();
    const RecordingSurface::Text& heading = textStarting("Zandrel-Cloud: verfügbare Kategorien"_w1252);
    EXPECT_EQ(heading.backColour, 0x00ffffU);
    EXPECT_EQ(heading.textColour, gfx::blackColour);

    const RecordingSurface::Text& folderPrefix = textStarting("[Ordner]");
    EXPECT_EQ(folderPrefix.backColour, folderBack);
    EXPECT_EQ(folderPrefix.fontWeight, gfx::normalWeight);
    const RecordingSurface::Text& folder = textStarting("Feiertage");
    EXPECT_EQ(folder.textColour, nameColour);
    EXPECT_EQ(folder.backColour, folderBack);
    EXPECT_EQ(folder.fontWeight, gfx::boldWeight);
    // The name starts exactly where the prefix ends, with no gap between them.
    EXPECT_EQ(folder.x, folderPrefix.x + folderPrefix.width);

    const RecordingSurface::Text& file = textStarting("Schulferien");
    EXPECT_EQ(file.backColour, fileBack);
    EXPECT_EQ(file.textColour, nameColour);
    EXPECT_EQ(textStarting("[Datei]").y, file.y);
    // textStarting() would return the first date drawn, which need not be this line's, so the y
    // position is part of the search.
    const auto dateOnFileLine = std::ranges::find_if(list.surface.texts, [&](const RecordingSurface::Text& i_text) {
        return i_text.text.starts_with("   Stand: 01.02.2026") && i_text.y == file.y;
    });
    ASSERT_NE(dateOnFileLine, list.surface.texts.end());
    const RecordingSurface::Text& date = *dateOnFileLine;
    EXPECT_EQ(date.y, file.y);
    EXPECT_EQ(date.backColour, fileBack);
    EXPECT_EQ(date.textColour, gfx::blackColour);

    // A text line in its catalogue colours, without a date.
    const RecordingSurface::Text& textLine = textStarting("Neu im Januar");
    EXPECT_EQ(textLine.textColour, 0x0000ffU);
    EXPECT_EQ(textLine.backColour, 0xe0e0e0U);
    // The folder, the calendar and the file have a date; the text line is the one of the four
    // without.
    EXPECT_EQ(std::ranges::count_if(list.surface.texts,
                                    [](const RecordingSurface::Text& i_text) { return i_text.text.starts_with("   Stand:"); }),
              3);

    // The lines run down the list in catalogue order, one spacing apart.
    const int step = static_cast<int>(1.6 * list.view.getLineHeight());
    // The step is cut to whole pixels: a line height of 17 gives 27.2 and so 27.
    EXPECT_EQ(file.y - folder.y, step);
    EXPECT_EQ(textStarting("Sport").y - textLine.y, step);
}

TEST_F(CloudListDrawing, NotesAndTextLinesOnlyWhenBothVersionsCarryThem)
{
    struct Case {
        int catalogue;
        int lines;
        bool shown;
    };
    // One version below 3 is enough to hide them, whichever of the two it is, while 4 and 5 show
    // that higher versions count as well.
    for (const Case c : {Case{2, 3, false}, Case{3, 2, false}, Case{3, 3, true}, Case{4, 5, true}}) {
        setVersions(c.catalogue, c.lines);
        draw();
        EXPECT_EQ(wasDrawn("Neu im Januar"), c.shown) << c.catalogue << "/" << c.lines;
        EXPECT_EQ(wasDrawn("Alle Länder"_w1252), c.shown) << c.catalogue << "/" << c.lines;
        EXPECT_EQ(cloudListHitRects[2].isDrawn(), c.shown);
        if (c.shown) {
            // Each entry's own note, behind its date, bold in the note's colours.
            const RecordingSurface::Text& note = textStarting("Alle Länder"_w1252);
            EXPECT_EQ(note.y, textStarting("Schulferien").y);
            EXPECT_GT(note.x, textStarting("   Stand:").x);
            EXPECT_EQ(note.fontWeight, gfx::boldWeight);
            EXPECT_EQ(note.textColour, 0x0000ffU);
            EXPECT_EQ(note.backColour, 0xe0e0e0U);
            // The note belongs to the clickable line, whose right edge is the end of the note.
            EXPECT_EQ(cloudListHitRects[1].rightX, note.x + note.width);
        }
    }
}

TEST_F(CloudListDrawing, AFolderShowsItsNameAndTheFilterInItsHeading)
{
    cloudListLevel = 2;
    draw();
    EXPECT_TRUE(wasDrawn("Zandrel-Cloud: Kalenderdateien im Ordner \"Feiertage\" (zum Importieren anklicken):"));
    EXPECT_FALSE(wasDrawn("Textfilter aktiv"));

    CfgVars::isFilterActive = true;
    // Case is ignored here, so the term matches "Schulferien" and leaves a file line for the
    // footer to stand below.
    CfgVars::filterTerm = "FERIEN";
    draw();
    EXPECT_TRUE(wasDrawn("Zandrel-Cloud: Kalenderdateien im Ordner \"Feiertage\" (zum Importieren anklicken) - gefiltert:"));
    const RecordingSurface::Text& footer =
        textStarting("Textfilter aktiv: Angezeigt werden nur Einträge, die \"FERIEN\" enthalten."_w1252);
    EXPECT_EQ(footer.textColour, 0x0000b0U);
    EXPECT_EQ(footer.fontWeight, gfx::boldWeight);
    EXPECT_GT(footer.y, textStarting("Schulferien").y);

    CfgVars::isFilterInverted = true;
    draw();
    EXPECT_TRUE(wasDrawn("Textfilter aktiv: Angezeigt werden nur Einträge, die \"FERIEN\" NICHT enthalten."_w1252));

    // The root names the filter in its heading, but has no footer.
    cloudListLevel = 1;
    draw();
    EXPECT_TRUE(wasDrawn("Zandrel-Cloud: verfügbare Kategorien (zum Öffnen anklicken) - gefiltert:"_w1252));
    EXPECT_FALSE(wasDrawn("Textfilter aktiv"));
}

TEST_F(CloudListDrawing, TheFilterHidesFilesButNeverFolders)
{
    struct Case {
        std::string term;
        bool matchCase;
        bool inverted;
        std::vector<bool> listed;  // folder, calendar, text line, file
    };
    // Ignoring case, "FERIEN" matches only "Schulferien"; matching case, it finds no file.
    // Inverting swaps the result for the other three entries but leaves the folder listed, and an
    // empty term hides nothing.
    const Case cases[] = {
        {"FERIEN", false, false, {true, true, false, false}},
        {"FERIEN", true, false, {true, false, false, false}},
        {"FERIEN", false, true, {true, false, true, true}},
        {"", false, false, {true, true, true, true}},
        {"xyz", false, false, {true, false, false, false}},
    };
    CfgVars::isFilterActive = true;
    for (const Case& c : cases) {
        CfgVars::filterTerm = c.term;
        CfgVars::doMatchCaseFilter = c.matchCase;
        CfgVars::isFilterInverted = c.inverted;
        draw();
        for (std::size_t i = 0; i < c.listed.size(); ++i)
            EXPECT_EQ(cloudListHitRects[i].isDrawn(), c.listed[i]) << c.term << " " << i;
    }
}

// A click finds the line where it was drawn, down to the lower edge of the last line; a line the
// filter hides is never hit, also where it stood before the filter changed.
TEST_F(CloudListDrawing, ClicksFindTheDrawnLines)
{
    draw();
    // Both records are copied, because the second drawing below replaces the global ones and the
    // old positions are still needed then.
    const CloudListHitRect sport = cloudListHitRects[3];
    const CloudListHitRect calendar = cloudListHitRects[1];
    EXPECT_EQ(sport.entryName, "Sport");
    EXPECT_EQ(sport.leftX, list.view.getTimeColumnX());
    EXPECT_EQ(sport.topY, textStarting("Sport").y);
    // With the fixture's values this is topY + 4 + 15, so the last clickable row lies 19 below the
    // top.
    const int bottom = sport.topY + CfgVars::rowDiffRest + displayFontHeight;
    struct Case {
        int x;
        int y;
        int entry;
    };
    // The edges themselves still hit and one pixel beyond them gives -1, meaning no entry. A line
    // also reaches rowDiffRest above its topY: 4 pixels above the calendar still finds entry 1, 5
    // pixels above finds none.
    const Case cases[] = {
        {sport.leftX, sport.topY, 3},
        {sport.rightX, bottom, 3},
        {sport.rightX + 1, sport.topY, -1},
        {sport.leftX - 1, sport.topY, -1},
        {sport.leftX, bottom + 1, -1},
        {calendar.rightX, calendar.topY - CfgVars::rowDiffRest, 1},
        {calendar.leftX, calendar.topY - CfgVars::rowDiffRest - 1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findCloudListEntryAt(c.x, c.y), c.entry) << c.x << "," << c.y;

    CfgVars::isFilterActive = true;
    // The folder stays and the calendar and text line go, so "Sport" becomes the second line.
    CfgVars::filterTerm = "Sport";
    draw();
    EXPECT_FALSE(cloudListHitRects[1].isDrawn());
    // The file moved up to where the calendar stood; the calendar's longer line is gone.
    EXPECT_EQ(cloudListHitRects[3].topY, calendar.topY);
    EXPECT_LT(cloudListHitRects[3].rightX, calendar.rightX);
    EXPECT_EQ(findCloudListEntryAt(calendar.rightX, calendar.topY), -1);
    EXPECT_EQ(findCloudListEntryAt(sport.leftX, calendar.topY), 3);
    EXPECT_EQ(findCloudListEntryAt(sport.leftX, sport.topY), -1);
}

TEST_F(CloudListDrawing, AnEntryWithoutANameKeepsTheLookOfTheLineBefore)
{
    // The nameless calendar goes directly behind the folder, so the look it takes over is the
    // folder's: a second "[Ordner]" prefix on the folder colour, despite its own kind.
    cloudCatalogEntries.insert(cloudCatalogEntries.begin() + 1, cloudEntry(CLOUD_CALENDAR_KIND, ""));
    draw();
    std::vector<RecordingSurface::Text> folderPrefixes;
    std::ranges::copy_if(list.surface.texts, std::back_inserter(folderPrefixes),
                         [](const RecordingSurface::Text& i_text) { return i_text.text.starts_with("[Ordner]"); });
    // Must end the test on a mismatch, since the next line reads the second element.
    ASSERT_EQ(folderPrefixes.size(), 2U);
    EXPECT_EQ(folderPrefixes[1].backColour, folderBack);
}

TEST_F(CloudListDrawing, TheBlueThemesGetTheDarkerFolderColour)
{
    for (const int look : {9, 10}) {
        CfgVars::viewLook = look;
        draw();
        EXPECT_EQ(textStarting("Feiertage").backColour, 0xffe080U) << look;
    }
}

// Lines outside the window are laid out and can be clicked once scrolled in, but are not drawn.
TEST_F(CloudListDrawing, LinesOutsideTheWindowAreRecordedButNotDrawn)
{
    cloudCatalogEntries.clear();
    for (int i = 0; i < 100; ++i)
        cloudCatalogEntries.push_back(cloudEntry(CLOUD_CALENDAR_KIND, "Kalender " + std::to_string(i)));
    // The window now shows 1000 to 1300 in the coordinates used by topY, which do not depend on
    // scrolling.
    list.cursorView.mainView.clientHeight = 300;
    list.cursorView.mainView.vScrollPos = 1000;
    draw();
    ASSERT_TRUE(std::ranges::all_of(cloudListHitRects, &CloudListHitRect::isDrawn));
    const int step = static_cast<int>(1.3 * list.view.getLineHeight());
    int drawnLines = 0;
    for (const CloudListHitRect& record : cloudListHitRects) {
        // Compares the whole text, as a prefix search for "Kalender 1" would also find "Kalender
        // 10".
        const bool drawn = std::ranges::any_of(
            list.surface.texts, [&](const RecordingSurface::Text& i_text) { return i_text.text == record.entryName; });
        // Only clear cases are checked. With a step of 26, lines with topY from 1000 to 1274 must
        // be drawn and those below 948 or above 1326 must not; lines in between may go either way.
        if (record.topY >= 1000 && record.topY + step <= 1300) {
            EXPECT_TRUE(drawn) << record.entryName;
        }
        if (record.topY < 1000 - 2 * step || record.topY > 1300 + step) {
            EXPECT_FALSE(drawn) << record.entryName;
        }
        drawnLines += drawn ? 1 : 0;
    }
    // Integer division makes this 11 lines for a step of 26, so 10 to 14 drawn lines are accepted.
    EXPECT_GE(drawnLines, 300 / step - 1);
    EXPECT_LE(drawnLines, 300 / step + 3);
    EXPECT_FALSE(wasDrawn("Zandrel-Cloud:"));
}

// The drawable width reaches the widest line with room for ten characters, or the header.
TEST_F(CloudListDrawing, TheDrawableWidthCoversTheWidestLineAndTheHeader)
{
    draw();
    const int reserve = static_cast<int>(10 * list.view.getAvgCharWidth());
    int widestLine = 0;
    for (const CloudListHitRect& record : cloudListHitRects)
        widestLine = std::max(widestLine, record.rightX + reserve);
    int header = 0;
    for (const RecordingSurface::Text& text : list.surface.texts)
        if (text.y > cloudListHitRects[3].topY)
            header = std::max(header, text.x + text.width);
    EXPECT_EQ(list.doc.getMaxWidth(), std::max(widestLine, header + 10));

    // The long note makes the last line by far the widest, so its right edge plus the reserve
    // alone decides the width.
    cloudCatalogEntries[3].note = std::string(300, 'x');
    draw();
    EXPECT_EQ(list.doc.getMaxWidth(), cloudListHitRects[3].rightX + reserve);
}

// On paper the list is not printed: only the notice, and the clicks keep the screen's lines.
TEST_F(CloudListDrawing, PrintingShowsOnlyTheNotice)
{
    // The screen drawing has to come first, so that there are hit records for the printed pass to
    // leave untouched.
    draw();
    const std::vector<CloudListHitRect> onScreen = cloudListHitRects;
    list.view.printing = true;
    draw();
    ASSERT_EQ(list.surface.texts.size(), 1U);
    EXPECT_EQ(list.surface.texts[0].text,
              "Die Ausgabe von Kalenderdaten-Datei-Listen der Zandrel-Cloud ist nur auf dem Bildschirm möglich!"_w1252);
    EXPECT_EQ(list.surface.texts[0].backColour, 0x5cffffU);
    EXPECT_EQ(cloudListHitRects.size(), onScreen.size());
    EXPECT_EQ(cloudListHitRects[3].topY, onScreen[3].topY);
}

}  // namespace
