#pragma once

#include <utility>

// Sets a busy flag for the lifetime of the object, so a second entry (a re-entrant timer, a nested
// event loop) finds it set and keeps out. When the flag was set already nothing is held, and the
// flag is left for its first holder to clear. Flag is bool or std::atomic<bool>.
template <typename Flag>
class FlagHold {
public:
    explicit FlagHold(Flag& io_flag) : flag(io_flag), isHeld(!setAndTellOld(io_flag)) {}
    ~FlagHold()
    {
        if (isHeld)
            flag = false;
    }
    FlagHold(const FlagHold&) = delete;
    FlagHold& operator=(const FlagHold&) = delete;

    bool held() const { return isHeld; }

private:
    static bool setAndTellOld(Flag& io_flag)
    {
        if constexpr (requires { io_flag.exchange(true); })
            return io_flag.exchange(true);
        else
            return std::exchange(io_flag, true);
    }

    Flag& flag;
    bool isHeld;
};
