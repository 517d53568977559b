#pragma once

#include "datetime/CDate.h"
#include "event/EventRecords.h"
#include "foundation/CheckedFileWrite.h"
#include "foundation/FileWriteFailureText.h"
#include "foundation/RawBytesDigest.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Directions of an event file.
inline constexpr int IN_FDIR = 1;
inline constexpr int OUT_FDIR = 2;

// The base of every file through which events go in or out of the program: the calendar data
// file and the import and export formats. It holds the file name, the options a writer is given
// and the counts a reader finds, and the operations through which the store and the import and
// export drive any format alike.
//
// A file read is taken into memory whole when it is opened, until its events are read. A file
// written is collected in memory and replaces the file on disk in one step when it is closed
// (closeFile), so that a failed write never leaves half a file behind; the new file is read back
// and compared before it takes the old one's place.
class EventFile {
public:
    // Sets importNoticeListLimit from the primary screen as it is now.
    EventFile();
    // Discards a written file that was never closed: only closeFile writes it.
    virtual ~EventFile();
    EventFile(const EventFile&) = delete;
    EventFile& operator=(const EventFile&) = delete;

    // Opens the file in one direction; see hasOpenFailed afterwards. With i_reportFailure a
    // failure to read, or later to write, is shown to the user. i_path is a program text.
    void initialOpen(const std::string& i_path, int i_direction, bool i_reportFailure);
    // The same for a path in the file system's own bytes, which a program text may not name
    // exactly; fileName becomes the text shown for it.
    void initialOpen(const std::filesystem::path& i_file, int i_direction, bool i_reportFailure);

    virtual void initFormat() = 0;
    // One record per event line; none when the format refuses the file. The counts are raised.
    virtual std::optional<EventRecords> readAndCountAllEventLines(int& io_numNormal, int& io_numSerial,
                                                                       int i_readOption) = 0;
    // The data lines of the file into o_lines, which point into the file's bytes held by this
    // object; the counts are kept in numEventLines, numAllLines and numDataLines. Without i_force
    // a second read returns the stored counts.
    virtual void readAndCountRawLines(std::vector<std::string_view>& o_lines, bool i_force) = 0;
    virtual void setFileOptions(int i_trigger, int i_exportType, int i_seriesWriteMode, bool i_flag1, bool i_flag2);
    // Ends the file; a written file is put on disk now. False when that failed (the old file
    // then stays as it was).
    virtual bool closeFile();
    // Files for other programs (plain text, CSV) go to disk in UTF-8; the calendar file keeps its
    // Windows-1252 bytes.
    virtual bool writesUtf8() const { return false; }
    virtual int getNumHeaderLines() const = 0;
    virtual void writeHeader(int i_numEvents, bool i_flag) = 0;
    virtual void setPeriod(const CDate& i_first, const CDate& i_last) = 0;
    virtual bool writeEvent(const Event& i_event) = 0;
    // The rows of the days before the record's day (holidays, summer-time switches) of the
    // formats that write them.
    virtual bool beginDayBlock(const Event& i_event) = 0;
    virtual void writeExtraLine() = 0;
    virtual void writeEmptyLine() = 0;
    // The rest of the period after the last written date.
    virtual void writeDayBlock(const CDate& i_lastWritten) = 0;
    virtual void writeTrailer(int i_numWritten) = 0;
    virtual std::ostream& getStream();
    virtual int getNumRawLines() const = 0;
    virtual std::string getFormatName() const = 0;
    virtual bool wasRejectedForOtherReason() const { return false; }
    virtual int getFileFormatVersion() const { return 0; }
    virtual int getMinFileFormatVersion() const { return 0; }
    virtual bool wasImportRejected() const { return false; }
    // The reader refused the file's events after telling the user why: nothing more is said.
    virtual bool wasRefusalTold() const { return false; }
    virtual bool wasReadAborted() const { return false; }
    virtual void clearReadAborted() {}
    virtual void setRangeStartDate(const CDate& i_date);
    virtual void setRangeEndDate(const CDate& i_date);
    virtual void endDayBlock() {}
    // Copies the data lines (isDataLine) of the first i_count lines to the same places of
    // o_data, which grows to i_count places. More than maxEventFileLines lines of any kind are
    // refused (throwTooManyLines).
    virtual void filterRawLines(const std::vector<std::string>& i_lines, std::vector<std::string>& o_data,
                                int i_count);
    virtual bool isDataLine(std::string_view i_line) const = 0;
    // The digest of every byte the open for reading read, while they are held: none for a file not
    // read and once its events are read.
    std::optional<RawBytesDigest> digestOfReadBytes() const;

