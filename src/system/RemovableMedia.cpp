#include "system/RemovableMedia.h"

#include "foundation/ExecutablePath.h"
#include "foundation/FileChecks.h"
#include "foundation/FileSystemNames.h"
#include "platform/SystemDrive.h"
#include "settings/FileNameParts.h"

#include <optional>
#include <string>

namespace {

bool hasRemovableMediaMarker()
{
    return fileExists(joinPath(getExeFolderStr(), removableMediaMarkerFileName));
}

}  // namespace

bool isExecDirOnRemovableMedia(bool i_recheck)
{
    static std::optional<bool> cached;
    if (!cached || i_recheck)
        cached = hasRemovableMediaMarker();
    return *cached;
}

bool isExecDirOnRemovableMediaNotDriveC()
{
    // The drive of the user's home folder is the system's own: a program there is installed on it.
    return !platform::isOnSystemDrive(toFsPath(getExeFolderStr())) && hasRemovableMediaMarker();
}
