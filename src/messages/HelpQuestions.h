#pragma once

#include <string>

// Questions before a help document, a web page or the cloud list is opened, and the message when a
// help file cannot be opened. The questions only ask; their callers open.

// Before a PDF file is shown (switchable: CfgVars::doShowPdfReaderStartHint). 7 or 2: not opened.
int askStartPdfReaderForHelp(const std::string& i_pdfFile);
// Before a page is shown in the browser; i_kindWord names it ("Webseite", "HTML-Datei"). An online
// page is switched off by CfgVars::doShowBrowsersStartHint, a local one by
// CfgVars::doShowLocalWebPageHint. 7 or 2: not opened.
int askStartBrowserForHelp(const std::string& i_address, const std::string& i_kindWord, bool i_isOnline);
// The file ("PDF" or "HTML" as i_kind) or web address could not be opened; a missing local help file
// gets instructions to restore it.
int showCannotOpenFileOrUrlMsg(const std::string& i_kind, const std::string& i_address);
// Before the cloud list is opened (switchable: CfgVars::doShowCloudAccessStartHint). 6: open the list;
// 7: the privacy statement is opened instead; 2: nothing.
int askStartCloudAccess();
