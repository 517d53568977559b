/*
 * Keeps a text for each path kind on how it was found; the setter for the user's choice also
 * stores its text as a setting, to be saved with the others.
 */
#include "system/DetectedPathTypes.h"

#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVars.h"

std::array<std::string, 3> detectedPathTypes{"wasn't searched for yet", "wasn't searched for yet",
                                             "wasn't searched for yet"};

const std::string& getDetectedPathTypeStr(PathTypeKind i_kind)
{
    return detectedPathTypes[i_kind];
}

void setDetectedDataFilePathType(const std::string& i_text)
{
    detectedPathTypes[QZV_FILE] = i_text;
}

void setDetectedPathTypeByUserChoice(const std::string& i_text)
{
    detectedPathTypes[QZV_FILE_FIRST] = i_text;
    CfgVars::detectedFirstEvDataPathType = i_text;
    markSettingsChanged();
}
