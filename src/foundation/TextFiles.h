#pragma once

#include <istream>
#include <string>
#include <vector>

// Whole-file input and output. Paths are Windows-1252 program texts. The program's text files
// keep the line ends of their Windows origin: in text mode each line feed is written as carriage
// return and line feed, and reading turns that pair back into one line feed and ends the content
// at a byte 0x1A. Files are opened for reading only.

// The text as text mode writes it: every line feed preceded by a carriage return.
std::string withCrLfLineEnds(const std::string& i_text);

// Replaces the file's content by the text (binary: unchanged; else in text mode) through a
// temporary file, so that a failed write leaves the old file as it was. False on failure.
bool writeStrToFile(const std::string& i_path, const std::string& i_text, bool i_binary);

// The whole content in text mode; empty when the file cannot be opened.
std::string readFileToStr(const std::string& i_path);
// The same without any carriage return or line feed.
std::string readFileToStrNoLineBreaks(const std::string& i_path);
// The non-empty lines (at most the first 1,000,000 lines are read), each but one that ends at
// the end of the file followed by "\r\n"; empty when the file cannot be opened.
std::string readTextFileCrlf(const std::string& i_path);
// The lines joined without a separator; empty when the file cannot be opened or its end is not
// reached within 16384 lines and 16384 characters.
std::string readTextFileJoined(const std::string& i_path);
// The lines while fewer than i_maxLines lines and i_maxChars characters have been read; no
// lines when the file cannot be opened.
std::vector<std::string> readFileLines(const std::string& i_path, int i_maxLines, int i_maxChars);

// Writes every byte of the source as two upper-case hex digits, without separators. False when
// the source cannot be read or the destination not written.
bool fileToHexDigitsFile(const std::string& i_sourcePath, const std::string& i_destPath);

// The next byte (0..255) that is a digit, ";", a letter A..Z or a..z, or one of the umlauts of
// the DOS code pages 437 and 850 (129, 132, 142, 148, 153, 154, 225); every other byte is
// skipped. -1 at the end of the stream.
int readNextWordChar(std::istream& io_file);
