// Build tool: reads the program's texts (texts-de.txt, UTF-8), converts them to Windows-1252,
// enciphers each with the text store's key and writes the seven groups of EncipheredText
// records as a C++ source file. Any fault in the table stops the build.
//
// Usage: textstore_gen <texts-de.txt> <output.cpp>

#include "foundation/Cp1252.h"
#include "foundation/blowfish/BlowFish.h"
#include "foundation/textstore/TextStoreData.h"
#include "settings/TextStoreKey.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

class TableError : public std::runtime_error {
public:
    TableError(int i_line, const std::string& i_message)
        : std::runtime_error("line " + std::to_string(i_line) + ": " + i_message)
    {
    }
};

// The Windows-1252 bytes of a UTF-8 text; nullopt for broken UTF-8 or a character the code page
// cannot hold.
std::optional<std::string> utf8ToCp1252(std::string_view i_utf8)
{
    std::string out;
    std::size_t i = 0;
    while (i < i_utf8.size()) {
        const auto lead = static_cast<unsigned char>(i_utf8[i]);
        std::size_t extra = 0;
        char32_t codePoint = 0;
        if (lead < 0x80) {
            codePoint = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            codePoint = lead & 0x1F;
            extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            codePoint = lead & 0x0F;
            extra = 2;
        } else if ((lead & 0xF8) == 0xF0) {
            codePoint = lead & 0x07;
            extra = 3;
        } else {
            return std::nullopt;
        }
        if (i + extra >= i_utf8.size())
            return std::nullopt;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(i_utf8[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        constexpr char32_t smallestOfLength[] = {0, 0x80, 0x800, 0x10000};
        if (codePoint < smallestOfLength[extra])
            return std::nullopt;  // overlong form
        const int byte = cp1252::fromUnicode(codePoint);
        if (byte < 0)
            return std::nullopt;
        out += static_cast<char>(byte);
        i += extra + 1;
    }
    return out;
}

// The texts in number order, in Windows-1252.
std::vector<std::string> readTexts(const std::filesystem::path& i_path)
{
    std::ifstream in(i_path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + i_path.string());
    std::vector<std::string> texts;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0 || line.find_first_not_of("0123456789") != tab)
            throw TableError(lineNumber, "expected a text number, a tab and the text");
        int number = 0;
        if (std::from_chars(line.data(), line.data() + tab, number).ec != std::errc())
            throw TableError(lineNumber, "text number out of range");
        const int expected = static_cast<int>(texts.size());
        if (number < expected)
            throw TableError(lineNumber, "text " + std::to_string(number) + " is duplicate or out of order");
        if (number > expected)
            throw TableError(lineNumber, "text " + std::to_string(expected) + " is missing");
        if (number >= textStoreTextCount)
            throw TableError(lineNumber, "text numbers end at " + std::to_string(textStoreTextCount - 1));
        std::optional<std::string> text = utf8ToCp1252(std::string_view(line).substr(tab + 1));
        if (!text)
            throw TableError(lineNumber, "text " + std::to_string(number) +
                                             " is not valid UTF-8 or holds a character outside Windows-1252");
        if (text->find('\0') != std::string::npos)
            throw TableError(lineNumber, "text " + std::to_string(number) + " holds a zero character");
        texts.push_back(std::move(*text));
    }
    if (texts.size() != static_cast<std::size_t>(textStoreTextCount))
        throw std::runtime_error("texts " + std::to_string(texts.size()) + " to " +
                                 std::to_string(textStoreTextCount - 1) + " are missing");
    return texts;
}

struct Record {
    std::string bytes;
    int padCount = 0;
};

std::vector<Record> encipherTexts(const std::vector<std::string>& i_texts)
{
    const BlowFish cipher(joinTextStoreKeyParts(buildTextStoreKeyPart1(), buildTextStoreKeyPart2()),
                          BlowFish::fixedIvLeft, BlowFish::fixedIvRight);
    std::vector<Record> records;
    for (std::size_t n = 0; n < i_texts.size(); ++n) {
        Record record;
        record.padCount = cipher.encryptStrToHex(i_texts[n], record.bytes, BlowFish::modeCbc, BlowFish::formRaw);
        if (record.bytes.size() > BlowFish::maxCipherTextLength)
            throw std::runtime_error("text " + std::to_string(n) + " is too long to be deciphered");
        records.push_back(std::move(record));
    }
    return records;
}

std::string generateSource(const std::vector<Record>& i_records)
{
    std::ostringstream out;
    out << "// Generated by textstore_gen from texts-de.txt. Do not edit.\n\n"
           "#include \"foundation/textstore/TextStoreData.h\"\n\n"
           "#include <cstdint>\n\n"
           "namespace {\n\n";
    for (std::size_t n = 0; n < i_records.size(); ++n) {
        const std::string& bytes = i_records[n].bytes;
        if (bytes.empty())
            continue;
        out << "constexpr std::uint8_t text" << n << "[] = {";
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            static constexpr char hexDigits[] = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(bytes[i]);
            out << (i % 16 == 0 ? "\n    " : " ") << "0x" << hexDigits[byte >> 4] << hexDigits[byte & 0xF] << ',';
        }
        out << "\n};\n";
    }
    out << "\n}  // namespace\n";
    for (std::size_t group = 0; group + 1 < textStoreGroupBounds.size(); ++group) {
        const int first = textStoreGroupBounds[group];
        const int end = textStoreGroupBounds[group + 1];
        out << "\nconst EncipheredText textStoreGroup" << group << "[" << end - first << "] = {\n";
        for (int n = first; n < end; ++n) {
            const Record& record = i_records[static_cast<std::size_t>(n)];
            out << "    {" << record.bytes.size() << ", " << record.padCount << ", ";
            if (record.bytes.empty())
                out << "nullptr";
            else
                out << "text" << n;
            out << "},\n";
        }
        out << "};\n";
    }
    return out.str();
}

// Writes through a temporary file, so that a failed run leaves no half-written source behind.
void writeFile(const std::filesystem::path& i_path, const std::string& i_content)
{
    const std::filesystem::path temp = i_path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << i_content;
        out.flush();
        if (!out)
            throw std::runtime_error("cannot write " + temp.string());
    }
    std::filesystem::rename(temp, i_path);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: textstore_gen <texts-de.txt> <output.cpp>\n";
        return 2;
    }
    try {
        const std::vector<std::string> texts = readTexts(argv[1]);
        writeFile(argv[2], generateSource(encipherTexts(texts)));
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}
