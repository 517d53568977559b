#pragma once

#include <QUrl>

#include <functional>
#include <string>
#include <string_view>

// The one road by which the program opens web pages, local HTML files and PDF files: the desktop's
// xdg-open, started with the target's URL as its only argument, never through a shell.
// Targets are Windows-1252 program texts.

// Called on the GUI thread once the opener has ended without finding a program for the target.
using NoProgramHandler = std::function<void()>;
// Starts the desktop's opener for the URL; false when it could not be started. i_onNoProgram
// runs later, when the opener ends having found no program that shows the target.
using DesktopLauncher = std::function<bool(const QUrl& i_url, NoProgramHandler i_onNoProgram)>;
// Installs another launcher (tests record what would open) and returns the one it replaces.
DesktopLauncher setDesktopLauncher(DesktopLauncher i_launcher);
// The real launcher: xdg-open on PATH, its end awaited by the event loop, not by the window.
// Its exit codes 3 (no tool for the target) and 4 (the program failed) mean nothing was shown.
bool launchWithXdgOpen(const QUrl& i_url, NoProgramHandler i_onNoProgram);

// A web address begins with "http://", "https://" or "www." (in any letter case); a local path
// that merely contains "www." in a folder name is a file, and a web page without "www." is a page.
bool isWebAddress(std::string_view i_target);
// The target as a URL: a web address as it stands ("https://" before a bare "www."), a file URL as
// it stands, a file path as a file URL, a relative one inside the program's folder.
QUrl htmlPageUrl(const std::string& i_target);

// Opens a web address or a local HTML file, asking first where the settings say so; a missing
// local file and an opener that cannot start are told. Returns the last answer (6 when opened).
int showHtmlPageInBrowserOnDesktop(const std::string& i_target);
// Opens a PDF file in the same way.
int showPdfFileInReader(const std::string& i_path);

// Makes showHtmlPageInBrowserOnDesktop the opener of showHtmlPageInBrowser.
void installHtmlPageOpener();
