/*
 * Turns one snapshot of program facts into the diagnostic report, which is either drawn on a
 * surface or collected as text for a file. produce fixes the order of the sections and hands a
 * running y position through the helpers, which return or advance it to the row below their
 * output. Apart from the title block and one blank line, the output goes through
 * writeReportHeading, where outputMode decides between drawing and collecting. Line height and
 * line count are globals that outlive a single report.
 */
#include "app/SysInfo.h"

#include "datetime/CDate.h"
#include "datetime/ClockReadings.h"
#include "foundation/AtomicFileWrite.h"
#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/PathParts.h"
#include "foundation/SystemErrorText.h"
#include "foundation/TextFiles.h"
#include "foundation/Utf8Conv.h"
#include "foundation/textstore/StringMgr.h"
#include "platform/Surface.h"
#include "settings/ProgNameTexts.h"
#include "settings/SettingsAtStart.h"
#include "views/PaintPassState.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"


// Keeps the height set by the last report; 20 applies until a view has supplied its own.
int sysInfoLineHeight = 20;
int reportLineCount = 0;

namespace {

constexpr int fileOutputMode = 1;
constexpr int drawOutputMode = 0;
constexpr int textX = 15;
constexpr gfx::Colour yellow = 0x00FFFF;
constexpr const char* asterisks = "*****************";

const char* text(int i_number)
{
    return theStringMgr().getStr(i_number);
}

std::string reportFilePath()
{
    return getDirPart(settingsFilePathStr) + "/" + text(522);
}

}  // namespace

// Moves io_y on by one row itself, unlike writeReportHeading, which leaves that to its caller.
void SysInfo::writeReportLine(gfx::Surface* io_dc, int& io_y, const std::string& i_label, const std::string& i_value)
{
    writeReportHeading(io_dc, io_y, i_label + " = " + i_value);
    io_y += sysInfoLineHeight;
}

// In file mode the position has no effect, so rows skipped by advancing y appear as gaps in the
// drawing but not in the file. In draw mode without a surface nothing is written.
void SysInfo::writeReportHeading(gfx::Surface* io_dc, int i_y, const std::string& i_text)
{
    if (outputMode == drawOutputMode && io_dc != nullptr)
        io_dc->textOut(textX, i_y, i_text);
    else if (outputMode == fileOutputMode)
        fileText += i_text + "\n";
}

// Returns the y below the last line; an empty list gives back i_y unchanged.
int SysInfo::writeLines(gfx::Surface* io_dc, int i_y, const std::vector<std::string>& i_lines)
{
    for (const std::string& line : i_lines) {
        writeReportHeading(io_dc, i_y, line);
        i_y += sysInfoLineHeight;
    }
    return i_y;
}

int SysInfo::showPathAndRegistryInfo(gfx::Surface* io_dc, int i_y)
{
    // A skipped row precedes each of the three sections. An entry without a value is a heading and
    // is written without the equals sign.
    for (const std::vector<SysInfoLine>* section : {&facts.pathLines, &facts.registryLines, &facts.systemLines}) {
        i_y += sysInfoLineHeight;
        for (const SysInfoLine& line : *section) {
            if (line.hasValue) {
                writeReportLine(io_dc, i_y, line.label, line.value);
            } else {
                writeReportHeading(io_dc, i_y, line.label);
                i_y += sysInfoLineHeight;
            }
        }
    }
    return i_y;
}

int SysInfo::showTimingInfo(gfx::Surface* io_dc, int i_y)
{
    return writeLines(io_dc, i_y, facts.timingLines);
}

int SysInfo::showJsonProgInfo(gfx::Surface* io_dc, int i_y)
{
    return writeLines(io_dc, i_y, facts.jsonLines);
}

int SysInfo::showTimeZoneComparison(gfx::Surface* io_dc, int i_y)
{
    i_y = writeLines(io_dc, i_y, facts.localZoneLines) + sysInfoLineHeight;
    i_y = writeLines(io_dc, i_y, facts.homeZoneLines) + sysInfoLineHeight;
    writeReportHeading(io_dc, i_y, std::string("areBothZonesSame: ") + (facts.areBothZonesSame ? "true" : "false"));
    return i_y + sysInfoLineHeight;
}

void SysInfo::drawTitleBlock(gfx::Surface& io_dc, int& io_y)
{
    // The surface keeps its colours between calls, so they are saved here and restored before the
    // note, which is again drawn in the normal ones.
    const gfx::Colour textColour = io_dc.getTextColour();
    const gfx::Colour backColour = io_dc.getBackgroundColour();
    io_dc.setTextColour(gfx::blackColour);
    io_dc.setBackgroundColour(yellow);
    io_dc.textOut(textX, io_y, asterisks);
    io_dc.textOut(textX, io_y + sysInfoLineHeight, text(523));
    io_dc.textOut(textX, io_y + 2 * sysInfoLineHeight, asterisks);
    io_dc.setTextColour(textColour);
    io_dc.setBackgroundColour(backColour);
    // The note stands one and a quarter rows below the lower asterisks. With io_y and the line
    // height both 20, those are at 60, the note at 85, and the report goes on at 125.
    const int noteY = io_y + 2 * sysInfoLineHeight + sysInfoLineHeight * 5 / 4;
    io_dc.textOut(textX, noteY, text(524));
    io_y = noteY + 2 * sysInfoLineHeight;
}

