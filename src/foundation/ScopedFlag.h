#pragma once

// Raises a flag (a bool or an atomic one) for the lifetime of a scope and lowers it on every way
// out, an exception included.
template <class Flag>
class ScopedFlag {
public:
    explicit ScopedFlag(Flag& io_flag) : flag(io_flag) { flag = true; }
    ~ScopedFlag() { flag = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    Flag& flag;
};
