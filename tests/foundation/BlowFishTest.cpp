#include "foundation/blowfish/BlowFish.h"

#include "foundation/OpenSslBlowFish.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

Bytes fromHex(std::string_view i_digits)
{
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < i_digits.size(); i += 2) {
        std::uint8_t byte = 0;
        std::from_chars(i_digits.data() + i, i_digits.data() + i + 2, byte, 16);
        bytes.push_back(byte);
    }
    return bytes;
}

std::string asKey(const Bytes& i_bytes)
{
    return {i_bytes.begin(), i_bytes.end()};
}

std::uint32_t bigEndianWord(const Bytes& i_bytes, std::size_t i_pos)
{
    return std::uint32_t{i_bytes[i_pos]} << 24 | std::uint32_t{i_bytes[i_pos + 1]} << 16 |
           std::uint32_t{i_bytes[i_pos + 2]} << 8 | i_bytes[i_pos + 3];
}

Bytes randomBytes(std::mt19937& io_rng, std::size_t i_count)
{
    std::uniform_int_distribution<int> byteDist(0, 255);
    Bytes bytes(i_count);
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(byteDist(io_rng));
    return bytes;
}

Bytes encrypt(const BlowFish& i_cipher, const Bytes& i_in, int i_mode)
{
    Bytes out(i_in.size());
    i_cipher.encryptBuffer(i_in, out, i_mode);
    return out;
}

Bytes decrypt(const BlowFish& i_cipher, const Bytes& i_in, int i_mode)
{
    Bytes out(i_in.size());
    i_cipher.decryptBuffer(i_in, out, i_mode);
    return out;
}

struct EcbVector {
    std::string_view key;
    std::string_view plain;
    std::string_view cipher;
};

