#include "app/ChangedCalendarChoice.h"

#include "fileformats/CalendarVersionRead.h"
#include "messages/CalFileStartNotices.h"
#include "messages/LastStateCopyNotices.h"
#include "messages/ReadOnlyModeQuestions.h"
#include "store/CalendarFileProbe.h"
#include "store/ChecksumFile.h"

namespace {

// Where the choice could not be carried out, the first save would replace the last-state copy:
// nothing is written until the user has made room or put the copy aside.
void keepBothUnwritten(const std::string& i_path)
{
    enterReadOnlyModeLastSavedStateNotKept(i_path, lastStateFilePath(i_path));
}

void keepChangedFile(const std::string& i_path)
{
    std::string copyPath;
    if (!keepFileOverLastState(i_path, copyPath))
        keepBothUnwritten(i_path);
    else if (!copyPath.empty())
        showLastSavedStateKept(i_path, copyPath);
}

void putLastStateBack(const std::string& i_path)
{
    std::string backupPath;
    if (putLastStateInPlace(i_path, backupPath))
        showLastStatePutBack(i_path, backupPath);
    else
        keepBothUnwritten(i_path);
}

}  // namespace

void chooseBetweenChangedFileAndLastState(const std::string& i_path)
{
    if (askKeepChangedCalendarFile(i_path, readCalendarVersionFacts(i_path),
                                   readCalendarVersionFacts(lastStateFilePath(i_path))))
        keepChangedFile(i_path);
    else
        putLastStateBack(i_path);
}
