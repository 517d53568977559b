#pragma once

#include <string>

// Messages in the standard message box (OK button only, the program's name as its title) that
// stay within a limit of 1024 characters: a longer one is replaced by a notice that names the
// limit.

// Notice 0, 1 or 2 (texts 397, 398, 399 of the text store) with its "%d" replaced by the limit
// 1024; the empty text for another number.
std::string buildTooLongMessage(int i_templateNum);

// The text followed by n in decimal; notice 0 instead when the text is longer than 1024
// characters.
void showNumberedLineMessage(const std::string& i_text, int i_n);
// a + b; notice 1 instead when together they are 1024 characters or longer.
void showTwoPartMessage(const std::string& i_a, const std::string& i_b);
// a + b + c (a message that names a file); notice 2 instead when together they are 1024
// characters or longer.
void showPathMsgBox(const std::string& i_a, const std::string& i_b, const std::string& i_c);
void showTextMsgBox(const std::string& i_text);
