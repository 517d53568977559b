#pragma once

#include <cstddef>
#include <string>

// The parts of a path. Both "/" and "\" separate folders (paths of files written on Windows
// keep their "\"); the last separator counts.

// The text after the last separator; the whole path when there is none ("D:\data\" gives "").
std::string getFileNamePart(const std::string& i_path);
// The text before the last separator; empty when there is none.
std::string getDirPart(const std::string& i_path);
// The text before the last separator into o_buffer of i_bufferSize bytes, zero-terminated; the
// buffer becomes empty when the path ends with a separator, has none before its last character
// or the text does not fit.
void getDirPartCStr(const char* i_path, char* o_buffer, std::size_t i_bufferSize);

// The text before the last "." (which may stand in a folder name); the whole path without one.
std::string stripFileExtension(const std::string& i_path);
// The text after the last "."; the whole path when there is none.
std::string getFileExtension(const std::string& i_path);

// The text from the first occurrence of i_term to its end; the whole text when the term does not
// occur; empty when the text or the term is empty.
std::string substrFromFirst(const std::string& i_text, const std::string& i_term);
