#pragma once

// The process's standard offset from UTC in whole hours, east positive, truncated toward zero
// (an offset of 5:30 east gives 5).
int getLocalStdOffsetHours();
