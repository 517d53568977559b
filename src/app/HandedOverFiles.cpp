/*
 * Queues the paths of a later start and works them off one per timer step. The queue keeps their
 * order; takeNextHandedOverFile sends the front entry to the calendar opening or to
 * importExternalFile, which passes its path to the active view controller through
 * pendingExternalImportPath.
 */
#include "app/HandedOverFiles.h"

#include "app/NavPaneSyncTick.h"
#include "fileformats/EventJsonEntry.h"
#include "fileformats/ImportDriverState.h"
#include "foundation/FileSystemNames.h"
#include "settings/CalendarPathRefusal.h"
#include "messages/OpenDialogCount.h"
#include "store/CalendarFilePaths.h"
#include "views/OpenChosenDataFile.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <QApplication>

#include <deque>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace {

struct HandedOverFile {
    std::filesystem::path path;
    bool isCalendar = false;
};

std::deque<HandedOverFile> waitingFiles;

bool isIdle()
{
    return startupNavDone && openDialogCount <= 0 && QApplication::activeModalWidget() == nullptr &&
           !isImportRunning && activeViewController != nullptr;
}

// A calendar named by a later start becomes the open calendar, as one chosen by the open command;
// the calendar that is open already stays as it is.
void openHandedOverCalendar(const std::filesystem::path& i_path)
{
    // On an error, such as a file that is gone, equivalent gives false instead of throwing, and
    // the path goes on to the check below.
    std::error_code noMatter;
    if (std::filesystem::equivalent(i_path, toFsPath(evDataFileFullPathStr), noMatter))
        return;
    if (const std::optional<std::string> text = calendarPathTextOrRefusal(i_path, CalendarPathOrigin::commandLine))
        openChosenDataFile(*activeViewController, *text);
}

}  // namespace

void queueHandedOverFiles(const CommandLineArgs& i_args)
{
    // The calendar is queued ahead of the import, so when both are given, its opening is tried
    // first.
    if (!i_args.evDataFilePath.empty())
        waitingFiles.push_back({i_args.evDataFilePath, true});
    if (!i_args.importFilePath.empty())
        waitingFiles.push_back({i_args.importFilePath, false});
}

void takeNextHandedOverFile()
{
    if (waitingFiles.empty() || !isIdle())
        return;
    // Taken off the queue before the work starts, so a timer step during a dialog of this file
    // cannot take it twice.
    const HandedOverFile file = std::move(waitingFiles.front());
    waitingFiles.pop_front();
    if (file.isCalendar)
        openHandedOverCalendar(file.path);
    else
        importExternalFile(file.path);
}

void importExternalFile(std::filesystem::path i_path)
{
    if (i_path.empty() || activeViewController == nullptr)
        return;
    pendingExternalImportPath = std::move(i_path);
    activeViewController->runImportFromFile();
    pendingExternalImportPath.clear();
}
