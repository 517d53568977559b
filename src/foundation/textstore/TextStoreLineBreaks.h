#pragma once

#include <string>

// Turns every backslash-n of a stored text into one line feed, except a backslash-n at the very
// start of the text and one whose backslash follows another backslash; both stay as they are.
void convertTextStoreLineBreaks(std::string& io_text);
