/*
 * Supplies the names, endings and filter entries an export's file dialog works with, and completes
 * the path chosen there. exportFileFilterText joins label and pattern pairs into one string, which
 * parseFileFilterText can split into entries again. exportTypeExtension gives the ending both for
 * a proposed name and for a path chosen without one.
 */
#include "fileformats/ExportFileTypes.h"

#include "fileformats/ExportState.h"
#include "foundation/MessageBoxes.h"
#include "foundation/PathParts.h"
#include "foundation/textstore/StringMgr.h"

namespace {

// The entries stand in the order of the EventExportType_t values, with HTML last, so leaving HTML
// out shifts no other entry. The closing "|" lets htmlFilter be appended directly.
constexpr std::string_view filtersWithoutHtml =
    "Daten- und Formatfelder im Zandrel-Format (*.qzv)|*.qzv|Nur Datenfelder im CSV-Format (*.csv)|*.csv|"
    "Nur Datenfelder in Klartext (*.txt)|*.txt|Nur Datenfelder im iCal-Format (*.ics)|*.ics|";
constexpr std::string_view htmlFilter = "Daten- und Formatfelder im HTML-Format (*.htm;*.html)|*.htm;*.html|";

}  // namespace

std::string exportTypeExtension(int i_type)
{
    switch (i_type) {
    case QZV_EXPTYPE: return "qzv";
    case CSV_EXPTYPE: return "csv";
    case TXT_EXPTYPE: return "txt";
    case HTML_EXPTYPE: return "htm";
    default: return "ics";
    }
}

std::string proposeExportFileName(const std::string& i_lastName, int i_type)
{
    if (i_lastName.empty())
        return {};
    // Without a dot, rfind gives npos and substr takes the whole name. Only the last ending is
    // replaced: "plan.v2.txt" becomes "plan.v2.csv" for CSV.
    const std::size_t dot = i_lastName.rfind('.');
    const std::string extension = i_type == HTML_EXPTYPE ? "html" : exportTypeExtension(i_type);
    return i_lastName.substr(0, dot) + "." + extension;
}

std::string exportFileFilterText(int i_trigger)
{
    std::string filter(filtersWithoutHtml);
    if (i_trigger != ALL_EVTS_EXPTRG)
        filter += htmlFilter;
    return filter;
}

std::vector<platform::FileFilter> parseFileFilterText(const std::string& i_filter)
{
    std::vector<platform::FileFilter> filters;
    std::size_t pos = 0;
    // Each round takes one label and one pattern. The closing "|" leaves pos at the text's size,
    // which ends the loop; a label without a "|" behind it is dropped, while a last pattern
    // without one runs to the end.
    while (pos < i_filter.size()) {
        const std::size_t labelEnd = i_filter.find('|', pos);
        if (labelEnd == std::string::npos)
            break;
        std::size_t patternEnd = i_filter.find('|', labelEnd + 1);
        if (patternEnd == std::string::npos)
            patternEnd = i_filter.size();
        filters.push_back({i_filter.substr(pos, labelEnd - pos), i_filter.substr(labelEnd + 1, patternEnd - labelEnd - 1)});
        pos = patternEnd + 1;
    }
    return filters;
}

std::string withExportExtension(const std::string& i_path, int i_type)
{
    // Looks at the file name alone, so a dot in a folder name does not count as an extension. A
    // dot anywhere in the name is enough: "plan.v2" stays as it is.
    if (getFileNamePart(i_path).find('.') != std::string::npos)
        return i_path;
    showPlainMsgBox(theStringMgr().getStr(programNameTextNum), "No file extension supplied!");
    // The chosen type's own ending: behind an iCal, HTML or calendar file ".txt" would hide what it holds.
    return i_path + "." + exportTypeExtension(i_type);
}
