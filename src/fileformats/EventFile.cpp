/*
 * Holds what the event file readers and writers have in common. A file opened for reading is
 * loaded into memory at once and handed out as bytes; one opened for writing gathers its text in a
 * buffer that reaches the disk in closeFile. Options and format defaults are kept in the object
 * for the derived formats to use. Beside the class stand helpers that shorten overlong event
 * texts, report how many were shortened and count the events read; the report also resets the
 * global counters of shortened texts.
 */
#include "fileformats/EventFile.h"

#include "event/Event.h"
#include "fileformats/DataFileError.h"
#include "foundation/CheckedFileWrite.h"
#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/PathParts.h"
#include "foundation/SystemErrorText.h"
#include "foundation/TextEdit.h"
#include "foundation/TextEscape.h"
#include "foundation/UsrError.h"
#include "foundation/Utf8Conv.h"
#include "foundation/textstore/StringMgr.h"
#include "platform/ScreenInfo.h"

#include <optional>
#include <utility>

// Replaced each time an EventFile is constructed, from the screen height at that moment.
int importNoticeListLimit = 3;
int numJsonEventsTextLimited = 0;
int numIcalEventsTextLimited = 0;

namespace {

constexpr int textLimitNoticeTextNum = 227;
constexpr int tooManyLines1TextNum = 782;
constexpr int tooManyLines2TextNum = 783;

// The first step the height reaches decides: 1200 pixels give 6, 1199 give 4, and anything below
// 1080 gives 3.
int noticeListLimitForScreenHeight(int i_heightPx)
{
    if (i_heightPx >= 1400)
        return 8;
    if (i_heightPx >= 1200)
        return 6;
    if (i_heightPx >= 1080)
        return 4;
    return 3;
}

}  // namespace

EventFile::EventFile()
{
    importNoticeListLimit = noticeListLimitForScreenHeight(platform::screenInfo().read().heightPx);
}

const std::string& textLimitNotice()
{
    // Fetched on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::string notice = theStringMgr().getStr(textLimitNoticeTextNum);
    return notice;
}

// Puts nothing on disk: text still in the buffer is dropped unless closeFile was called before.
EventFile::~EventFile() = default;

void EventFile::initialOpen(const std::string& i_path, int i_direction, bool i_reportFailure)
{
    initialOpen(toFsPath(i_path), i_direction, i_reportFailure);
}

void EventFile::initialOpen(const std::filesystem::path& i_file, int i_direction, bool i_reportFailure)
{
    // A second open is refused before any member changes, so the file already open keeps its path,
    // direction and buffer.
    if (isOpen) {
        showPlainMsgBox(theStringMgr().getStr(programNameTextNum),
                        "EventFile::initialOpen(): File " + fromFsPath(i_file) + " is already open!");
        return;
    }
    filePath = i_file;
    fileName = fromFsPath(i_file);
    direction = i_direction;
    doReportFailure = i_reportFailure;
    if (i_direction == IN_FDIR) {
        // The whole file is read here. On failure openError keeps the reason, which
        // showOpenFailure needs, and hasOpenFailed tells the caller, since the method returns
        // nothing.
        readBytes = readWholeFile(filePath, openError, readIdentity);
        if (!readBytes) {
            if (i_reportFailure)
                showOpenFailure("Lesen");
            isOpen = false;
            hasOpenFailed = true;
            return;
        }
        isOpen = true;
    } else if (i_direction == OUT_FDIR) {
        // Written on closeFile; whether the disk takes it shows there.
        writeBuffer.str({});
        // str() replaces just the text; clear() takes back error flags left from earlier use, with
        // which the stream would ignore further output.
        writeBuffer.clear();
        isOpen = true;
    }
}

void EventFile::showOpenFailure(const std::string& i_directionWord) const
{
    // Written, the file is an export; read, it is a file to import, which the user can copy and
    // open elsewhere as a calendar.
    showFileOpenFailure(fileName, i_directionWord, openError, "",
                        direction == OUT_FDIR ? WrittenFile::exportFile : WrittenFile::calendar);
}

