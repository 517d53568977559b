#include "settings/ReadOnlyDataMode.h"

std::atomic<bool> isReadOnlyDataMode{false};
