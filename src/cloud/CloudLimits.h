#pragma once

#include <cstdint>

// How long each step of a cloud connection may take, in milliseconds of the monotonic clock.
// Tests shorten them; the program keeps the defaults.
struct CloudTimeLimits {
    int resolveMs = 5000;       // name resolution (code 2)
    int connectMs = 5000;       // the TCP connect (code 4)
    int handshakeMs = 5000;     // the SSH handshake (code 6)
    int loginMs = 3000;         // the password login (code 9)
    int sftpStartMs = 3000;     // opening the SFTP subsystem (code 10)
    int openFileMs = 3000;      // opening a remote file (codes 41 and 81)
    int readPassMs = 3000;      // one reading pass (code 42)
    int readTotalMs = 7500;     // a whole read (code 43)
    int writePassMs = 4096;     // one written chunk (code 82)
    int writeTotalMs = 8192;    // a whole write (code 83)
    int replaceMs = 3000;       // putting a written file in place of the old one (code 85)
    int socketWaitMs = 10000;   // one wait for the socket
    int teardownMs = 1000;      // a polite goodbye before the socket is closed
};

CloudTimeLimits& cloudTimeLimits();

// A point in time on the monotonic clock, i_ms from now.
class CloudDeadline {
public:
    explicit CloudDeadline(int i_ms);

    bool passed() const;
    // Milliseconds left, 0 once passed; at most INT32_MAX.
    int remainingMs() const;

private:
    std::int64_t end;
};
