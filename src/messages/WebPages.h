#pragma once

#include <string>

// The program's web pages, and the seam through which the dialogs open a page in the browser.

// Text 126 of the text store is the base address; pages 127 to 132 and 136 to 140 are their text
// appended to it. Empty for any other number.
std::string getWebPageUrlStr(int i_page);

// Opens a web page or a local HTML file in the user's browser, asking first where the settings
// say so. The system integration installs the real opener at start-up; until then nothing opens.
using HtmlPageOpenFn = void (*)(const std::string& i_address);

void setHtmlPageOpener(HtmlPageOpenFn i_opener);
void showHtmlPageInBrowser(const std::string& i_address);
