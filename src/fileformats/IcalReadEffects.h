#pragma once

#include <functional>
#include <utility>
#include <vector>

// What reading one VEVENT changes in the import's shared state (notices, counters, zone lists).
// While the events of a file are read on several threads, each thread holds the changes of the
// event it reads; the caller then applies them event by event in file order, so that the shared
// state ends up as after reading on one thread.
class IcalReadEffects {
public:
    void hold(std::function<void()> i_change) { changes.push_back(std::move(i_change)); }
    void apply() const;

private:
    std::vector<std::function<void()>> changes;
};

// Makes the changes of i_effects' event held there while it lives on this thread.
class ScopedIcalReadEffects {
public:
    explicit ScopedIcalReadEffects(IcalReadEffects& io_effects);
    ~ScopedIcalReadEffects();
    ScopedIcalReadEffects(const ScopedIcalReadEffects&) = delete;
    ScopedIcalReadEffects& operator=(const ScopedIcalReadEffects&) = delete;

private:
    IcalReadEffects* previous;
};

// Applies a change of the shared import state now, or holds it for the event this thread reads.
void applyOrHoldIcalReadEffect(std::function<void()> i_change);
