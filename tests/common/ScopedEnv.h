#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets an environment variable (removes it for a null value) for the lifetime of this object.
class ScopedEnv {
public:
    ScopedEnv(const char* i_name, const char* i_value) : name(i_name)
    {
        if (const char* old = std::getenv(i_name))
            previous = old;
        if (i_value != nullptr)
            ::setenv(i_name, i_value, 1);
        else
            ::unsetenv(i_name);
    }
    ~ScopedEnv()
    {
        if (previous)
            ::setenv(name, previous->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name;
    std::optional<std::string> previous;
};
