/*
 * Moves whole files between disk and memory, with one place for each direction of the line-end
 * conversion: TextModeReader when reading and withCrLfLineEnds when writing. The text readers
 * differ only in how they gather what the reader's get and getLine deliver, and in their limits.
 * Both writers hand the finished bytes to writeFileAtomically. fileToHexDigitsFile and
 * readNextWordChar go past the text-mode reader and see the raw bytes, 0x1A and carriage returns
 * included.
 */
#include "foundation/TextFiles.h"

#include "foundation/AtomicFileWrite.h"
#include "foundation/FileSystemNames.h"
#include "foundation/NumConv.h"

#include <fstream>
#include <iterator>

namespace {

constexpr int endOfFile = -1;
constexpr char textEndByte = '\x1A';
constexpr int maxCrlfLines = 1'000'000;
constexpr int maxJoinedLines = 16384;
constexpr std::size_t maxJoinedChars = 16384;

// Reads a file in text mode (see TextFiles.h).
class TextModeReader {
public:
    // Opened as binary so that the conversion is done here alone, the same on every platform.
    explicit TextModeReader(const std::string& i_path) : file(toFsPath(i_path), std::ios::binary) {}

    bool isOpen() const { return file.is_open(); }
    // True once the end of the content has been met.
    bool atEnd() const { return ended; }

    // A read that fails (a folder at the path opens but cannot be read) ends the content.
    int get()
    {
        // The end is final: after a byte 0x1A nothing more is delivered, even if the file goes on.
        if (ended)
            return endOfFile;
        // The stream buffer is called directly, so its exceptions are not turned into stream state
        // as the stream's own read functions would do.
        try {
            return getFromBuffer();
        } catch (const std::ios_base::failure&) {
            ended = true;
            return endOfFile;
        }
    }

    // The text up to the next line feed, which is dropped; like std::getline, false when the end
    // came before any character.
    bool getLine(std::string& o_line)
    {
        o_line.clear();
        for (int c = get(); c != endOfFile; c = get()) {
            if (c == '\n')
                return true;
            o_line += static_cast<char>(c);
        }
        // An empty line in the middle returns true above; only an empty rest at the end gives
        // false. A last line without a line feed still counts as a line.
        return !o_line.empty();
    }

private:
    int getFromBuffer()
    {
        std::streambuf& buffer = *file.rdbuf();
        // Bytes arrive as 0 to 255, so a byte 0xFF is not mistaken for the end, which is -1.
        const int c = buffer.sbumpc();
        if (c == std::char_traits<char>::eof() || c == static_cast<unsigned char>(textEndByte)) {
            ended = true;
            return endOfFile;
        }
        // Only looks at the byte after the carriage return, so one that stands alone is delivered
        // and the byte after it is read next time.
        if (c == '\r' && buffer.sgetc() == '\n')
            return buffer.sbumpc();
        return c;
    }

    std::ifstream file;
    bool ended = false;
};

std::string readAllInTextMode(const std::string& i_path, bool i_dropLineBreaks)
{
    TextModeReader reader(i_path);
    std::string content;
    for (int c = reader.get(); c != endOfFile; c = reader.get()) {
        if (!i_dropLineBreaks || (c != '\r' && c != '\n'))
            content += static_cast<char>(c);
    }
    return content;
}

// Expects the byte as 0 to 255; passed as a signed char, the umlauts would be negative and match
// no case.
bool isWordChar(int i_byte)
{
    switch (i_byte) {
    case ';':
    case 129:  // ü
    case 132:  // ä
    case 142:  // Ä
    case 148:  // ö
    case 153:  // Ö
    case 154:  // Ü
    case 225:  // ß
        return true;
    default:
        return (i_byte >= '0' && i_byte <= '9') || (i_byte >= 'A' && i_byte <= 'Z') || (i_byte >= 'a' && i_byte <= 'z');
    }
}

}  // namespace

std::string withCrLfLineEnds(const std::string& i_text)
{
    std::string bytes;
    bytes.reserve(i_text.size() + i_text.size() / 16);
    for (const char c : i_text) {
        // A "\r\n" already in the text becomes "\r\r\n", which the text-mode reader turns back
        // into "\r\n".
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}

bool writeStrToFile(const std::string& i_path, const std::string& i_text, bool i_binary)
{
    return writeFileAtomically(toFsPath(i_path), i_binary ? i_text : withCrLfLineEnds(i_text));
}

std::string readFileToStr(const std::string& i_path)
{
    return readAllInTextMode(i_path, false);
}

std::string readFileToStrNoLineBreaks(const std::string& i_path)
{
    return readAllInTextMode(i_path, true);
}

std::string readTextFileCrlf(const std::string& i_path)
{
    TextModeReader reader(i_path);
    if (!reader.isOpen())
        return {};
    std::string result;
    std::string line;
    // The count includes the empty lines that are skipped below.
    for (int lineCount = 1; !reader.atEnd() && lineCount <= maxCrlfLines; ++lineCount) {
        reader.getLine(line);
        if (line.empty())
            continue;
        result += line;
        // The end is known only once a read has met it. For "a\nb" the "b" meets it and gets no
        // line end; for "a\n" the "a" does not, so the result is "a\r\n", and one more round reads
        // an empty line.
        if (!reader.atEnd())
            result += "\r\n";
    }
    return result;
}

std::string readTextFileJoined(const std::string& i_path)
{
    TextModeReader reader(i_path);
    if (!reader.isOpen())
        return {};
    std::string result;
    std::string line;
    for (int lineCount = 0; !reader.atEnd(); ++lineCount) {
        // Tested before each line, so a last line without a line feed may carry the result past
        // the limit and still be returned.
        if (lineCount >= maxJoinedLines || result.size() >= maxJoinedChars)
            return {};
        reader.getLine(line);
        result += line;
    }
    return result;
}

std::vector<std::string> readFileLines(const std::string& i_path, int i_maxLines, int i_maxChars)
{
    TextModeReader reader(i_path);
    std::vector<std::string> lines;
    std::string line;
    long long charCount = 0;
    // getLine comes last so that no line is read once a limit is reached. The line that crosses
    // i_maxChars is kept whole: with a limit of 10 and lines of 6 characters, two lines are
    // returned.
    while (reader.isOpen() && static_cast<int>(lines.size()) < i_maxLines && charCount < i_maxChars &&
           reader.getLine(line)) {
        charCount += static_cast<long long>(line.size());
        lines.push_back(line);
    }
    return lines;
}

bool fileToHexDigitsFile(const std::string& i_sourcePath, const std::string& i_destPath)
{
    std::ifstream source(toFsPath(i_sourcePath), std::ios::binary);
    if (!source)
        return false;
    const std::string bytes{std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()};
    if (source.bad())
        return false;
    std::string digits;
    digits.reserve(2 * bytes.size());
    for (const char byte : bytes)
        digits += byteToHexCStr(static_cast<unsigned char>(byte));
    return writeFileAtomically(toFsPath(i_destPath), digits);
}

int readNextWordChar(std::istream& io_file)
{
    std::streambuf& buffer = *io_file.rdbuf();
    for (int c = buffer.sbumpc(); c != std::char_traits<char>::eof(); c = buffer.sbumpc()) {
        if (isWordChar(c))
            return c;
    }
    // Reading from the buffer does not touch the stream's state, so the end is recorded by hand
    // for callers that test the stream.
    io_file.setstate(std::ios::eofbit);
    return endOfFile;
}
