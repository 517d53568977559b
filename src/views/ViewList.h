#pragma once

#include "platform/Surface.h"
#include "views/ViewBase.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The colours of the list's title band by the shown kinds: the kind colour (also of the bands
// under the header), the band, its text and its inner background.
struct TitleBandColours {
    gfx::Colour kind = 0;
    gfx::Colour band = 0;
    gfx::Colour text = 0;
    gfx::Colour inner = 0;
};
TitleBandColours getTitleBandColours();

// The controller of the event list: one line per event of the display period, or the result of
// a search, the last imported events or the cloud file list.
class ViewList : public ViewBase {
public:
    // Becomes currentCalViewController; keeps no scroll position yet.
    explicit ViewList(FwViewIfc& i_viewIfc);

    // The rows of the last pass with the title and the header, at least a little more than the
    // window's usable height.
    int calcContentHeight() override;
    int getContentWidth() const override { return baseScrollWidth; }
    int getEventTextX() const override { return getTextColumnX(); }
    // Switches between the whole year and the chosen interval and shows the list anew.
    void toggleListIntervalOrYear() override;
    // The list has no month calendar to tell today: it is drawn again.
    void syncMonthCalToday() override;
    // The title band with the list's heading in the colours of the shown kinds; i_mode 1 only
    // measures its height.
    void drawRowDecoration(PrintDC& io_cursor, gfx::Surface& io_surface, int i_mode) override;
    // Two bands in the kind colour under the list's header (the mark before today's rows); none
    // on paper.
    virtual void drawHeaderSeparators(gfx::Surface& io_surface);
    // The title of a group of a search result or of the last imported events, between two bands:
    // (1, 1) birthdays, (0, 0) appointments, (0, 1) series.
    virtual void buildListTitle(gfx::Surface& io_surface, int i_subKind, int i_kind);
    // The blocks under the search result and under the last imported events: what was searched or
    // shown and how much was found. Without i_draw the cursor only moves (the measuring pass).
    // None on paper.
    virtual void drawSearchSummary(PrintDC& io_cursor, bool i_draw);
    virtual void drawImportedKindsSummary(PrintDC& io_cursor, bool i_draw);
    // The notices of the special lists: how to get back, no visible imported event, and that the
    // imported events or the cloud file list are not printed.
    virtual void drawReturnToLastViewNotice();
    virtual void drawNoVisibleImportedNotice();
    virtual void drawImportedScreenOnlyNotice();
    virtual void drawCloudListScreenOnlyNotice();
    // The hints above the cloud file list and the six ways back to the calendar.
    // Returns the width the header needs from the document's left edge.
    virtual int drawCloudListHeader();
    int getIndentedTextX() const override { return 0; }
    // Built of the widths the last measuring found: two day numbers, the year, a short date and
    // room for the days to today (the relative-days text on the screen when it is shown, a digit
    // on paper, else two and a half digits).
    int getDateColumnWidth(const gfx::Surface& i_surface) const override;
    // A fortieth of the work area's width less its frame.
    int getTimeColumnWidth(const gfx::Surface& i_surface) const override;
    CDate getTopRowDate() const override { return nullDate; }
    int getRowYOfDate(const CDate& /*i_date*/) const override { return 0; }
    // The start date of the first shown event whose row covers y; the null date below the rows.
    CDate hitTestY(int i_y, bool& o_isExtraRow, bool& o_isHeadingRow) const override;
    // The content width, or the widest line with room for seven characters when that is wider.
    int getTotalWidth() const override;
    // The heights of the search result, of the last imported events and of the cloud file list.
    int getListHeightA() const override;
    int getListHeightB() const override;
    int getListHeightC() const override;
    // The list has no date rows to bring into view.
    void scrollDateIntoView(const CDate& /*i_date*/, bool /*i_refresh*/, bool /*i_select*/,
                            float /*i_screenFraction*/) override
    {
    }
    void centerDateRow(const CDate& /*i_date*/) override {}
    // Three pages down (i_steps > 0) or up, then waits out the month delay, so that a held key
    // pages at that pace.
    void scrollByPage(int i_steps) override;

    // Left, top, right and bottom margins of the list; none is set.
    virtual std::array<int, 4> getListMargins() const { return listMargins; }

    const std::string& getListTitleText() const { return listTitleText; }
    int getListTitleHeight() const { return listTitleHeight; }
    int getCloudHeaderLines() const { return cloudHeaderLines; }
    // The lines of the summary drawn last.
    const std::vector<std::string>& getSummaryLines() const { return summaryLines; }
    // The rows of the normal list as the last height query counted them.
    int getContentRowCount() const { return contentRowCount; }
    // What the drawing of the cloud file list found: the catalogue's entries, the lines drawn and
    // the catalogue's format (1 folders, 2 files).
    void setCloudListCounts(int i_entries, int i_lines, int i_format);

private:
    // The list's steps are computed in floating point and cut to whole pixels.
    static int truncated(double i_value) { return static_cast<int>(i_value); }
    // trunc(L / 2 + (L + 5) x 0.75) + 3L for the line height L.
    int measureTitleBand() const;
    // A summary starts 1.75 lines lower at the time column, opaque on the view's background.
    void startSummary(PrintDC& io_cursor);
    // The four lines about a very short term with many matches.
    void writeShortTermWarning(PrintDC& io_cursor);
    // The height queries store their result; it is the last computed content height.
    int storeHeight(int i_height) const;
    // The three special lists are asked for their heights only in the list category.
    void assertListCategory(int i_reportLine) const;

    std::array<int, 4> listMargins{-1, -1, -1, -1};
    int listTitleHeight = 0;
    int cloudHeaderLines = 0;
    int cloudCatalogEntries = 0;
    int cloudListLines = 0;
    int cloudCatalogFormat = 1;
    std::vector<std::string> summaryLines;
    mutable int contentHeight = 0;
    int contentRowCount = 0;
};
