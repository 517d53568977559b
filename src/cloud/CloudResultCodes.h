#pragma once

#include <cstddef>

// The result codes of the cloud access; the user sees them in the cloud error message. 0 is success.
namespace cloudcode {

inline constexpr int ok = 0;
inline constexpr int resolveFailed = 2;
inline constexpr int libraryInitFailed = 3;
inline constexpr int connectFailed = 4;
inline constexpr int noSession = 5;
inline constexpr int handshakeFailed = 6;
inline constexpr int loginRefused = 7;
inline constexpr int loginTimedOut = 9;
inline constexpr int sftpStartTimedOut = 10;
inline constexpr int sftpStartFailed = 11;
// The server's key was not trusted: the user declined it, or was told why it was refused. No
// failure message follows, so the code is never shown.
inline constexpr int hostKeyNotTrusted = 12;
// The user cancelled the password question: the road ends as the user chose, without a message.
inline constexpr int loginCancelled = 13;

inline constexpr int readOpenFailed = 40;
inline constexpr int readOpenTimedOut = 41;
inline constexpr int readPassTimedOut = 42;
inline constexpr int readTimedOut = 43;
inline constexpr int readTooLarge = 44;
inline constexpr int readWithoutSession = 45;
inline constexpr int localCopyFailed = 46;

inline constexpr int writeOpenFailed = 80;
inline constexpr int writeOpenTimedOut = 81;
inline constexpr int writePassTimedOut = 82;
inline constexpr int writeTimedOut = 83;
inline constexpr int writeFailed = 85;  // also a text above the write limit

inline constexpr int statusUnreadable = 160;
inline constexpr int statusFieldBad = 161;
inline constexpr int programTooOld = 163;
inline constexpr int dataTooNew = 164;
inline constexpr int programTooNew = 165;
inline constexpr int accessSwitchAOff = 166;
inline constexpr int accessSwitchBOff = 167;
inline constexpr int accessSwitchCOff = 168;

}  // namespace cloudcode

// The largest remote file read and the largest text written, in bytes.
inline constexpr std::size_t cloudReadLimitBytes = 524288;
inline constexpr std::size_t cloudWriteLimitBytes = 131072;
