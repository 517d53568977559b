// The write loop of the SFTP transport against a scripted library: whatever the library answers,
// the loop ends within its deadlines and never calls again without waiting when nothing moved.
#include "cloud/CloudLimits.h"
#include "cloud/CloudResultCodes.h"
#include "cloud/SftpTransport.h"
#include "common/FakeClock.h"

#include <gtest/gtest.h>

#include <libssh2.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class SftpChunkWriterTest : public ::testing::Test {
protected:
    // Runs the loop over i_size bytes; i_answer gives the library's answer to a piece. A wait
    // moves the clock on by 500 ms. After 1000 calls the library fails, so a loop that spins
    // ends with 85 instead of running forever.
    int write(std::size_t i_size, const std::function<ssize_t(std::string_view)>& i_answer)
    {
        const std::string data(i_size, 'x');
        return writeSftpChunks(
            data,
            [&](std::string_view i_piece) -> ssize_t {
                pieces.push_back(i_piece.size());
                return pieces.size() > 1000 ? LIBSSH2_ERROR_SOCKET_SEND : i_answer(i_piece);
            },
            [&](const CloudDeadline&) {
                ++waits;
                clock.advanceMs(500);
            });
    }

    FakeClock clock{2026, 3, 10, 10, 0};
    platform::ScopedClock clockInstalled{clock};
    std::vector<std::size_t> pieces;
    int waits = 0;
};

TEST_F(SftpChunkWriterTest, EveryAnswerOfTheLibraryEndsInTime)
{
    struct Case {
        const char* name;
        std::function<ssize_t(std::string_view)> answer;
        int code;
    };
    const std::vector<Case> cases{
        {"takes nothing", [](std::string_view) -> ssize_t { return 0; }, cloudcode::writePassTimedOut},
        {"would block", [](std::string_view) -> ssize_t { return LIBSSH2_ERROR_EAGAIN; }, cloudcode::writePassTimedOut},
        {"fails", [](std::string_view) -> ssize_t { return LIBSSH2_ERROR_SOCKET_SEND; }, cloudcode::writeFailed},
        {"takes everything", [](std::string_view i_piece) { return static_cast<ssize_t>(i_piece.size()); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pieces.clear();
        waits = 0;
        EXPECT_EQ(write(70000, c.answer), c.code);
        EXPECT_LT(pieces.size(), 20U);
        if (c.code == cloudcode::writePassTimedOut) {
            EXPECT_EQ(static_cast<int>(pieces.size()), waits + 1) << "every call that moved nothing is followed by a wait";
        }
    }
}

TEST_F(SftpChunkWriterTest, PiecesAreAtMost32KiBAndFollowWhatWasTaken)
{
    EXPECT_EQ(write(70000, [](std::string_view i_piece) { return static_cast<ssize_t>(i_piece.size()); }), 0);
    EXPECT_EQ(pieces, (std::vector<std::size_t>{32768, 32768, 4464}));

    pieces.clear();
    EXPECT_EQ(write(40000, [](std::string_view i_piece) { return static_cast<ssize_t>(std::min<std::size_t>(i_piece.size(), 20000)); }),
              0);
    EXPECT_EQ(pieces, (std::vector<std::size_t>{32768, 20000})) << "the rest after what the first call took";
    EXPECT_EQ(waits, 0);
}

// A server that takes a byte now and then keeps each pass alive, but not the whole write.
TEST_F(SftpChunkWriterTest, ATrickleEndsAtTheWholeDeadline)
{
    bool takes = false;
    EXPECT_EQ(write(1000,
                    [&](std::string_view) -> ssize_t {
                        takes = !takes;
                        return takes ? 1 : LIBSSH2_ERROR_EAGAIN;
                    }),
              cloudcode::writeTimedOut);
    EXPECT_LE(static_cast<std::int64_t>(waits) * 500, cloudTimeLimits().writeTotalMs + 500);
}

TEST_F(SftpChunkWriterTest, NothingToWriteCallsNothing)
{
    EXPECT_EQ(write(0, [](std::string_view) -> ssize_t { return 0; }), 0);
    EXPECT_TRUE(pieces.empty());
}

}  // namespace
