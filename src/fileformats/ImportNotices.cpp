/*
 * Collects notices per kind in one shared array, with a full text for the protocol file and a
 * shortened one for the report box. The append functions only read the count, so the caller has to
 * raise it before each notice and clear the lists between reports.
 */
#include "fileformats/ImportNotices.h"

#include "fileformats/EventFile.h"
#include "foundation/Cp1252.h"
#include "foundation/PathParts.h"
#include "settings/SettingsAtStart.h"

#include <array>

namespace {

std::array<ImportNoticeList, importNoticeKindCount> noticeLists;

}  // namespace

ImportNoticeList& getImportNotices(ImportNoticeKind i_kind)
{
    return noticeLists[static_cast<std::size_t>(i_kind)];
}

void clearImportNotices()
{
    noticeLists = {};
}

int importNoticeDialogLimit(ImportNoticeKind i_kind)
{
    constexpr int leftOutListLimit = 10;
    return i_kind == ImportNoticeKind::eventLeftOut ? leftOutListLimit : importNoticeListLimit;
}

void appendImportNotice(ImportNoticeKind i_kind, const std::string& i_notice)
{
    ImportNoticeList& list = getImportNotices(i_kind);
    list.protocolText += i_notice + "\n\n";
    // With a limit of 10, the notices at counts 1 to 10 reach the box and the one at 11 goes to
    // the protocol only.
    if (list.count <= importNoticeDialogLimit(i_kind))
        list.dialogText += i_notice + "\n\n";
}

void appendExportNotice(const std::string& i_notice, const std::string& i_extraLine)
{
    const std::string notice = i_extraLine.empty() ? i_notice : i_notice + "\n" + i_extraLine;
    ImportNoticeList& list = getImportNotices(ImportNoticeKind::exportNotice);
    list.protocolText += notice + "\n\n";
    // The closing line appears only at exactly one above the limit, so the count must rise in
    // steps of one: a jump past that value would omit it.
    if (list.count <= importNoticeListLimit)
        list.dialogText += notice + "\n\n";
    else if (list.count == importNoticeListLimit + 1)
        list.dialogText += makeMoreEventsInProtocolNotice();
}

std::string makeMoreEventsInProtocolNotice()
{
    return std::string("Es folgen weitere Events, die hier nicht mehr aufgezählt werden können, aber in einer "_w1252) +
           "Export" + "-Protokolldatei im Verzeichnis \"" + getImExportProtocolDir() +
           std::string("\" vollständig aufgezählt sind.\n"_w1252);
}

std::string getImExportProtocolDir()
{
    return getDirPart(settingsFilePathStr) + "/ImportExportProtocols";
}
