/*
 * Decides which hints are due at the start and shows them. The tests work on their arguments alone
 * and show nothing; the boxes do not repeat them, so the caller has to ask the matching test
 * first. The texts come partly from the string store and partly from the two builders at the top.
 */
#include "messages/StartupHints.h"

#include "messages/HintBoxes.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"

#include <string>

namespace {

constexpr int upgradeVersion1721 = 1721;
// The upper ends of the acceptable scaling: 200 % on a standard screen, 250 % on a dense one.
constexpr int maxDpiOnStandardScreen = 192;
constexpr int maxDpiOnDenseScreen = 240;
constexpr int minPpiOfDenseScreen = 130;
constexpr int minEventsWithoutOffer = 5;

// The limits named in this text, 200% and 250%, match the two dpi constants above and have to
// change with them.
std::string scalingHintText(int i_percent)
{
    // The desktop's display scaling, which Windows calls its scaling, sets the size here.
    std::string text = "Ihre Bildschirmskalierung von " + std::to_string(i_percent) + "%, ";
    text += "die die Größe von Text, Apps und anderen grafischen Elementen bestimmt, "_w1252;
    text += "ist sehr hoch und liegt oberhalb des für Zandrel noch akzeptablen Bereichs!\n\n"_w1252;
    text += "Zandrel kann zwar auch mit dieser Skalierung ausgeführt werden, davon wird aber dringend abgeraten: "
            "In einigen Dialogen passen die Texte dann möglicherweise nicht mehr vollständig in die vorgesehenen "
            "Felder, und der Navigationsbereich links kann nur noch sehr wenige Monate anzeigen.\n\n"
            "Bitte verringern Sie daher die Skalierung in den Anzeigeeinstellungen Ihres Systems. "
            "Wir empfehlen:\n\n"
            "a) Standard-Monitore (bis 1920x1080 / 1920x1200 oder 2560x1440 / 2560x1600 bei 16:9 / 16:10):\n"
            "     optimal: 100% - 125%\n"
            "     empfohlen: 100% - 150%\n"
            "     noch akzeptabel: über 150% bis 200%\n"
            "     nicht empfohlen und nicht getestet: über 200%\n\n"
            "b) Hochauflösende 4K- oder UHD-Monitore (3840 x 2160 oder mehr):\n"
            "     optimal: 125% - 200%\n"
            "     empfohlen: 100% - 200%\n"
            "     noch akzeptabel: über 200% bis 250%\n"
            "     nicht empfohlen und nicht getestet: über 250%"_w1252;
    return text;
}

std::string demoEventsOfferText()
{
    std::string text = applicationNameStr;
    text += " einfacher zu testen und die Möglichkeiten der Software zu erkunden, können Sie automatisch "
            "generierte Beispiel-Events (Demo-Events) einfügen lassen.\n\n"_w1252;
    text += "Die Demo-Events können später - wann immer Sie möchten - entweder manuell oder noch einfacher unter "_w1252;
    text += inQuotes("Extras \\ Demo-Events \\ Demo-Events entfernen");
    text += " wieder alle automatisch entfernt werden.\n\n";
    text += "Möchten Sie die Demo-Events jetzt hinzufügen? (JA = empfohlen)"_w1252;
    return text;
}

}  // namespace

// True only when the update crosses 1721: from 1720 to 1721 or from 1700 to 1800, but not from
// 1721 to 1800.
bool isUpgradeNotice1721Due(int i_previousVersion, int i_runningVersion)
{
    return i_previousVersion < upgradeVersion1721 && i_runningVersion >= upgradeVersion1721;
}

// 96 dpi is 100%, so 120 gives 125 and 192 gives 200. The integer division cuts off fractions: 100
// dpi gives 104.
int windowsScalingPercent(int i_dpiX)
{
    return i_dpiX * 100 / 96;
}

// The limit itself is still accepted: 192 dpi passes on a screen of 96 ppi and 193 does not. From
// 130 ppi on, 240 is the last accepted value.
bool isWindowsScalingOutOfRange(int i_dpiX, int i_screenPpi)
{
    return i_dpiX > (i_screenPpi >= minPpiOfDenseScreen ? maxDpiOnDenseScreen : maxDpiOnStandardScreen);
}

// All three conditions must hold: no settings file was read, there are at most four events, and no
// demo events are present.
bool isDemoEventsOfferDue(bool i_settingsFileRead, int i_numEvents, bool i_hasDemoEvents)
{
    return !i_settingsFileRead && i_numEvents < minEventsWithoutOffer && !i_hasDemoEvents;
}

int showUpgradeNotice1721()
{
    return showHintNotice(theStringMgr().getStr(633), joinStoreTexts(634, 639), 750, 560);
}

int showEvDataFileSearchModeChangedNotice()
{
    return showHintNotice(theStringMgr().getStr(640), joinStoreTexts(641, 646), 840, 600);
}

void showWindowsScalingOutOfRangeHint()
{
    // Takes the current desktop dpi, so title and text name the same percentage.
    const int percent = windowsScalingPercent(desktopScalingDpi);
    const std::string title = "Bildschirmskalierung von " + std::to_string(percent) +
                              std::string("% außerhalb des akzeptablen Bereichs"_w1252);
    askSwitchableHint(title, scalingHintText(percent), 980, 725, "    OK    ", " Abbrechen ",
                      "Diesen Hinweis nicht mehr anzeigen", CfgVars::doShowMonScaleTooBigHintAgain, 2);
}

int askAddDemoEvents(const std::function<void()>& i_insertSampleEvents)
{
    const int answer = askWithoutCheckBox("Beispiel-Events eingeben?", demoEventsOfferText(), 720, 500,
                                          " JA  (empfohlen) ", "  NEIN  ", false, true, 3);
    // Only a clear no skips the insertion. The function must not be empty, since calling an empty
    // std::function throws. It runs before the answer is returned.
    if (answer != IDNO_MBRESULT)
        i_insertSampleEvents();
    return answer;
}
