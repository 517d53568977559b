#include "system/RemovableMedia.h"

#include "foundation/ExecutablePath.h"
#include "foundation/FileChecks.h"
#include "settings/FileNameParts.h"

#include <optional>
#include <string>

bool isExecDirOnRemovableMedia(bool i_recheck)
{
    static std::optional<bool> cached;
    if (!cached || i_recheck)
        cached = fileExists(getExeFolderStr() + "/" + std::string(removableMediaMarkerFileName));
    return *cached;
}
