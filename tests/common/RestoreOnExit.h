#pragma once

#include <tuple>

// Takes a copy of the given variables (settings, program-wide state) and puts the copies back
// when it goes out of scope, so that one test's changes never reach the next.
template <typename... Ts>
class RestoreOnExit {
public:
    explicit RestoreOnExit(Ts&... io_variables) : variables(io_variables...), saved(io_variables...) {}
    ~RestoreOnExit() { variables = saved; }
    RestoreOnExit(const RestoreOnExit&) = delete;
    RestoreOnExit& operator=(const RestoreOnExit&) = delete;

private:
    std::tuple<Ts&...> variables;
    std::tuple<Ts...> saved;
};
