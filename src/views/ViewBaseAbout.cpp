/*
 * Puts together one text from the program name, numbered strings of the text store and the paths
 * of this installation, and shows it in a message box. The box size comes from the pixel size of
 * the screen, in fixed steps.
 */
#include "views/ViewBase.h"

#include "foundation/Cp1252.h"
#include "foundation/ExecutablePath.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/ProgNameTexts.h"
#include "settings/SettingsAtStart.h"
#include "store/CalendarFilePaths.h"
#include "system/HelpFiles.h"

namespace {

constexpr int titleTextNum = 647;

int aboutBoxWidth()
{
    // Two steps: a screen of 1024 pixels or wider gives 1024, a narrower one 960.
    return screenWidthPx >= 1024 ? 1024 : 960;
}

int aboutBoxHeight()
{
    // Tested from the tallest step down, so a height of 900 gives 800, 790 gives 768 and 760 gives
    // 720.
    if (screenHeightPx >= 800)
        return 800;
    return screenHeightPx >= 768 ? 768 : 720;
}

}  // namespace

void ViewBase::showAboutBox()
{
    const StringMgr& texts = theStringMgr();
    const std::string helpPath = getHelpFilePathStr("pdf");
    std::string text = progNameAndVersionStr + texts.getStr(27) + texts.getStr(332) + ", " + texts.getStr(161) + "\n";
    text += "\n";
    // The std::string starts the chain, because two results of getStr can't be joined with + on
    // their own.
    text += std::string(texts.getStr(22)) + texts.getStr(23) + getExecutableFullPathStr() + "\n";
    text += texts.getStr(24) + settingsFilePathStr + "\n";
    text += texts.getStr(25) + evDataFileFullPathStr + "\n";
    // A path on this system joins its folders with "/".
    text += texts.getStr(113) + getExeFolderStr() + "/" + texts.getStr(554) + "\n";
    // Text 385 takes the place of an empty help path.
    text += texts.getStr(114) + (helpPath.empty() ? std::string(texts.getStr(385)) : helpPath) + "\n\n";
    text += "1) Wichtige Hifsdateien zur DATEN-Kalenderdatei im gleichen Verzeichnis wie diese:\n";
    text += evDataFileNameStr + ".checksum, " + evDataFileNameStr + ".lastState, " + evDataFileNameStr +
            ".lastState.checksum.\n";
    // Adjacent literals are joined before the suffix applies, so it also covers the first half
    // with its ß.
    text += "Mehr Infos dazu in der Hilfe im Kapitel \"Sicherheitsmaßnahmen zum Schutz Ihrer aktiven "
            "Kalenderdatei\".\n"_w1252;
    showMsgBoxDialog(texts.getStr(titleTextNum) + applicationNameStr, text, aboutBoxWidth(), aboutBoxHeight(), true,
                     true, NORMAL_MBKIND);
}