void showFileOpenFailure(const std::string& i_path, std::string_view i_directionWord, const std::error_code& i_error,
                         const std::string& i_more, WrittenFile i_file)
{
    // i_directionWord completes the German sentence, as in "nicht zum Lesen geöffnet werden".
    // i_more goes between the system's reason and the list of causes, so it has to bring its own
    // line breaks.
    std::string text = "Die Datei \"" + i_path + "\" konnte nicht zum " + std::string(i_directionWord);
    text += " geöffnet werden! "_w1252;
    text += "Als Ursache wurde vom System zurückgegeben:\n\n"_w1252;
    text += "\"" + systemErrorText(i_error) + "\"\n\n" + i_more + buildFileWriteFailureCausesText(i_file);
    showMsgBoxDialog("Schreiben in Datei nicht möglich"_w1252, text, 750, 560, true, true, NORMAL_MBKIND);
}

void EventFile::setFileOptions(int i_trigger, int i_exportType, int i_seriesWriteMode, bool i_flag1, bool i_flag2)
{
    exportTrigger = i_trigger;
    exportType = i_exportType;
    seriesWriteMode = i_seriesWriteMode;
    exportFlag1 = i_flag1;
    exportFlag2 = i_flag2;
}

bool EventFile::closeFile()
{
    // A file that is not open counts as closed well. As isOpen is cleared before the write, a
    // second call after a failed write returns true without trying again; the first result is the
    // one that counts.
    if (!isOpen)
        return true;
    isOpen = false;
    if (direction != OUT_FDIR)
        return true;
    // Must live until the write is done, because bytes is just a view of it. The buffer holds
    // Windows-1252 text, which goes out unchanged when the format does not write UTF-8.
    const std::string utf8 = writesUtf8() ? cp1252ToUtf8Plain(writeBuffer.view()) : std::string();
    const std::string_view bytes = writesUtf8() ? std::string_view(utf8) : writeBuffer.view();
    if (writeFileChecked(filePath, bytes, openError, bytesWriter))
        return true;
    if (doReportFailure)
        showOpenFailure("Schreiben");
    return false;
}

std::ostream& EventFile::getStream()
{
    return writeBuffer;
}

void EventFile::resetReadCounts()
{
    // -1 stands for not counted yet; filterRawLines does nothing while numEventLines is 0 or less.
    numEventLines = -1;
    numAllLines = -1;
    numDataLines = -1;
    tooManyLinesText1 = theStringMgr().getStr(tooManyLines1TextNum);
    tooManyLinesText2 = theStringMgr().getStr(tooManyLines2TextNum);
}

void EventFile::initExportFormat(char i_separator)
{
    // Defaults for a format; a later setFileOptions replaces the flag and the series mode, but not
    // the separator.
    fieldSeparator = i_separator;
    resetReadCounts();
    exportFlag1 = true;
    seriesWriteMode = 1;
}

void EventFile::throwTooManyLines() const
{
    throw TooManyLinesError(tooManyLinesText1, fileName, tooManyLinesText2);
}

std::string_view EventFile::getReadBytes()
{
    // Reads again when the bytes were released or never loaded. A failed read gives empty bytes,
    // which are then kept. The returned view ends with releaseReadBytes.
    if (!readBytes) {
        std::error_code ignored;
        readBytes = readWholeFile(filePath, ignored).value_or(FileBytes());
    }
    return *readBytes;
}

std::optional<RawBytesDigest> EventFile::digestOfReadBytes() const
{
    // No bytes in memory gives no digest, which differs from the digest of an empty file.
    if (!readBytes)
        return std::nullopt;
    return rawBytesDigestOf(*readBytes);
}

void EventFile::releaseReadBytes()
{
    readBytes.reset();
}

void EventFile::setRangeStartDate(const CDate& i_date)
{
    rangeStartDate = i_date;
}

void EventFile::setRangeEndDate(const CDate& i_date)
{
    rangeEndDate = i_date;
}

