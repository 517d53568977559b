/*
 * Compares the SHA-1 and SHA3-256 classes with fixed digests of known messages and with what
 * OpenSSL computes for the same pseudo-random data. Messages go in whole, in uneven pieces or from
 * files, and the digests come out as hex, decimal, raw bytes or part of the digits. Other tests
 * pin the order of calls: after a final step, update needs a reset first, whereas the calls that
 * take a whole message or file start afresh by themselves. The helpers at the top make the data,
 * the reference digests and a private folder for each file test.
 */
#include "foundation/CSHA1.h"
#include "foundation/Sha3Digest.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// 448 bits are 56 bytes: with the padding byte and the 8-byte length that makes 65, one more than
// a SHA-1 block, so a second block is needed. The 896 bits of the next message are 112 bytes, two
// SHA-1 blocks once padded but still a single 136-byte block for SHA3-256.
const std::string msg448 = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
const std::string msg896 =
    "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu";

std::string toHex(const std::uint8_t* i_bytes, std::size_t i_count, bool i_upperCase)
{
    const std::string_view digits = i_upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string hex;
    for (std::size_t i = 0; i < i_count; ++i) {
        // The high half of the byte comes first: 0xA9 gives "A9".
        hex += digits[i_bytes[i] >> 4];
        hex += digits[i_bytes[i] & 0x0F];
    }
    return hex;
}

// The digest as OpenSSL's libcrypto computes it, for comparison.
std::string referenceHex(const EVP_MD* i_md, const std::vector<std::uint8_t>& i_data, bool i_upperCase)
{
    // Room for the longest digest OpenSSL knows; EVP_Digest sets length to the bytes really
    // written, 20 for SHA-1 and 32 for SHA3-256, and only those become hex.
    std::array<unsigned char, EVP_MAX_MD_SIZE> md{};
    unsigned int length = 0;
    EXPECT_EQ(EVP_Digest(i_data.data(), i_data.size(), md.data(), &length, i_md, nullptr), 1);
    return toHex(md.data(), length, i_upperCase);
}

// The standard fixes the output of mt19937 for a given seed, so the same count and seed give the
// same bytes in each run and a failing length can be repeated. The bytes are the top 8 of each
// 32-bit number.
std::vector<std::uint8_t> pseudoRandomBytes(std::size_t i_count, unsigned i_seed)
{
    std::mt19937 generator(i_seed);
    std::vector<std::uint8_t> bytes(i_count);
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(generator() >> 24);
    return bytes;
}

// Uses a new CSHA1 for each text, so that no result depends on an earlier call.
std::string sha1Hex(const std::string& i_text)
{
    CSHA1 sha1;
    std::string hex;
    sha1.hashStrToHex(i_text, hex);
    return hex;
}

// Feeds the data in pieces of changing size, so that pieces end before, on and after block edges.
template <typename Hasher>
void updateInPieces(Hasher& io_hasher, const std::vector<std::uint8_t>& i_data)
{
    std::size_t pos = 0;
    // The sizes run 1, 8, 57, 98, 83, 129 and so on, so the first pieces end at bytes 1, 9, 66,
    // 164 and 247. The remainder plus one lies between 1 and 151, so a piece is never empty and
    // the loop always moves on. Empty data leads to no update call at all.
    for (std::size_t piece = 1; pos < i_data.size(); piece = piece * 7 % 151 + 1) {
        // The last piece is cut to what is left, so nothing beyond the end of the data is read.
        const std::size_t count = std::min(piece, i_data.size() - pos);
        io_hasher.update(i_data.data() + pos, count);
        pos += count;
    }
}

// A fresh folder for the test's files, removed afterwards.
class HashFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep test processes that run at the same time out of
        // each other's folders.
        folder = fs::temp_directory_path() /
                 ("zandrel-hash-" + std::to_string(::getpid()) + "-" + info->name());
        // Clears what an aborted run with the same process id may have left; a missing folder is
        // no error here.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Replaces a file of the same name, so a loop can write "data.bin" again and again. The stream
    // is closed when the method returns, so the bytes are out of its buffer before the caller
    // hashes the file.
    fs::path writeFile(const std::string& i_name, const std::vector<std::uint8_t>& i_data) const
    {
        const fs::path path = folder / i_name;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(i_data.data()), static_cast<std::streamsize>(i_data.size()));
        return path;
    }

    fs::path folder;
};

}  // namespace

