/*
 * Defines the program-wide flag, false at start and atomic for use across threads.
 */
#include "app/ReadOnlyDataMode.h"

std::atomic<bool> isReadOnlyDataMode{false};
