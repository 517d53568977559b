#pragma once

#include "datetime/QorDateTime.h"

#include <cstdint>

// Marks a cloud operation: while one lives the idle rule keeps the connection, and each one
// notes the time of the last use. A counter, not a mutual exclusion (GUI thread only).
class CloudAccessLock {
public:
    CloudAccessLock();
    ~CloudAccessLock();
    CloudAccessLock(const CloudAccessLock&) = delete;
    CloudAccessLock& operator=(const CloudAccessLock&) = delete;
};

// Live locks; never below 0.
extern int cloudAccessLockCount;
// Date and minute of day of the last lock taken, seconds 0.
extern QorDateTime cloudLastAccessTime;
// The same moment on the monotonic clock, which the idle rule measures with.
extern std::int64_t cloudLastAccessMs;
