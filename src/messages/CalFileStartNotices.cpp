#include "messages/CalFileStartNotices.h"

#include "messages/HintBoxes.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "settings/SettingsAtStart.h"

namespace {

constexpr int checkHintTitleText = 280;
constexpr int checkHintCheckBoxText = 301;
constexpr int restoredFileText = 302;
constexpr int missingOrDamagedText = 303;
constexpr int backupFolderText = 310;
constexpr int backupNameText = 311;

std::string settingsFolder()
{
    return fromFsPath(toFsPath(settingsFilePathStr).parent_path());
}

std::string probeNoticeText(const std::string& i_calFilePath, const std::string& i_backupName)
{
    const StringMgr& texts = theStringMgr();
    std::string text = std::string(texts.getStr(restoredFileText)) + " " + inQuotes(i_calFilePath);
    text += i_backupName.empty() ? texts.getStr(missingOrDamagedText) : "\n" + joinStoreTexts(304, 306);
    text += joinStoreTexts(307, 309);
    if (!i_backupName.empty()) {
        text += texts.getStr(backupFolderText);
        text += "\"" + settingsFolder() + texts.getStr(backupNameText) + inQuotes(i_backupName);
    }
    return text;
}

}  // namespace

void showCalFileCheckHintOnInit()
{
    const StringMgr& texts = theStringMgr();
    showYesNoDlgBoundToSetting(texts.getStr(checkHintTitleText), joinStoreTexts(281, 300), 1050, 800,
                               "      OK      ", "", false, false, texts.getStr(checkHintCheckBoxText),
                               CfgVars::doShowCalFileCheckHintOnInit, false, 2);
}

void showCalFileProbeNotice(const std::string& i_calFilePath, const std::string& i_backupName)
{
    showHintNotice(applicationNameStr, probeNoticeText(i_calFilePath, i_backupName), 900,
                   i_backupName.empty() ? 520 : 600);
}
