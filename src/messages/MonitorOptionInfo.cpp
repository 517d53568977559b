/*
 * Assembles the explanation of the high-resolution option from a fixed text and, if the screen is
 * tall enough, from what was measured of the monitor. The sections follow in a set order: monitor,
 * density and verdict, advice on overruling, and a second note; later ones refer back to earlier
 * ones, so they cannot be moved freely. The text is built anew on each call from the global screen
 * values and CfgVars::highResoMonDetType, which must be set by then. Each measured section ends
 * with one line break and its successor starts with one, so a blank line remains even when the
 * advice is empty.
 */
#include "messages/MonitorOptionInfo.h"

#include "messages/HintBoxes.h"
#include "foundation/Cp1252.h"
#include "foundation/NumConv.h"
#include "foundation/ScreenMetrics.h"
#include "settings/CfgVars.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// The measured section needs this much room; from the second height it has a second note.
constexpr int minHeightForMeasuredSection = 864;
constexpr int minHeightForSecondNote = 1000;
// These three values are compared with CfgVars::highResoMonDetType and have to match what is
// stored there. With any other value the verdict is worded as the program's own and the advice
// stays empty.
constexpr int autoHighResDetType = 0;
constexpr int alwaysHighResDetType = 1;
constexpr int neverHighResDetType = 2;

constexpr std::string_view optionText =
    "ACHTUNG: DIESE OPTION HAT AUSWIRKUNGEN AUF DIE SCHRIFTGRÖßE IN HINWEISDIALOGEN!\n\n"
    "Sehr hochauflösende Monitore (UHD, \"4K\") und moderne Notebook-Bildschirme haben eine hohe Pixeldichte. "
    "Texte erscheinen auf ihnen bei gleicher Skalierung der Anzeige kleiner als auf anderen Monitoren.\n\n"
    "Zandrel ermittelt daher die Pixeldichte Ihres Monitors und vergrößert auf solchen Monitoren die Schrift der "
    "Hinweisdialoge.\n\n"
    "Wir empfehlen die Auswahl \"Automatisch ermitteln (empfohlen)\". Mit \"Immer ...\" und \"Niemals ...\" "
    "können Sie das Ergebnis der automatischen Ermittlung überstimmen.\n\n"
    "Eine größere Schrift der Hinweisdialoge erreichen Sie auch auf anderen Wegen: mit einer größeren Schrift "
    "in der Hauptansicht zusammen mit der Option \"Schriftgröße der Hinweisdialoge an die der Hauptansicht "
    "anpassen\", oder mit einer höheren Skalierung in den Anzeigeeinstellungen Ihres Systems.\n\n"
    "Wie die Schrift mit der gewählten Einstellung aussieht, zeigt Ihnen als Beispiel der Info-Dialog, den Sie "
    "mit F12 oder über das Menü \"Hilfe / Über Zandrel\" öffnen."_w1252;

// Used both when the user is told how to overrule the detection and when high density is already
// overruled; each place puts its own word of caution in front.
constexpr std::string_view overrideWarning =
    "Eine Überstimmung der automatisch ermittelten Einstellung kann bei hochauflösenden Monitoren evtl. negative "
    "optische Folgeffekte haben wie z.B. Buttontexte, die bei hohen Bildschirmskalierungen teilweise zu groß sind, "
    "um noch vollständig innerhalb des Buttons dargestellt werden zu können!\n"_w1252;

// The diagonal with one decimal and a German comma; "unbekannt" when the screen does not tell it.
std::string diagonalText()
{
    // A negative diagonal stands for an unknown one; 0 would still be printed as a number.
    if (screenDiagonalInch < 0.0f)
        return "unbekannt";
    std::string text = floatToStrDec(screenDiagonalInch, 1);
    // A diagonal of 23.8 becomes "23,8 Zoll".
    std::replace(text.begin(), text.end(), '.', ',');
    return text + " Zoll";
}

std::string monitorText(bool i_secondNote)
{
    std::string text = i_secondNote ? "\n\nHINWEIS 1:" : "\n\nHINWEIS:";
    text += "  Zandrel hat folgenden Monitor erkannt: Diagonale: " + diagonalText();
    text += ", Auflösung: "_w1252;
    text += intToStr(screenWidthPx) + " x " + intToStr(screenHeightPx) + " Pixel.\n";
    return text;
}