void SysInfo::produce(gfx::Surface* io_dc, const std::string& i_dateLine, int i_viewLineHeight)
{
    int y = sysInfoLineHeight;
    if (outputMode == fileOutputMode) {
        writeReportHeading(io_dc, y, text(525));
        fileText += "\n";
    } else if (io_dc != nullptr) {
        drawTitleBlock(*io_dc, y);
    }
    writeReportHeading(io_dc, y, text(526) + facts.programName + " " + facts.programVersion);
    y += sysInfoLineHeight;
    writeReportHeading(io_dc, y, std::string(text(527)) + text(332));
    y += sysInfoLineHeight;
    if (outputMode == fileOutputMode) {
        writeReportHeading(io_dc, y, text(528) + i_dateLine);
        y += sysInfoLineHeight;
    }
    y = writeLines(io_dc, y, {text(529) + std::string("1"), text(530) + std::string("1")}) + sysInfoLineHeight;
    y = writeLines(io_dc, y,
                   {text(374), text(375) + std::to_string(facts.numNormEvents + facts.numSeriesEvents),
                    text(376) + std::to_string(facts.numNormEvents), text(377) + std::to_string(facts.numSeriesEvents),
                    text(378)});
    // From here on the view's height applies, while the rows above were still placed with the
    // former one. The y reached so far is not converted, and 0 keeps the present height.
    if (i_viewLineHeight > 0)
        sysInfoLineHeight = i_viewLineHeight;
    y = showPathAndRegistryInfo(io_dc, y) + sysInfoLineHeight;
    // A heading does not move y, so the row is added in the call that follows; the same holds for
    // the start count two lines further down.
    writeReportHeading(io_dc, y, text(380));
    y = showTimingInfo(io_dc, y + sysInfoLineHeight);
    writeReportHeading(io_dc, y, text(379) + std::to_string(facts.progStartCount));
    y = showJsonProgInfo(io_dc, y + sysInfoLineHeight);
    // Converts the height reached, plus three rows, back into a number of rows, rounded down: y
    // 810 at line height 20 gives 870 / 20 = 43. It has to be computed before the next line prints
    // it.
    reportLineCount = (y + 3 * sysInfoLineHeight) / sysInfoLineHeight;
    writeReportHeading(io_dc, y, text(381) + std::to_string(reportLineCount));
    y += 3 * sysInfoLineHeight;
    showTimeZoneComparison(io_dc, y);
}

std::string SysInfo::buildReportFileText(const std::string& i_dateLine, int i_viewLineHeight)
{
    outputMode = fileOutputMode;
    // Emptied first, so that a second call on the same object does not append to the earlier
    // report. The line ends become CR LF in one go at the end, as the text is collected with plain
    // newlines.
    fileText.clear();
    produce(nullptr, i_dateLine, i_viewLineHeight);
    return withCrLfLineEnds(fileText);
}

void SysInfo::writeCompleteSysInfoReport(gfx::Surface* io_dc, int i_mode, const std::string& i_path,
                                         int i_viewLineHeight)
{
    if (i_mode == drawOutputMode) {
        outputMode = drawOutputMode;
        // The date line stays empty because produce writes it in file mode only.
        produce(io_dc, "", i_viewLineHeight);
        return;
    }
    if (i_mode != fileOutputMode || i_path.empty())
        return;
    CDate today;
    today.setToday();
    const std::string bytes = buildReportFileText(today.getDateStr(4) + ", " + getCurrTimeStr(), i_viewLineHeight);
    std::error_code error;
    // A report that could not be written is told as such, never as written.
    if (!writeFileAtomically(toFsPath(i_path), bytes, error)) {
        showMsgBoxDialog(applicationNameStr,
                         "Die Diagnosedatei\n" + i_path +
                             "\nkonnte nicht geschrieben werden. Als Ursache wurde vom System zurückgegeben:\n\n\""_w1252.data() +
                             systemErrorText(error) + "\"",
                         650, 433, true, true, NORMAL_MBKIND);
        return;
    }
    showMsgBoxDialog(text(825), text(826) + i_path, 650, 433, true, true, NORMAL_MBKIND);
}

void SysInfo::onCmdWriteSysInfoFile()
{
    const std::string path = reportFilePath();
    if (showMsgBoxDialog(applicationNameStr, text(823) + path + "\n\n" + text(824), 600, 400, true, true,
                         NORMAL_MBKIND) != IDYES_MBRESULT)
        return;
    // Without a view the height is 0, which makes produce keep the present one.
    const int lineHeight = activeViewController != nullptr ? activeViewController->getLineHeight() : 0;
    // The snapshot is taken after the user has agreed, so it holds the values at the time of
    // writing and not those from before the question.
    SysInfo(takeSysInfoSnapshot()).writeCompleteSysInfoReport(nullptr, fileOutputMode, path, lineHeight);
}

void installSysInfoReport()
{
    // Every paint gathers the values anew, its timing line too: the report shows the present state.
    writeCompleteSysInfoReport.install([](int i_mode, gfx::Surface& io_surface) {
        // The path passed below is empty, so mode 1 would write no file from here.
        const int lineHeight = activeViewController != nullptr ? activeViewController->getLineHeight() : 0;
        SysInfo(takeSysInfoSnapshot()).writeCompleteSysInfoReport(&io_surface, i_mode, "", lineHeight);
        // Copied after the drawing, because produce computes the count on the way.
        sysInfoLineCount = reportLineCount;
    });
}