// --- SHA-1 ---------------------------------------------------------------------------------

TEST(CSHA1, PublishedExamplesAsUpperCaseHex)
{
    EXPECT_EQ(sha1Hex(""), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    EXPECT_EQ(sha1Hex("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_EQ(sha1Hex(msg448), "84983E441C3BD26EBAAE4AA1F95129E5E54670F1");
    EXPECT_EQ(sha1Hex(msg896), "A49B2446A02C645BF419F995B67091253A04A259");

    CSHA1 sha1;
    const std::string thousandA(1000, 'a');
    // One million letters in 1000 pieces. 1000 is 15 blocks of 64 bytes and 40 bytes over, so an
    // unfinished block has to be carried from call to call.
    for (int i = 0; i < 1000; ++i)
        sha1.update(thousandA.data(), thousandA.size());
    sha1.final();
    std::string hex;
    sha1.reportHash(hex, CSHA1::REPORT_TYPE_HEX);
    EXPECT_EQ(hex, "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F");
}

// Every length from 0 to 300 bytes covers the padding cases at 55, 56 and 64 bytes and more than
// one block, both in one piece and in uneven pieces.
TEST(CSHA1, AgreesWithLibcryptoForEveryLengthUpTo300)
{
    for (std::size_t length = 0; length <= 300; ++length) {
        const std::vector<std::uint8_t> data = pseudoRandomBytes(length, static_cast<unsigned>(length));
        const std::string expected = referenceHex(EVP_sha1(), data, true);

        CSHA1 whole;
        whole.update(data.data(), data.size());
        whole.final();
        std::string hex;
        whole.reportHash(hex, CSHA1::REPORT_TYPE_HEX);
        ASSERT_EQ(hex, expected) << length;
        // The digest can still be fetched as bytes after a report, and both must show the same
        // value.
        const std::array<std::uint8_t, CSHA1::digestSize> digest = whole.getHash();
        ASSERT_EQ(toHex(digest.data(), digest.size(), true), expected) << length;

        CSHA1 pieces;
        updateInPieces(pieces, data);
        pieces.final();
        pieces.reportHash(hex, CSHA1::REPORT_TYPE_HEX);
        ASSERT_EQ(hex, expected) << length;
    }
}

TEST(CSHA1, ReportTypes)
{
    // The raw report differs from the full digest only if a zero byte occurs in it. About one in
    // thirteen 20-byte digests has one, so some of the 200 should; the flag makes sure that the
    // case was really met.
    bool sawEarlyZero = false;
    for (int n = 0; n < 200; ++n) {
        CSHA1 sha1;
        const std::string text = std::to_string(n);
        sha1.update(text.data(), text.size());
        sha1.final();
        const std::array<std::uint8_t, CSHA1::digestSize> digest = sha1.getHash();

        std::string decimal;
        std::string raw;
        // The bytes are joined as plain decimal numbers, without separators or leading zeros: DA
        // 39 becomes "21857".
        for (const std::uint8_t byte : digest)
            decimal += std::to_string(byte);
        for (std::size_t i = 0; i < digest.size() && digest[i] != 0; ++i)
            raw += static_cast<char>(digest[i]);
        sawEarlyZero = sawEarlyZero || raw.size() < digest.size();

        // Filled beforehand to show that reportHash replaces the text and does not append to it.
        std::string report = "previous content";
        sha1.reportHash(report, CSHA1::REPORT_TYPE_DIGIT);
        EXPECT_EQ(report, decimal) << n;
        sha1.reportHash(report, CSHA1::REPORT_TYPE_RAW);
        EXPECT_EQ(report, raw) << n;
    }
    EXPECT_TRUE(sawEarlyZero);  // the raw form was seen ending at a zero byte

    CSHA1 sha1;
    sha1.final();
    std::string report;
    sha1.reportHash(report, CSHA1::REPORT_TYPE_DIGIT);
    EXPECT_EQ(report, "218571632389410775135085191239149962414417521679");  // the digest of the empty message
    for (const int unknown : {3, -1, 99}) {
        sha1.reportHash(report, unknown);
        EXPECT_EQ(report, "Error: Unknown report type!") << unknown;
    }
}

// final wipes the state: a second message needs reset, except through the whole-message calls.
TEST(CSHA1, FinalNeedsResetBeforeTheNextMessage)
{
    const std::string abc = "abc";
    const std::string abcHex = "A9993E364706816ABA3E25717850C26C9CD0D89D";
    CSHA1 sha1;
    std::string hex;
    sha1.update(abc.data(), abc.size());
    sha1.final();

    sha1.update(abc.data(), abc.size());
    sha1.final();
    sha1.reportHash(hex, CSHA1::REPORT_TYPE_HEX);
    EXPECT_NE(hex, abcHex);

    sha1.reset();
    sha1.update(abc.data(), abc.size());
    sha1.final();
    sha1.reportHash(hex, CSHA1::REPORT_TYPE_HEX);
    EXPECT_EQ(hex, abcHex);

    // Called straight after a final, and then a second time, with no reset by the caller.
    sha1.hashStrToHex(abc, hex);
    EXPECT_EQ(hex, abcHex);
    sha1.hashStrToHex(abc, hex);
    EXPECT_EQ(hex, abcHex);
}

// Sizes around the 8000-byte read chunks and the 64-byte blocks.
TEST_F(HashFileTest, Sha1OfFilesAgreesWithLibcrypto)
{
    // One object hashes all the files, so each call has to drop the state that the file before it
    // left behind.
    CSHA1 sha1;
    for (const std::size_t size : {0, 1, 64, 7999, 8000, 8001, 16000, 20011}) {
        const std::vector<std::uint8_t> data = pseudoRandomBytes(size, static_cast<unsigned>(size) + 7);
        const fs::path path = writeFile("data.bin", data);
        std::string report;
        EXPECT_TRUE(sha1.hashFileToReport(path, report, CSHA1::REPORT_TYPE_HEX)) << size;
        EXPECT_EQ(report, referenceHex(EVP_sha1(), data, true)) << size;
    }
}

TEST_F(HashFileTest, FileBytesAreReadUnchanged)
{
    // Holds a CR LF pair, a lone LF, a lone CR, the byte 0x1A, which Windows text mode takes for
    // the end of a file, and a zero byte. Translating line ends or stopping early would change the
    // digest.
    const std::vector<std::uint8_t> data{'a', '\r', '\n', 'b', '\n', 0x1A, 0x00, 0xFF, '\r'};
    const fs::path path = writeFile("lines.txt", data);
    CSHA1 sha1;
    std::string report;
    EXPECT_TRUE(sha1.hashFileToReport(path, report, CSHA1::REPORT_TYPE_HEX));
    EXPECT_EQ(report, referenceHex(EVP_sha1(), data, true));
}

TEST_F(HashFileTest, MissingOrUnreadableFileGivesEmptyReport)
{
    // A missing file, a missing folder on the way, and a folder itself, which Linux lets a program
    // open but not read as a file; so a failing read has to be noticed as well as a failing open.
    for (const fs::path& path : {folder / "missing.bin", folder / "no" / "such" / "file", folder}) {
        CSHA1 sha1;
        std::string report = "previous content";
        EXPECT_FALSE(sha1.hashFileToReport(path, report, CSHA1::REPORT_TYPE_HEX)) << path;
        EXPECT_EQ(report, "") << path;
        EXPECT_FALSE(sha1.hashFile(path)) << path;
    }
}

// --- SHA3-256 ------------------------------------------------------------------------------

TEST(Sha3Digest, PublishedExamplesInBothCases)
{
    struct Case {
        std::string message;
        std::string lowerHex;
    };
    const std::vector<Case> cases{
        {"", "a7ffc6f8bf1ed76651c14756a061d662f580ff4de43b49fa82d80a4b80f8434a"},
        {"abc", "3a985da74fe225b2045c172d6bd390bd855f086e3e9d525b46bfe24511431532"},
        {msg448, "41c0dba2a9d6240849100376a8235e2c82e1b9998a999e21db32dd97496d3376"},
        {msg896, "916f6061fe879741ca6469b43971dfdb28b1a32dc36cb3254e812be27aad1d18"},
        {std::string(1000000, 'a'), "5c8875ae474a3634ba4fd55ec85bffd661f32aca75c6d699d0cdcb6c115891c1"},
    };
    // Both objects serve all the messages without a reset in between, which holds only because the
    // whole-message calls clear the state first.
    Sha3Digest lower(false);
    Sha3Digest upper(true);
    for (const Case& c : cases) {
        // Only the letters are shifted, 'c' - 'a' + 'A' giving 'C'; the digits stay as they are.
        std::string upperHex = c.lowerHex;
        for (char& ch : upperHex) {
            if (ch >= 'a' && ch <= 'f')
                ch = static_cast<char>(ch - 'a' + 'A');
        }
        EXPECT_EQ(lower.hashStrToHex(c.message), c.lowerHex) << c.message.size();
        EXPECT_EQ(upper.hashStrToHex(c.message), upperHex) << c.message.size();
        EXPECT_EQ(upper.hashBytesToHex(c.message.data(), c.message.size()), upperHex) << c.message.size();
    }
}

// Every length from 0 to 300 bytes covers the single padding byte 0x86 at 135 bytes, the extra
// padding block at 136 bytes and messages of more than two blocks, in one piece and in pieces.
TEST(Sha3Digest, AgreesWithLibcryptoForEveryLengthUpTo300)
{
    Sha3Digest whole(false);
    for (std::size_t length = 0; length <= 300; ++length) {
        const std::vector<std::uint8_t> data = pseudoRandomBytes(length, static_cast<unsigned>(length) + 1000);
        const std::string expected = referenceHex(EVP_sha3_256(), data, false);
        ASSERT_EQ(whole.hashBytesToHex(data.data(), data.size()), expected) << length;

        // Set to upper case, unlike the object above, so the pass covers both spellings; the
        // reference is therefore made a second time.
        Sha3Digest pieces(true);
        updateInPieces(pieces, data);
        ASSERT_EQ(pieces.finalHexStr(), referenceHex(EVP_sha3_256(), data, true)) << length;
    }
}

TEST(Sha3Digest, FinalDoesNotResetButWholeMessageCallsDo)
{
    const std::string abcHex = "3a985da74fe225b2045c172d6bd390bd855f086e3e9d525b46bfe24511431532";
    Sha3Digest sha3(false);
    sha3.update("abc", 3);
    EXPECT_EQ(sha3.finalHexStr(), abcHex);
    // The second call works on the state the first one left, not on "abc" again.
    EXPECT_NE(sha3.finalHexStr(), abcHex);

    EXPECT_EQ(sha3.hashStrToHex("abc"), abcHex);
    // A stray byte that reset has to discard, or the digest would be that of "xabc".
    sha3.update("x", 1);
    sha3.reset();
    sha3.update("abc", 3);
    EXPECT_EQ(sha3.finalHexStr(), abcHex);
}

// The first digits of the digest straight into the caller's characters; those beyond the 64th stay.
TEST(Sha3Digest, FinalHexIntoAGivenNumberOfDigits)
{
    const std::string abcHex = "3a985da74fe225b2045c172d6bd390bd855f086e3e9d525b46bfe24511431532";
    Sha3Digest sha3(false);
    for (const std::size_t numDigits : {std::size_t{0}, std::size_t{1}, std::size_t{31}, std::size_t{32},
                                        std::size_t{64}, std::size_t{70}}) {
        // The length of the text is the number of digits asked for, and the dashes show which
        // characters were written. With 31, the last digit is the high half of the sixteenth byte;
        // with 70, six dashes remain after the 64 digits.
        std::string hex(numDigits, '-');
        sha3.reset();
        sha3.update("abc", 3);
        sha3.writeFinalHex(hex);
        const std::size_t numWritten = std::min(numDigits, abcHex.size());
        EXPECT_EQ(hex, abcHex.substr(0, numWritten) + std::string(numDigits - numWritten, '-')) << numDigits;
    }
}
