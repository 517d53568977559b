#pragma once

#include "datetime/CDate.h"
#include "datetime/QorTime.h"
#include "views/FwViewIfc.h"

#include <optional>
#include <string>
#include <string_view>

class DocBase;
class FontHandler;
class ViewBase;
namespace gfx {
class Surface;
}

// The page of a print job as the printer gives it: resolution, margins and paper. The effective
// margins are the set ones, or the printer's unprintable offset where that is larger.
struct PrintPageGeometry {
    int pxPerInchX = 0;
    int pxPerInchY = 0;
    float marginTop = 0.0f;  // cm, like the other Cm fields
    float marginLeft = 0.0f;
    float marginRight = 0.0f;
    float marginBottom = 0.0f;
    float effTop = 0.0f;
    float effLeft = 0.0f;
    float effRight = 0.0f;
    float effBottom = 0.0f;
    float paperWidthCm = 0.0f;
    float paperHeightCm = 0.0f;
    int paperWidthPx = 0;
    int paperHeightPx = 0;
    float offsetXCm = 0.0f;
    float offsetYCm = 0.0f;
    float printableWidthCm = 0.0f;
    float printableHeightCm = 0.0f;
    int printableWidthPx = 0;
    int printableHeightPx = 0;
};

// What a printer tells of its page, in its own pixels and millimetres.
struct PrinterCaps {
    int pxPerInchX = 0;
    int pxPerInchY = 0;
    int paperWidthPx = 0;
    int paperHeightPx = 0;
    // Where the printable area starts on the paper.
    int offsetXPx = 0;
    int offsetYPx = 0;
    float printableWidthMm = 0.0f;
    float printableHeightMm = 0.0f;
};

// The page a printer gives, with the margins of the settings.
PrintPageGeometry computePageGeometry(const PrinterCaps& i_caps);

// The page's top and left margin in device pixels.
struct MarginOffsets {
    int top = 0;
    int left = 0;
};

// The printing component of a view controller: it prints the shown view with the shared display
// font, framed by the page's margins, header and footer, on one page. A job runs: the range
// question (askPrintRange), the option hints (showPrintOptionHint), preparePrintJob, the page
// (beginPage, then the controller's paint on the printer), endPrinting; 207 ms later timer 4
// (onRestoreAfterPrintTimer) refreshes the view once more.
class ViewPrint {
public:
    explicit ViewPrint(ViewBase& i_owner);
    virtual ~ViewPrint() = default;
    ViewPrint(const ViewPrint&) = delete;
    ViewPrint& operator=(const ViewPrint&) = delete;

    ViewBase& getOwner() const { return owner; }
    FontHandler* getFontHandler() const { return fontHandler; }
    void setFontHandler(FontHandler* i_fontHandler) { fontHandler = i_fontHandler; }
    // The paper's width in the printer's pixels, as the last printed page found it.
    int getPaperWidthPx() const { return pageGeometry.paperWidthPx; }
    // The x of the page's right frame line, where the blank right margin begins, in the page's
    // device pixels from the printable area's left edge.
    int getRightFrameX() const;
    // The y where the blank bottom margin begins, in the page's device pixels from the printable
    // area's top; the paper's height without a bottom margin.
    int getBottomFrameY() const;
    void setPaperWidthPx(int i_width) { pageGeometry.paperWidthPx = i_width; }
    // The printing asks the next paint pass to lay the document out again; that pass clears it.
    bool isRelayoutRequested() const { return relayoutRequested; }
    void setRelayoutRequested(bool i_requested) { relayoutRequested = i_requested; }