// The published Blowfish test vectors (Eric Young).
constexpr EcbVector ecbVectors[] = {
    {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
    {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
    {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
    {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
    {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
    {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
    {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
    {"0131D9619DC1376E", "5CD54CA83DEF57DA", "B1B8CC0B250F09A0"},
    {"07A1133E4A0B2686", "0248D43806F67172", "1730E5778BEA1DA4"},
    {"3849674C2602319E", "51454B582DDF440A", "A25E7856CF2651EB"},
    {"04B915BA43FEB5B6", "42FD443059577FA2", "353882B109CE8F1A"},
    {"0113B970FD34F2CE", "059B5E0851CF143A", "48F4D0884C379918"},
    {"0170F175468FB5E6", "0756D8E0774761D2", "432193B78951FC98"},
    {"43297FAD38E373FE", "762514B829BF486A", "13F04154D69D1AE5"},
    {"07A7137045DA2A16", "3BDD119049372802", "2EEDDA93FFD39C79"},
    {"04689104C2FD3B2F", "26955F6835AF609A", "D887E0393C2DA6E3"},
    {"37D06BB516CB7546", "164D5E404F275232", "5F99D04F5B163969"},
    {"1F08260D1AC2465E", "6B056E18759F5CCA", "4A057A3B24D3977B"},
    {"584023641ABA6176", "004BD6EF09176062", "452031C1E4FADA8E"},
    {"025816164629B007", "480D39006EE762F2", "7555AE39F59B87BD"},
    {"49793EBC79B3258F", "437540C8698F3CFA", "53C55F9CB49FC019"},
    {"4FB05E1515AB73A7", "072D43A077075292", "7A8E7BFA937E89A3"},
    {"49E95D6D4CA229BF", "02FE55778117F12A", "CF9C5D7A4986ADB5"},
    {"018310DC409B26D6", "1D9D5C5018F728C2", "D1ABB290658BC778"},
    {"1C587F1C13924FEF", "305532286D6F295A", "55CB3774D13EF201"},
    {"0101010101010101", "0123456789ABCDEF", "FA34EC4847B268B2"},
    {"1F1F1F1F0E0E0E0E", "0123456789ABCDEF", "A790795108EA3CAE"},
    {"E0FEE0FEF1FEF1FE", "0123456789ABCDEF", "C39E072D9FAC631D"},
    {"0000000000000000", "FFFFFFFFFFFFFFFF", "014933E0CDAFF6E4"},
    {"FFFFFFFFFFFFFFFF", "0000000000000000", "F21E9A77B71C49BC"},
    {"0123456789ABCDEF", "0000000000000000", "245946885754369A"},
    {"FEDCBA9876543210", "FFFFFFFFFFFFFFFF", "6B5C5A9C5D9E0A5A"},
};

// The published ciphertexts of plain text FEDCBA9876543210 under the first 1, 2, ... 24 bytes
// of one key.
constexpr std::string_view growingKey = "F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677";
constexpr std::string_view growingKeyCiphers[] = {
    "F9AD597C49DB005E", "E91D21C1D961A6D6", "E9C2B70A1BC65CF3", "BE1E639408640F05",
    "B39E44481BDB1E6E", "9457AA83B1928C0D", "8BB77032F960629D", "E87A244E2CC85E82",
    "15750E7A4F4EC577", "122BA70B3AB64AE0", "3A833C9AFFC537F6", "9409DA87A90F6BF2",
    "884F80625060B8B4", "1F85031C19E11968", "79D9373A714CA34F", "93142887EE3BE15C",
    "03429E838CE2D14B", "A4299E27469FF67B", "AFD5AED1C1BC96A8", "10851C0E3858DA9F",
    "E6F51ED79B9DB21F", "64A6E14AFD36B46F", "80C7D7D45A5479AD", "05044B62FA52D080",
};

}  // namespace

TEST(BlowFish, PublishedVectors)
{
    for (const EcbVector& vector : ecbVectors) {
        SCOPED_TRACE(vector.key);
        const BlowFish cipher(asKey(fromHex(vector.key)), 0, 0);
        const Bytes plain = fromHex(vector.plain);
        const Bytes expected = fromHex(vector.cipher);

        std::uint32_t left = bigEndianWord(plain, 0);
        std::uint32_t right = bigEndianWord(plain, 4);
        cipher.encryptBlock(left, right);
        EXPECT_EQ(left, bigEndianWord(expected, 0));
        EXPECT_EQ(right, bigEndianWord(expected, 4));
        cipher.decryptBlock(left, right);
        EXPECT_EQ(left, bigEndianWord(plain, 0));
        EXPECT_EQ(right, bigEndianWord(plain, 4));

        EXPECT_EQ(encrypt(cipher, plain, BlowFish::modeEcb), expected);
        EXPECT_EQ(decrypt(cipher, expected, BlowFish::modeEcb), plain);
    }

    const Bytes keyBytes = fromHex(growingKey);
    const Bytes plain = fromHex("FEDCBA9876543210");
    for (std::size_t length = 1; length <= std::size(growingKeyCiphers); ++length) {
        SCOPED_TRACE(length);
        const BlowFish cipher(asKey(Bytes(keyBytes.begin(), keyBytes.begin() + static_cast<long>(length))), 0, 0);
        EXPECT_EQ(encrypt(cipher, plain, BlowFish::modeEcb), fromHex(growingKeyCiphers[length - 1]));
    }
}

// The published chaining example: 29 bytes of text (with its terminating zero), filled with
// zeros to whole blocks.
TEST(BlowFish, PublishedChainingVectors)
{
    const BlowFish cipher(asKey(fromHex("0123456789ABCDEFF0E1D2C3B4A59687")), 0xFEDCBA98, 0x76543210);
    const std::string_view text = "7654321 Now is the time for ";
    Bytes plain(text.begin(), text.end());
    plain.resize(32, 0);

    const Bytes cbc = fromHex("6B77B4D63006DEE605B156E27403979358DEB9E7154616D959F1652BD5FF92CC");
    EXPECT_EQ(encrypt(cipher, plain, BlowFish::modeCbc), cbc);
    EXPECT_EQ(decrypt(cipher, cbc, BlowFish::modeCbc), plain);

    // Feedback mode works on whole blocks here; the published text has 29 bytes.
    const Bytes cfbPlain(plain.begin(), plain.begin() + 24);
    const Bytes cfb = fromHex("E73214A2822139CAF26ECF6D2EB9E76E3DA3DE04D1517200");
    EXPECT_EQ(encrypt(cipher, cfbPlain, BlowFish::modeCfb), cfb);
    EXPECT_EQ(decrypt(cipher, cfb, BlowFish::modeCfb), cfbPlain);
}

TEST(BlowFish, AgreesWithOpenSslOnRandomKeysAndData)
{
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<std::size_t> keyLengthDist(1, 80);
    std::uniform_int_distribution<std::size_t> blockCountDist(1, 40);
    std::uniform_int_distribution<std::uint32_t> wordDist;
    for (int round = 0; round < 300; ++round) {
        const Bytes key = randomBytes(rng, keyLengthDist(rng));
        const std::uint32_t ivLeft = wordDist(rng);
        const std::uint32_t ivRight = wordDist(rng);
        const BlowFish cipher(asKey(key), ivLeft, ivRight);
        const OpenSslBlowFish reference(key, ivLeft, ivRight);
        const Bytes data = randomBytes(rng, 8 * blockCountDist(rng));
        // Any mode number other than 1 and 2 means ECB.
        for (const int mode : {BlowFish::modeEcb, BlowFish::modeCbc, BlowFish::modeCfb, 7, -1}) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", mode " << mode << ", key length "
                                            << key.size());
            const Bytes enciphered = encrypt(cipher, data, mode);
            ASSERT_EQ(enciphered, reference.run(data, mode, BF_ENCRYPT));
            ASSERT_EQ(decrypt(cipher, data, mode), reference.run(data, mode, BF_DECRYPT));
            ASSERT_EQ(decrypt(cipher, enciphered, mode), data);
        }
    }
}

TEST(BlowFish, KeyIsCutTo56Bytes)
{
    std::mt19937 rng(56);
    const Bytes key = randomBytes(rng, 100);
    const Bytes data = randomBytes(rng, 64);
    const auto prefix = [&](std::size_t i_length) {
        return asKey(Bytes(key.begin(), key.begin() + static_cast<long>(i_length)));
    };
    const Bytes expected = encrypt(BlowFish(prefix(56), 1, 2), data, BlowFish::modeCbc);
    for (const std::size_t length : {57, 58, 72, 100})
        EXPECT_EQ(encrypt(BlowFish(prefix(length), 1, 2), data, BlowFish::modeCbc), expected) << length;
    EXPECT_NE(encrypt(BlowFish(prefix(55), 1, 2), data, BlowFish::modeCbc), expected);
}

TEST(BlowFish, BufferLengthMustBeWholeBlocks)
{
    const BlowFish cipher("Schl\xFC" "ssel", 0, 0);
    for (const std::size_t length : {0, 1, 7, 9, 12, 15}) {
        const Bytes in(length, 0x41);
        Bytes out(length + 8, 0x55);
        for (const int mode : {BlowFish::modeEcb, BlowFish::modeCbc, BlowFish::modeCfb}) {
            for (const bool isEncrypt : {true, false}) {
                try {
                    if (isEncrypt)
                        cipher.encryptBuffer(in, out, mode);
                    else
                        cipher.decryptBuffer(in, out, mode);
                    ADD_FAILURE() << "no exception for length " << length;
                } catch (const std::length_error& e) {
                    EXPECT_STREQ(e.what(), "Incorrect buffer length! Must be multiple of 8!");
                }
                EXPECT_EQ(out, Bytes(length + 8, 0x55)) << "written for length " << length;
            }
        }
    }

    // An output shorter than the input is refused before anything is written.
    const Bytes in(16, 0x41);
    Bytes out(8, 0x55);
    EXPECT_THROW(cipher.encryptBuffer(in, out, BlowFish::modeEcb), std::length_error);
    EXPECT_THROW(cipher.decryptBuffer(in, out, BlowFish::modeCbc), std::length_error);
    EXPECT_EQ(out, Bytes(8, 0x55));
}

TEST(BlowFish, EveryCallStartsFromTheVectorAndMayWorkInPlace)
{
    std::mt19937 rng(8);
    const BlowFish cipher("key", 0x01234567, 0x89ABCDEF);
    const Bytes data = randomBytes(rng, 48);
    for (const int mode : {BlowFish::modeEcb, BlowFish::modeCbc, BlowFish::modeCfb}) {
        const Bytes first = encrypt(cipher, data, mode);
        EXPECT_EQ(encrypt(cipher, data, mode), first) << mode;

        Bytes inPlace = data;
        cipher.encryptBuffer(inPlace, inPlace, mode);
        EXPECT_EQ(inPlace, first) << mode;
        cipher.decryptBuffer(inPlace, inPlace, mode);
        EXPECT_EQ(inPlace, data) << mode;
    }
}

TEST(BlowFish, DecryptWordsBlockReadsEachWordLeastSignificantByteFirst)
{
    const BlowFish cipher("key", 0x0BADF00D, 0xC0FFEE00);
    const Bytes block = fromHex("0123456789ABCDEF");
    for (const int mode : {BlowFish::modeEcb, BlowFish::modeCbc, BlowFish::modeCfb}) {
        const Bytes expected = decrypt(cipher, block, mode);
        const std::array<std::uint8_t, 8> result = cipher.decryptWordsBlock(0x67452301, 0xEFCDAB89, mode);
        EXPECT_EQ(Bytes(result.begin(), result.end()), expected) << mode;
    }
}

TEST(BlowFishDeathTest, EmptyKeyIsAProgrammingError)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEBUG_DEATH(BlowFish("", 0, 0), "key");
}
