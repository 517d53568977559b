#include "messages/ReadOnlyModeQuestions.h"

#include "messages/HintBoxes.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/ReadOnlyDataMode.h"

#include <string>

namespace {

constexpr std::string_view readOnlyButton = "   Start im NUR-LESEN-Modus (EMPFOHLEN)   ";
constexpr std::string_view normalStartButton = "Normaler Start (DATENVERLUST möglich)"_w1252;

constexpr std::string_view newerFormatText =
    "ACHTUNG: Die Datenformatversion Ihrer Kalenderdatei ist neuer als die Ihrer Zandrel-Version!\n\n"
    "Möglicherweise sind Sie auf eine ältere Zandrel-Version zurückgegangen, oder Sie haben die Kalenderdatei "
    "von jemandem erhalten, der eine neuere Zandrel-Version verwendet.\n\n"
    "Würden Sie die Kalenderdatei jetzt ganz normal bearbeiten, so gingen beim Speichern die neueren Teile "
    "ihrer Daten verloren, denn Ihre ältere Zandrel-Version kennt diese nicht und kann sie daher auch nicht "
    "mit abspeichern.\n\n"
    "Wir empfehlen daher DRINGEND, die Kalenderdatei im NUR-LESEN-MODUS zu öffnen!\n\n"
    "Im NUR-LESEN-MODUS werden neue Einträge, Änderungen an Events und Änderungen der Einstellungen nicht "
    "gespeichert und gehen beim Beenden des Programms verloren.\n\n"
    "Um mit dieser Kalenderdatei ohne Datenverlust arbeiten zu können, empfehlen wir ein Update auf die "
    "neueste Zandrel-Version."_w1252;

constexpr std::string_view areYouSureText =
    "Sind Sie sicher?\n\n"
    "Wir empfehlen NACHDRÜCKLICH, diese Kalenderdatei nur im NUR-LESEN-Modus zu starten!\n\n"
    "Denn diese Kalenderdatei hat eine neuere Datenformatversion, die von Ihrer Zandrel-Software-Version "
    "noch NICHT unterstützt wird.\n\n"
    "Ein normaler Start könnte daher zu DATENVERLUST führen!\n\n"
    "Bitte wählen Sie, wie die Kalenderdatei geöffnet werden soll!"_w1252;

}  // namespace

void askReadOnlyStartForNewerDataFormat()
{
    const int first = askWithoutCheckBox(
        "Ihre Zandrel-Version ist zu alt für diese Kalenderdatei => Start im NUR-LESEN-Modus"_w1252,
        newerFormatText, 1024, 720, readOnlyButton, normalStartButton, false, true, 3);
    if (first == IDYES_MBRESULT) {
        isReadOnlyDataMode = true;
        return;
    }
    const int second =
        askWithoutCheckBox("Wir empfehlen, Zandre mit dieser Kalenderdatei im NUR-LESEN-Modus zu starten",
                           areYouSureText, 900, 600, readOnlyButton, normalStartButton, false, true, 2);
    isReadOnlyDataMode = second == IDYES_MBRESULT;
}

int showReadOnlyModeNotice()
{
    return isReadOnlyDataMode ? showReadOnlyModeNoticeBox() : 0;
}

int showReadOnlyModeNoticeBox()
{
    const StringMgr& texts = theStringMgr();
    return showHintNotice(texts.getStr(835), std::string(texts.getStr(834)) + texts.getStr(836), 680, 450);
}
