/*
 * Checks that writing the marker replaces whatever the program folder's marker file held with the
 * exact notice text, and that the program then counts as running from removable media.
 */
#include "app/RemovableMediaMarker.h"

#include "StartChoiceTest.h"
#include "common/FileBytes.h"
#include "system/RemovableMedia.h"

#include <gtest/gtest.h>

namespace {

class RemovableMediaMarker : public StartChoiceTest {};

}  // namespace

TEST_F(RemovableMediaMarker, MarksTheProgramFolderAsPortable)
{
    const std::filesystem::path marker = user.programFolder() / "removableMediaInstallation.txt";
    // Old content has to vanish completely: the whole file is compared below, so appending to it
    // or keeping it would fail.
    writeFileBytes(marker, "alt");
    writeRemovableMediaMarkerFile(user.programFolder().string());
    EXPECT_EQ(readFileBytes(marker),
              "The existance of this file provides information for \"Zandrel\"\r\n"
              "that this installation of \"Zandrel\" is located on a removable media like a USB stick or other.\r\n"
              "\r\n"
              "For correct operation of \"Zandrel\" please do NOT DELETE and NOT RENAME THIS FILE !!!");
    EXPECT_TRUE(isExecDirOnRemovableMedia(true));
}
