/*
 * Puts the quoted program name into a fixed English notice and writes that into the given folder
 * under the marker's name; applicationNameStr must be filled before the call, since the text uses
 * it three times.
 */
#include "app/RemovableMediaMarker.h"

#include "foundation/FileSystemNames.h"
#include "foundation/TextFiles.h"
#include "settings/FileNameParts.h"
#include "settings/ProgNameTexts.h"

void writeRemovableMediaMarkerFile(const std::string& i_folder)
{
    const std::string name = "\"" + applicationNameStr + "\"";
    const std::string text = "The existance of this file provides information for " + name + "\n" +
                             "that this installation of " + name +
                             " is located on a removable media like a USB stick or other.\n\n" +
                             "For correct operation of " + name + " please do NOT DELETE and NOT RENAME THIS FILE !!!";
    writeStrToFile(joinPath(i_folder, removableMediaMarkerFileName), text, false);
}
