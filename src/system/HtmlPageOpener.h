#pragma once

#include <QUrl>

#include <string>

// Opens the program's web pages and local HTML files in the user's browser through the desktop,
// never through a shell.

// The address as a URL: an address with a scheme as it stands, a file path as a file URL, a
// relative one inside the program's folder. i_address is Windows-1252.
QUrl htmlPageUrl(const std::string& i_address);
// Opens the page; tells the user when no program could open it.
void openHtmlPageWithDesktop(const std::string& i_address);
// Makes openHtmlPageWithDesktop the opener of showHtmlPageInBrowser.
void installHtmlPageOpener();