    // --- the print job (ViewPrintJob.cpp) -----------------------------------------------------------
    // The print settings dialog titled i_caption, unless this job has its answer already (then
    // false without asking).
    virtual bool askPrintRange(const std::string& i_caption);
    // Puts back the printed period that a change for the current printout only replaced, with
    // the date texts of the settings.
    virtual void restorePrintRange();
    // The print settings dialog, from the selection with two or more selected events; a cancel
    // refreshes the view. True when confirmed.
    bool runPrintCustomDialog(const std::string& i_caption);
    // The preview's question; when confirmed the hints follow and the preview starts.
    void askRangeForPreview();
    // Saves the two options the hints may change, warns about a misleading combination (once a
    // road: a printout from the preview keeps the preview's answers), shows the printed period
    // and marks the printing.
    void showPrintOptionHint();
    // The colour choice, the printed period and the holidays of its year; always true.
    bool preparePrintJob();
    // The page set-up and the print scale before the page is painted: the font is scaled.
    void beginPage(const PrinterCaps& i_caps);
    // Everything back after a job, printed, cancelled or a closed preview; starts timer 4.
    void endPrinting(bool i_force);
    // The view after a printout: search mark and selection gone, rebuilt and repainted.
    void refreshViewAfterPrint();
    // Timer 4: stops itself, then refreshes the view unless a preview's range is pending.
    void onRestoreAfterPrintTimer();

    bool isPreviewRangeAsked() const { return previewRangeAsked; }
    void setPreviewRangeAsked(bool i_asked) { previewRangeAsked = i_asked; }
    bool isRangeAnswered() const { return rangeAnswer; }
    bool hasJobEnded() const { return jobEnded; }
    // The print settings dialog changed the range for this printout only.
    void setRestoreRangeAfterJob(bool i_restore) { restoreRangeAfterJob = i_restore; }

    // --- what a document draws on a printed page ---------------------------------------------------
    // While a print job runs the top and left margin, which become the cursor's origin; else 0.
    MarginOffsets getMarginOffsets();
    // Records the moment of printing and, unless i_kind is 1, moves the cursor below the header.
    void drawPageHeader(gfx::Surface& io_dc, int i_kind);
    // The notes of the page's first i_count footnote marks, numbered, one line each, from i_x.
    void drawNoteFootnotes(gfx::Surface& io_dc, int i_x, int i_count);
    // The closing line with the moment of printing and the program's name and version, from i_x.
    void drawPageFooter(gfx::Surface& io_dc, int i_x);
    // Blanks the right and bottom margins; returns the rest of the paper in device pixels, empty
    // outside a print job.
    ViewRect blankOutsideMargins(gfx::Surface& io_dc);
    // The vertical frame lines of the printed rows from a line below i_top down to i_bottom: at
    // i_left with i_drawLeftLine, and always just left of i_rightEdge.
    void drawRowSeparatorLines(gfx::Surface& io_dc, int i_top, int i_left, int i_bottom, bool i_drawLeftLine,
                               int i_rightEdge);

    // The width and height the calendar may fill on the page: across, from the left margin to the
    // right frame line.
    int getContentWidth() const;
    int getContentHeight() const { return pageGeometry.printableHeightPx; }

    // Filled before each printed page.
    PrintPageGeometry pageGeometry;
    // Where the header text starts; 0 at the left edge.
    int headerX = 0;
    CDate printDate;
    QorTime printTime;

private:
    // The title line with the time stamp of a printed page; i_sizeLimit and i_yearDigits as the
    // header chose them.
    void printHeaderTitle(gfx::Surface& io_dc, int i_sizeLimit, int i_yearDigits);
    // The beginning of i_text that fits between the cursor and the right frame on a printed page.
    std::string_view cutToRightFrame(const gfx::Surface& i_dc, std::string_view i_text) const;
    // The holiday table follows the display period's start year.
    void syncHolidayYear() const;
    // The screen's paints show what it shows now until the road's page is painted.
    void keepScreenPicture() const;
    // The hints on the options for one printout: bars off on a compressed print, and whether
    // the end dates are appended.
    void askOptionHints();

    ViewBase& owner;
    FontHandler* fontHandler = nullptr;
    bool relayoutRequested = false;
    bool jobEnded = false;
    // The dialog's answer for the job in progress; while set the range is not asked again.
    bool rangeAnswer = false;
    bool restoreRangeAfterJob = false;
    bool previewRangeAsked = false;
    // The options the hints may change for one job, as they were before it; empty on a road
    // that did not run the hints, which then gives nothing back.
    struct SavedPrintOptions {
        bool showSpanDurations = false;
        bool appendEndDateText = false;
    };
    std::optional<SavedPrintOptions> savedOptions;
};

// The printed period changed for one printout is put back when the print settings dialog next
// opens.
extern bool restorePrintRangeOnNextDialog;