void EventFile::filterRawLines(const std::vector<std::string>& i_lines, std::vector<std::string>& o_data,
                               int i_count)
{
    if (numEventLines <= 0 || i_count <= 0)
        return;
    if (i_count > maxEventFileLines)
        throwTooManyLines();
    // Grows the target but never shrinks it, so entries beyond i_count stay.
    if (o_data.size() < static_cast<std::size_t>(i_count))
        o_data.resize(static_cast<std::size_t>(i_count));
    for (int i = 0; i < i_count && static_cast<std::size_t>(i) < i_lines.size(); ++i) {
        if (isDataLine(i_lines[static_cast<std::size_t>(i)]))
            o_data[static_cast<std::size_t>(i)] = i_lines[static_cast<std::size_t>(i)];
    }
}

bool limitEventTextLength(std::string& io_text, int i_maxLen, std::string_view i_notice)
{
    // The notice counts towards the limit: with a limit of 100 and a notice of 20, a text of 101
    // is cut to 80 before the notice is added. A notice that fills the whole limit leaves the text
    // alone.
    const int keptLen = i_maxLen - static_cast<int>(i_notice.size());
    // Unescaping only makes a text shorter: one within the limit as it stands needs no look.
    if (keptLen <= 0 || io_text.size() <= static_cast<std::size_t>(i_maxLen))
        return false;
    // The limit applies to the unescaped text. With a limit of 100, a text stored in 104
    // characters that unescapes to 98 stays untouched.
    std::string plain = unescapeDoubleQuotes(io_text);
    if (plain.size() <= static_cast<std::size_t>(i_maxLen))
        return false;
    truncateStr(plain, static_cast<std::size_t>(keptLen));
    plain += i_notice;
    // Escaped again for storage, so the stored form may be longer than i_maxLen.
    io_text = escapeDoubleQuotes(plain);
    return true;
}

int showTextLengthLimitReport(int i_numEvents, const std::string& i_backupPath)
{
    // Without shortened events there is no box, and the global counters are left as they are.
    if (i_numEvents <= 0)
        return 0;
    const bool one = i_numEvents == 1;
    std::string text = "Die Textfelder von " + std::to_string(i_numEvents) + (one ? " Event " : " Events ") +
                       std::string("mussten in der Länge begrenzt werden, da die in Zandrel maximal zulässige "
                                   "Feldlänge von "_w1252) +
                       (one ? "diesem Event " : "diesen Events ") +
                       std::string("überschritten wurde!\n\n"_w1252) + "Die entsprechenden Textfelder " +
                       (one ? "dieses " : "dieser ") +
                       std::string("Events wurden durch einen angehängten Hinweistext am Ende "_w1252) +
                       (one ? "des Textfeldes " : "der Textfelder ") + "gekennzeichnet.\n\n" +
                       std::string("Wenn Sie die gekürzten Events sehen wollen, so benutzen Sie bitte im Menü "
                                   "\"Bearbeiten\" die Funktion \"Suche - alle\" und suchen Sie nach dem "
                                   "Stichwort \"ÜBERSCHREITUNG\" oder nach \"TEXTLÄNGE\"."_w1252);
    int width = 640;
    int height = 480;
    // With a backup the text gains the folder and file name, so the box is made larger.
    if (!i_backupPath.empty()) {
        text += std::string("\n\nDie urspüngliche, unbegrenzte Event-Datei wurde gesichert ...\n"_w1252) +
                "im Verzeichnis:   " + getDirPart(i_backupPath) + "\n" +
                "in der Datei:       " + getFileNamePart(i_backupPath);
        width = 890;
        height = 560;
    }
    const int result =
        showMsgBoxDialog(theStringMgr().getStr(programNameTextNum), text, width, height, true, true, NORMAL_MBKIND);
    // Reset after the box has been shown, so that the next count starts from 0.
    numIcalEventsTextLimited = 0;
    numJsonEventsTextLimited = 0;
    return result;
}

void countReadEvent(const Event& i_event, int& io_numNormal, int& io_numSerial)
{
    // Any other event type ends the reading with an exception, and neither counter has changed by
    // then.
    if (i_event.evType == NORMAL_ETYPE)
        ++io_numNormal;
    else if (i_event.evType == SERIAL_ETYPE)
        ++io_numSerial;
    else
        throw UsrError("Unknown EventType when reading EventData input file", 0, 1);
}