// The figure, the verdict and the warnings below rest on one value: the density in the layout's
// pixels that the detection judges (the second note tells the user so).
std::string classificationText()
{
    // Only the two forced settings count as the user's decision.
    const bool byUser = CfgVars::highResoMonDetType == alwaysHighResDetType ||
                        CfgVars::highResoMonDetType == neverHighResDetType;
    std::string text = "Ihr Monitor hat damit eine Pixeldichte von " + intToStr(screenPpi) + " ppi und wurde ";
    text += byUser ? "von Ihnen durch Ihre Optionsauswahl als" : "von Zandrel als";
    if (!isHighResScreen)
        text += " NICHT";
    // The 130 is part of the text and is not taken from the detection, so it has to be kept equal
    // to the limit used there.
    text += " hochauflösend eingestuft. Bei automatischer Ermittlung stuft Zandrel Monitore mit einer "
            "Pixeldichte von 130 ppi oder höher als hochauflösend ein.\n"_w1252;
    return text;
}

// How the user may overrule the detection, and what that may cost.
std::string overrideText()
{
    switch (CfgVars::highResoMonDetType) {
    case autoHighResDetType: {
        std::string text("\nWenn Sie das automatisch ermittelte Ergebnis überstimmen wollen, so wählen Sie bitte "
                         "die Auswahl "_w1252);
        // Offers the choice that reverses the present result: "Niemals" on a screen treated as
        // high resolution, "Immer" on another.
        text += isHighResScreen ? "\"Niemals als hochauflösend behandeln\"."_w1252
                                : "\"Immer als hochauflösend behandeln\"."_w1252;
        text += "\nABER ACHTUNG: ";
        text += overrideWarning;
        return text;
    }
    case alwaysHighResDetType:
        // The forced choice agrees with the measured density here, so there is nothing to warn of.
        // The test uses isScreenPpiHigh and not isHighResScreen, the verdict that
        // classificationText reports.
        if (isScreenPpiHigh)
            return {};
        return std::string("\nACHTUNG: Eine Überstimmung der automatisch ermittelten Einstellung kann bei normalen "
                           "d.h. nicht-hochauflösenden Monitoren zu übermäßig großen Dialogen führen, die fast den "
                           "ganzen Bildschirm einnehmen!\n"_w1252);
    case neverHighResDetType:
        // The mirror image of the case above: forcing "never" is harmless at low density and earns
        // the warning at high density.
        return isScreenPpiHigh ? "\nACHTUNG: " + std::string(overrideWarning) : std::string();
    default:
        return {};
    }
}

constexpr std::string_view logicalDensityNote =
    "\nHINWEIS 2:  Zandrel verwendet als Grenze die logische Pixeldichte, nicht die physikalische Pixeldichte "
    "Ihres Monitors, d.h. die von Ihnen eingestellte Bildschirmauflösung beeinflusst diesen Wert und die "
    "darauf aufbauenden Einstellungen sowie die Hinweise oben."_w1252;

std::string monitorOptionText()
{
    std::string text(optionText);
    if (screenHeightPx < minHeightForMeasuredSection)
        return text;
    // One flag decides both the label of the first note and whether the second is added, so the
    // numbering always fits. A height of 800 gives the fixed text alone, 900 adds a single
    // unnumbered note, and 1000 gives notes 1 and 2.
    const bool secondNote = screenHeightPx >= minHeightForSecondNote;
    text += monitorText(secondNote);
    text += classificationText();
    text += overrideText();
    if (secondNote)
        text += logicalDensityNote;
    return text;
}

}  // namespace

int showHighResMonitorOptionInfo()
{
    // The height is capped by the screen: 864 pixels give a box of 864, 1440 give one of 1000. The
    // width depends on the screen width alone, with the step at 1600.
    return showHintNotice(
        "   Hinweise zur Option \"Monitor als hochauflösend mit hoher Pixeldichte behandeln\""_w1252,
        monitorOptionText(), screenWidthPx < 1600 ? 1000 : 1150, std::min(screenHeightPx, 1000));
}
