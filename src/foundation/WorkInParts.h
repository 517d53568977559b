#pragma once

#include <cstddef>
#include <functional>

// Work on many items split into parts that several threads take one after the other while the
// caller waits.

// The number of parts for i_numItems items: at least i_minItemsPerPart items each, at most
// i_maxParts parts, and at least one.
std::size_t numWorkParts(std::size_t i_numItems, std::size_t i_minItemsPerPart, std::size_t i_maxParts);

// The first of i_numItems items that part i_part of i_numParts takes; part i_numParts gives the
// end. The parts differ in size by one item at most.
constexpr std::size_t workPartStart(std::size_t i_numItems, std::size_t i_part, std::size_t i_numParts)
{
    return i_numItems * i_part / i_numParts;
}

// Runs i_work(part) once for each part 0..i_numParts-1 and returns when all are done. The caller's
// thread and helper threads, up to i_maxThreads threads in all and one per processor that the
// process may run on (a process pinned to two of eight gets two), each take the next part that
// nobody has taken. The caller waits only for parts that a helper has begun: a helper that a busy
// machine starts late finds nothing left, so the work never takes much longer than on the caller's
// thread alone. A helper that cannot start is left out.
void runWorkParts(std::size_t i_numParts, std::size_t i_maxThreads, std::function<void(std::size_t)> i_work);
