#pragma once

#include "settings/ImportExportTexts.h"

#include <string>
#include <string_view>

// The protocol files of imports and exports: one text file per report in the protocol folder
// (getImExportProtocolDir), holding the complete list that the report box shortens.

// Makes sure the protocol folder exists and returns the path of a new protocol file: the time
// stamp of now, "-exportProtocol" or "-importProtocol", i_suffix and ".txt". A name that a report
// of the same second took gets "-2", "-3", ... before ".txt". Writes nothing itself; empty when
// the folder cannot be made.
std::string writeImExportProtocolFile(const std::string& i_suffix, bool i_isExport);

// The protocol's header: which file went where, when, and a row of dashes under it.
void buildImExportProtocolText(std::string& o_text, const std::string& i_otherFilePath, bool i_isExport);

// Writes the protocol file and shows the report box. The protocol holds i_dialogText (after the
// header when i_withHeader) without i_leaveOut and with i_replacement in place of i_toReplace;
// the box names the protocol file where the text holds protocolFilePlaceHolderStr. When the file
// cannot be written, the box says so in place of i_leaveOut. i_count sizes the box.
void reportWithProtocolFile(const std::string& i_title, const std::string& i_dialogText,
                            const std::string& i_leaveOut, int i_count, bool i_withHeader,
                            const std::string& i_otherFilePath, bool i_isExport, const std::string& i_toReplace,
                            const std::string& i_replacement);

// The last sentence of a report that lists events: where the protocol file keeps the list, or,
// above i_listLimit events, how many more are listed there only.
std::string buildProtocolListNotice(int i_count, int i_listLimit);