    int exportTrigger = 4;
    bool exportFlag1 = false;
    bool exportFlag2 = false;
    int exportType = 5;
    int seriesWriteMode = 0;
    int numEventLines = -1;
    int numAllLines = -1;
    int numDataLines = -1;
    // The file's name as shown to the user, and the file itself.
    std::string fileName;
    std::filesystem::path filePath;
    bool isOpen = false;
    bool hasOpenFailed = false;
    // Why the last open for reading, or the write of closeFile, failed.
    std::error_code openError;
    // The identity of the file the open for reading read, from the descriptor its bytes came
    // through; none when it could not be read.
    FileIdentity readIdentity;
    char fieldSeparator = ',';
    CDate rangeStartDate{nullDate};
    CDate rangeEndDate{nullDate};
    std::string tooManyLinesText1;
    std::string tooManyLinesText2;
    bool htmlAuxFlag = false;
    std::string htmlAuxText;
    std::string extraLineText;
    // Puts a written file on disk; null for the checked write of the program (tests break it).
    FileBytesWriter bytesWriter = nullptr;

protected:
    // Forgets the counts of a read (-1: not read yet) and takes the texts of the refusal of a file
    // with too many lines.
    void resetReadCounts();
    // The defaults of an export-only format: the separator, no read yet, the weekday flag on and
    // occurrences written singly, until setFileOptions.
    void initExportFormat(char i_separator);
    // The refusal of a file of more than maxEventFileLines lines, naming the file.
    [[noreturn]] void throwTooManyLines() const;
    // The bytes of a file opened for reading; read from the file again when they were released.
    std::string_view getReadBytes();
    // Frees the bytes once the events are read; the counts stay.
    void releaseReadBytes();

private:
    void showOpenFailure(const std::string& i_directionWord) const;

    int direction = 0;
    bool doReportFailure = false;
    // None before an open for reading and after releaseReadBytes.
    std::optional<FileBytes> readBytes;
    std::ostringstream writeBuffer;
};

// Counts a read event by its type; throws UsrError for an event of neither type.
void countReadEvent(const Event& i_event, int& io_numNormal, int& io_numSerial);

// The most event lines a file may have; a save writes no more.
inline constexpr int maxEventFileLines = 2000000;

// The largest count of notices of one kind that a report box lists; each EventFile made sets it
// from the height of the primary screen.
extern int importNoticeListLimit;
// The box on a file that could not be opened: the path, i_directionWord ("Lesen", "Schreiben"),
// the system's cause, then i_more and the usual causes of failed writes with the way out for i_file.
void showFileOpenFailure(const std::string& i_path, std::string_view i_directionWord, const std::error_code& i_error,
                         const std::string& i_more, WrittenFile i_file);
// The notice appended to a cut text field (a text of the text store, taken on first use).
const std::string& textLimitNotice();
// Events whose text fields were cut while reading a calendar data file or an iCal file.
extern int numJsonEventsTextLimited;
extern int numIcalEventsTextLimited;

// Cuts a stored text (double quotes held with a backslash) whose plain length is above
// i_maxLen to i_maxLen characters ending in the notice; true when it was cut.
bool limitEventTextLength(std::string& io_text, int i_maxLen, std::string_view i_notice = textLimitNotice());
// Tells the user that the texts of i_numEvents events were cut, and where the uncut file was
// saved (i_backupPath, may be empty); returns the box's answer, 0 when there is nothing to tell.
int showTextLengthLimitReport(int i_numEvents, const std::string& i_backupPath);
