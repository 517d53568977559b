/*
 * Turns a file's modification time into text: the path gives the file identity, its seconds become
 * local time, and QorDateTime writes that without seconds.
 */
#include "datetime/FileTimeStamp.h"

#include "datetime/QorDateTime.h"
#include "foundation/FileIdentity.h"
#include "foundation/FileSystemNames.h"
#include "platform/LocalZone.h"

std::string getFileModifiedStr(const std::string& i_path)
{
    const FileIdentity file = fileIdentityOf(toFsPath(i_path));
    if (!file.exists)
        return {};
    const platform::BrokenDownTime local = platform::localTimeAt(file.modifiedSeconds);
    return QorDateTime(local.year, local.month, local.day, local.hour, local.minute).getDateTimeStr();
}
