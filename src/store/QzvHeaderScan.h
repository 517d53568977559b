#pragma once

#include <string>
#include <string_view>

// A quick plausibility scan of a calendar data file that has no usable checksum: its program
// version, the number of events its header declares, its event lines and the two lines that close
// its blocks. It searches plain texts line by line and does not parse the file.

// The program version of the file scanned last, its digits without the dots ("1.7.5.2" gives
// 1752); -1 until a scan has read one. A scan that finds none leaves it as it was.
extern int fileProgVersionNum;

// The most lines a scan reads.
inline constexpr int maxScannedLines = 1000000;

// True when the file's header names a program version of 4 to 8 digits and a count of events,
// its event lines (those holding "DTSTART") are as many as that count, and exactly two lines after
// the start of the event block hold a "]" or "}". The event block starts with the first event
// line, so that a calendar without events fails the scan and is left as it is. o_declared
// gets the declared count (it is left alone without one), o_counted the event lines. False for a
// file that cannot be read.
bool scanQzvFileHeader(const std::string& i_path, unsigned& o_declared, unsigned& o_counted);
// The same scan of the file's bytes.
bool scanQzvFileBytes(std::string_view i_bytes, unsigned& o_declared, unsigned& o_counted);
