#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// SHA-1 after FIPS 180-4. Feed the message with update (or hashFile), close it with final and
// read the digest with reportHash or getHash. final wipes the working state, so the object needs
// reset before it hashes another message; hashStrToHex and hashFileToReport reset it themselves.
class CSHA1 {
public:
    // The text forms of reportHash.
    enum REPORT_TYPE : int {
        REPORT_TYPE_HEX = 0,    // 40 upper-case hex digits
        REPORT_TYPE_DIGIT = 1,  // each byte as a decimal number, without separators
        REPORT_TYPE_RAW = 2,    // the raw bytes, ending early at a zero byte
    };

    static constexpr std::size_t digestSize = 20;

    CSHA1();

    void reset();
    void update(const void* i_data, std::size_t i_count);
    void final();

    // Replaces o_report with the digest in the form i_reportType; an unknown type gives an error text.
    void reportHash(std::string& o_report, int i_reportType) const;
    std::array<std::uint8_t, digestSize> getHash() const { return digest; }

    // Adds the file's bytes to the message. False when the file cannot be opened or read; the
    // message then holds the bytes read before the failure.
    bool hashFile(const std::filesystem::path& i_path);
    // The digest of the whole file in the form i_reportType. False, with an empty report, when the
    // file cannot be opened or read.
    bool hashFileToReport(const std::filesystem::path& i_path, std::string& o_report, int i_reportType);
    // The 40 upper-case hex digits of the text's digest.
    void hashStrToHex(std::string_view i_text, std::string& o_hex);

private:
    void transform(const std::uint8_t* i_block);

    std::array<std::uint32_t, 5> state{};
    std::uint64_t bitCount = 0;
    std::array<std::uint8_t, 64> block{};
    std::array<std::uint8_t, digestSize> digest{};
};
