/*
 * Swaps TZ for a scope and restores it afterwards; nested objects must end in reverse order.
 */
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// Sets the process's time zone (TZ) for the lifetime of this object.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* i_tz)
    {
        // Copied before setenv, which may invalidate getenv's pointer; an unset TZ leaves previous
        // empty and is unset again.
        if (const char* old = std::getenv("TZ"))
            previous = old;
        setenv("TZ", i_tz, 1);
        tzset();
    }

    ~ScopedTimeZone()
    {
        if (previous)
            setenv("TZ", previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> previous;
};
