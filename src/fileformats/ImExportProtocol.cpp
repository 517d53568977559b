/*
 * Builds the text protocol of an import or export and shows the report box that points to it.
 * reportWithProtocolFile drives the work: it puts the header before the dialog text, gets a free
 * path from writeImExportProtocolFile, writes the UTF-8 file and only then completes the box text,
 * which depends on whether the write succeeded. Until then protocolFilePlaceHolderStr, as set by
 * buildProtocolListNotice, stands in the text for the file name. Both directions share this code;
 * i_isExport decides which path is the source.
 */
#include "fileformats/ImExportProtocol.h"

#include "datetime/NowStamps.h"
#include "messages/OpenDialogCount.h"
#include "fileformats/EventFile.h"
#include "fileformats/ImportNotices.h"
#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/PathParts.h"
#include "foundation/TextFiles.h"
#include "foundation/TextSearch.h"
#include "store/CalendarFilePaths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// exists() returns false when the check itself fails, so such a name counts as free and the
// numbering loop that asks here ends.
bool isFreeName(const std::string& i_path)
{
    std::error_code ignored;
    return !std::filesystem::exists(toFsPath(i_path), ignored);
}

// The files a protocol tells of: the one read and the one written.
struct ProtocolPaths {
    // References, not copies: the strings must outlive the struct.
    const std::string& from;
    const std::string& to;
};

ProtocolPaths protocolPathsOf(const std::string& i_otherFilePath, bool i_isExport)
{
    return i_isExport ? ProtocolPaths{evDataFileFullPathStr, i_otherFilePath}
                      : ProtocolPaths{i_otherFilePath, evDataFileFullPathStr};
}

// "in die Datei "..." am DD.MM.YYYY um HH:MM:SS" and the lines before it.
std::string headerLines(const std::string& i_from, const std::string& i_to, bool i_isExport)
{
    const std::string now = getNowDateTimeSecStr();
    // Without a blank the whole stamp becomes the date and the time stays empty.
    const std::size_t blank = now.find(' ');
    const std::string date = now.substr(0, blank);
    const std::string time = blank == std::string::npos ? std::string() : now.substr(blank + 1);
    const std::string first = std::string(i_isExport ? "Protokoll zum Export der Datei \"" : "Protokoll zum Import der Datei \"") +
                              i_from + "\"";
    const std::string second = "in die Datei \"" + i_to + "\" am " + date + " um " + time;
    // The row is as long as the longer line: lengths of 60 and 75 give 75 dashes.
    const std::size_t dashes = std::max(first.size(), second.size());
    return first + "\n" + second + "\n" + std::string(dashes, '-') + "\n\n";
}

std::string unwrittenProtocolNotice()
{
    return std::string("Die vollständige Liste konnte nicht in eine Protokolldatei im Verzeichnis \""_w1252) +
           getImExportProtocolDir() + "\" geschrieben werden.\n";
}

}  // namespace

std::string writeImExportProtocolFile(const std::string& i_suffix, bool i_isExport)
{
    const std::string dir = getImExportProtocolDir();
    std::error_code error;
    // A folder that already exists is no error, so only a real failure returns the empty path.
    std::filesystem::create_directories(toFsPath(dir), error);
    if (error)
        return {};
    const std::string stem =
        dir + "/" + getNowFileStampStr() + (i_isExport ? "-exportProtocol" : "-importProtocol") + i_suffix;
    // With stem.txt and stem-2.txt present the result is stem-3.txt. The name is not reserved: it
    // counts as taken only once the caller has written the file.
    std::string path = stem + ".txt";
    // Two reports within one second keep both protocols: the later one must not replace the earlier.
    for (int number = 2; !isFreeName(path); ++number)
        path = stem + "-" + std::to_string(number) + ".txt";
    return path;
}

void buildImExportProtocolText(std::string& o_text, const std::string& i_otherFilePath, bool i_isExport)
{
    const ProtocolPaths files = protocolPathsOf(i_otherFilePath, i_isExport);
    // Replaces what o_text held, so the header has to come before any text is appended.
    o_text = headerLines(files.from, files.to, i_isExport);
}

void reportWithProtocolFile(const std::string& i_title, const std::string& i_dialogText,
                            const std::string& i_leaveOut, int i_count, bool i_withHeader,
                            const std::string& i_otherFilePath, bool i_isExport, const std::string& i_toReplace,
                            const std::string& i_replacement)
{
    std::string protocol;
    protocol.reserve(4096);
    if (i_withHeader)
        buildImExportProtocolText(protocol, i_otherFilePath, i_isExport);
    protocol += i_dialogText;
    // Changes the protocol only; the box text starts again from the full i_dialogText below.
    if (!i_leaveOut.empty())
        replaceFirstOccurrence(protocol, i_leaveOut, "");
    if (!i_toReplace.empty())
        replaceFirstOccurrence(protocol, i_toReplace, i_replacement);

    const std::string path = writeImExportProtocolFile("", i_isExport);
    // A text file for the user on Linux: UTF-8 with line feeds, as editors and terminals read it;
    // the events' texts as the screen shows them, the paths of the header with their own characters.
    const ProtocolPaths files = protocolPathsOf(i_otherFilePath, i_isExport);
    const std::string utf8 = i_withHeader ? textNamingPathsToUtf8(protocol, {files.from, files.to})
                                          : textNamingPathsToUtf8(protocol, {});
    // An empty path means the folder could not be made: no write is tried and the protocol counts
    // as unwritten.
    const bool isWritten = !path.empty() && writeStrToFile(path, utf8, true);
    std::string text = i_dialogText;
    // An unwritten protocol is said so, never named as if it held the list.
    if (isWritten) {
        replaceFirstOccurrence(text, protocolFilePlaceHolderStr, getFileNamePart(path));
    } else if (i_leaveOut.empty() || !replaceFirstOccurrence(text, i_leaveOut, unwrittenProtocolNotice())) {
        // Reached when there is no i_leaveOut or the text does not hold it: the placeholder is
        // blanked, so that the box names no file, and the notice goes to the end.
        replaceFirstOccurrence(text, protocolFilePlaceHolderStr, "");
        text += "\n" + unwrittenProtocolNotice();
    }
    // The box grows by 55 per listed notice up to the limit: 3 notices, if the limit allows them,
    // give 425 + 165 = 590. A negative count is treated as 0.
    const int listed = std::min(i_count, importNoticeListLimit);
    raiseOpenDialogCount();
    showMsgBoxDialog(i_title, text, 875, 425 + 55 * std::max(listed, 0), false, false, NORMAL_MBKIND);
    lowerOpenDialogCount();
}

std::string buildProtocolListNotice(int i_count, int i_listLimit)
{
    const std::string dir = getImExportProtocolDir();
    const std::string file = "\"" + std::string(protocolFilePlaceHolderStr) + "\"";
    if (i_count > i_listLimit)
        return std::string("Es folgen weitere Events, die hier nicht mehr aufgezählt werden können, aber "
                           "vollständig\nin der Protokolldatei "_w1252) +
               file + " im Verzeichnis \"" + dir + std::string("\" aufgezählt sind.\n"_w1252);
    // A folder path of up to 80 bytes starts a new line together with its lead-in; from 81 on, the
    // lead-in stays on the file name's line.
    const std::string separator = dir.size() > 80 ? " im Verzeichnis " : "\nim Verzeichnis ";
    return "Die Liste oben wurde gespeichert in der Datei " + file + separator + "\"" + dir + "\".\n";
}
