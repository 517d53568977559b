#pragma once

#include <functional>
#include <utility>

// A function that a higher layer installs at start-up for a lower one to call, such as the
// status line's builder for the navigation. Until one is installed a call does nothing.
template <typename... Args>
class InstalledHook {
public:
    using Function = std::function<void(Args...)>;

    // Installs i_function and returns the one it replaces.
    Function install(Function i_function) { return std::exchange(function, std::move(i_function)); }
    const Function& get() const { return function; }

    // Calls a copy, so that the function may install another one while it runs.
    void operator()(Args... i_args) const
    {
        if (const Function copy = function)
            copy(i_args...);
    }

private:
    Function function;
};
