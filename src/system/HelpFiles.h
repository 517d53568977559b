#pragma once

#include <string>
#include <string_view>

// The program's help: an HTML and a PDF file in the "help" folder beside the program, or beside
// the program itself. Texts and paths are Windows-1252 program texts.

// "Zandrel-Hilfe-de.pdf" for "pdf": the help file's name for the extension ("html", "pdf").
std::string getHelpFileNameStr(std::string_view i_extension);
// The folder holding that file: the program folder + "/help", else the program folder; empty when
// neither holds it.
std::string getHelpDirPathStr(std::string_view i_extension);
// The full path of the help file; empty when the program has no help file of that kind.
std::string getHelpFilePathStr(std::string_view i_extension);
// Where the help file of that kind belongs: the program folder + "/help/" + its name.
std::string getExpectedHelpFilePathStr(std::string_view i_extension);

// The help commands: the HTML help in the browser, the PDF help in the PDF reader.
void openHtmlHelp();
void openPdfHelp();
