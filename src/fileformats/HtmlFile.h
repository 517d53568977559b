#pragma once

#include "fileformats/EventFile.h"
#include "fileformats/EventHtml.h"
#include "fileformats/HtmlPageLook.h"

#include <memory>
#include <string>

// The HTML export: one page in Windows-1252 with its own style sheet, a heading and a table that
// shows the events as the calendar (a row per day) or as the list (a row per event), as the main
// window shows them. The table's rows come from the body writer chosen by the active view.
class HtmlFile : public EventFile {
public:
    // Always for writing; i_look gives the colours, the font and the version label of the page.
    HtmlFile(const std::string& i_path, HtmlPageLook i_look);

    void initFormat() override;
    std::optional<EventRecords> readAndCountAllEventLines(int&, int&, int) override;
    void readAndCountRawLines(std::vector<std::string_view>& o_lines, bool i_force) override;
    int getNumHeaderLines() const override { return 0; }
    // Head, style sheet, heading and the table's start.
    void writeHeader(int i_numEvents, bool i_withWeekday) override;
    void setPeriod(const CDate& i_first, const CDate& i_last) override;
    bool writeEvent(const Event& i_event) override;
    bool beginDayBlock(const Event& i_event) override;
    void writeExtraLine() override {}
    void writeEmptyLine() override {}
    void writeDayBlock(const CDate& i_lastWritten) override;
    // The table's end and the page's end.
    void writeTrailer(int i_numEvents) override;
    void endDayBlock() override;
    int getNumRawLines() const override { return numEventLines; }
    std::string getFormatName() const override { return "TEXT"; }
    bool isDataLine(std::string_view) const override { return true; }

    int formatId = 0;

private:
    void writeStyleSheet(std::ostream& o_stream) const;
    void writeHeadingLines(std::ostream& o_stream) const;
    // The period of the title ("-" between the dates) and of the heading (" - ").
    std::string buildPeriodText(const std::string& i_dash) const;

    HtmlPageLook look;
    std::unique_ptr<EventHtml> body;
};
