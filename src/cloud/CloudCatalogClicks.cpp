#include "cloud/CloudCatalogClicks.h"

#include "cloud/CloudCatalogDownload.h"
#include "cloud/CloudCatalogList.h"
#include "cloud/CloudCatalogParser.h"
#include "cloud/CloudCatalogView.h"
#include "cloud/CloudCheckValue.h"
#include "cloud/CloudCounters.h"
#include "cloud/CloudDisconnect.h"
#include "cloud/CloudErrorMessage.h"
#include "cloud/CloudListHitRects.h"
#include "cloud/CloudLocalCopy.h"
#include "fileformats/EventImport.h"
#include "fileformats/ImportDriverState.h"
#include "fileformats/ImportJob.h"
#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "messages/CloudFileDescription.h"
#include "store/EventStoreState.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

bool isCloudFileListShown = false;
std::vector<std::string> importedCloudFileNames;
bool returnAfterCloudImportFlag = false;

void showCloudListMode()
{
    isCloudFileListShown = true;
    isCloudFileListMode = true;
}

void leaveCloudListMode()
{
    isCloudFileListShown = false;
    isCloudFileListMode = false;
}

namespace {

constexpr int describeAnswer = IDYES_MBRESULT;
constexpr int importAnswer = IDNO_MBRESULT;
constexpr int checkFailedCode = 53;
constexpr int cloudImportOrigin = 2;
constexpr int importDoneGoTo = 0;
constexpr int importDone = 1;
constexpr const char* importCounterName = "globIcalDownloadCntr.cnt";

// The downloaded copy of an offered file goes when the road ends, whichever way it ends; the
// import deletes it itself once it has read it.
class LocalCopyRemoval {
public:
    explicit LocalCopyRemoval(const std::string& i_remoteName) : path(fromFsPath(cloudLocalCopyPath(i_remoteName))) {}
    ~LocalCopyRemoval() { deleteImportDownload(path); }
    LocalCopyRemoval(const LocalCopyRemoval&) = delete;
    LocalCopyRemoval& operator=(const LocalCopyRemoval&) = delete;

private:
    std::string path;
};

int askDescribeOrImport(const std::string& i_entryName)
{
    const std::string question = std::string("Bitte wählen Sie, ob Sie zunächst eine Kurzbeschreibung der "
                                             "ausgewählten Kalenderdatei\n\n    \""_w1252) +
                                 i_entryName +
                                 "\"\n\naus der Zandrel-Cloud erhalten wollen, oder ob Sie die Kalenderdatei "
                                 "direkt importieren wollen!";
    return showMsgBoxWithDontShowAgain(
        "Möchten Sie eine Kurzbeschreibung der Kalenderdatei aus der Cloud oder gleich den direkten Import?"_w1252,
        question, 800, 520, "Kurzbeschreibung anzeigen", "  Direkt importieren  ", " Abbrechen ", false);
}

// The file's text, downloaded on the first choice that needs it; none when the download failed
// (and was reported).
std::optional<std::string> downloadOnce(const std::string& i_remoteName)
{
    int code = 0;
    bool messageShown = false;
    std::string text = downloadCloudFileStr(i_remoteName, code, messageShown);
    if (code == 0 && !text.empty())
        return text;
    // An empty file shows no message of its own.
    if (!messageShown || code == 0)
        showCloudErrorForCode(code);
    return std::nullopt;
}

void describe(std::size_t i_index, const std::string& i_text)
{
    std::vector<CloudEntryDescription> catalogue;
    catalogue.reserve(cloudCatalogEntries.size());
    for (const CloudCatalogEntry& entry : cloudCatalogEntries)
        catalogue.push_back({entry.name, entry.dateTime.getDate()});
    // The clicked entry's own note.
    showCloudCalFileDescription(catalogue, static_cast<int>(i_index), i_text, areCloudCatalogNotesShown(),
                                cloudCatalogEntries[i_index].note);
}

// The file's own counter at its first import in this run.
void countFirstImport(const std::string& i_entryName, const std::string& i_remoteName)
{
    if (std::ranges::find(importedCloudFileNames, i_entryName) != importedCloudFileNames.end())
        return;
    incrementCloudFileDownloadCounter(i_remoteName);
    importedCloudFileNames.push_back(i_entryName);
}

// After an import: the list left for the view before it (unless the import went to its first event
// already) and the connection closed.
void finishImport(DocViewIfc* i_view, int i_result)
{
    if (i_result == importDone) {
        returnAfterCloudImportFlag = true;
        leaveCloudListForLastView(i_view);
        returnAfterCloudImportFlag = false;
    }
    // However the list was left, an import ends the connection.
    cloudDisconnect();
    leaveCloudListMode();
}

// The road of a click on an offered file: the user chooses between its short description and its
// import, the file is downloaded once and checked, and imported. The downloaded copy is gone when
// the road ends, whichever way. True when the road ended with the file imported or its download
// failed, false when it was cancelled or the file failed its check.
bool runCloudFileRoad(DocViewIfc* i_view, DocBase* i_doc, std::size_t i_index)
{
    // Copied: an import that leaves the list may change the entries.
    const CloudCatalogEntry entry = cloudCatalogEntries[i_index];
    const std::string remoteName = entry.getRemoteFileName();
    // An entry the catalogue refused is never fetched.
    if (!entry.isOfferedFile() || !isSafeCloudFileName(remoteName)) {
        showCloudErrorForCode(cloudCatalogFaultCode);
        return true;
    }
    const LocalCopyRemoval removal(remoteName);
    std::optional<std::string> text;
    for (;;) {
        const int answer = askDescribeOrImport(entry.name);
        if (answer != describeAnswer && answer != importAnswer)
            return false;
        if (!text) {
            text = downloadOnce(remoteName);
            if (!text)
                return true;
        }
        if (!verifyCloudFileCheckValue(*text, entry)) {
            showCloudErrorForCode(checkFailedCode);
            return false;
        }
        if (answer == importAnswer)
            break;
        describe(i_index, *text);
    }
    incrementCloudCounterFile(importCounterName);
    ImportJob job(cloudImportOrigin, remoteName, getHashedLocalFileNameStr(remoteName));
    // Counted on the connection that brought the file, which the jump to its events ends.
    job.afterFileRead = [&entry, &remoteName] { countFirstImport(entry.name, remoteName); };
    const int result = runEventImport(i_view, i_doc, "", job);
    if (result != importDoneGoTo && result != importDone)
        return false;
    finishImport(i_view, result);
    return true;
}

// ".." leaves the root list and goes from a folder back to the root; another folder is opened.
int openFolder(DocViewIfc* i_view, std::string i_name)
{
    if (i_name.starts_with("..")) {
        if (cloudListLevel == 1) {
            leaveCloudListForLastView(i_view);
            return 1;
        }
        cloudListLevel = 1;
    } else {
        cloudListLevel = 2;
        cloudCurrentFolder = i_name;
        cloudPreviousFolder = i_name;
    }
    showCloudCatalogInView(i_view, false, false);
    return 0;
}

}  // namespace

int onCloudCatalogEntryClicked(DocViewIfc* i_view, DocBase* i_doc, int i_x, int i_y)
{
    const int hit = findCloudListEntryAt(i_x, i_y);
    if (hit < 0 || static_cast<std::size_t>(hit) >= cloudCatalogEntries.size())
        return 0;
    const auto index = static_cast<std::size_t>(hit);
    const CloudCatalogEntry& entry = cloudCatalogEntries[index];
    if (entry.kind == CLOUD_TEXT_KIND)
        return 0;
    if (entry.kind == CLOUD_FOLDER_KIND)
        return openFolder(i_view, entry.name);
    return runCloudFileRoad(i_view, i_doc, index) ? 1 : 0;
}