#include "store/FileCountWarning.h"

#include "fileformats/CalendarFileDamage.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/textstore/StringMgr.h"

std::atomic<bool> loadCountMismatch{false};

namespace {

std::string storeText(int i_num)
{
    return theStringMgr().getStr(i_num);
}

// That the file is not loaded, not overwritten, and where its data may be found.
std::string notLoadedText()
{
    return storeText(251) + "\n\n" + storeText(257) + "\n" + storeText(256);
}

// A file only looked at while the calendar open before stays open (i_note): it is left as it is,
// and the user works on; neither ending the program nor a backup beside the settings, which such
// a file need not have, is the way out then.
std::string notOpenedText(const std::string& i_note)
{
    return std::string("Zandrel öffnet sie deshalb nicht und verändert sie nicht.\n\n"_w1252) + i_note;
}

std::string refusalEnd(const std::string& i_note)
{
    return i_note.empty() ? notLoadedText() : notOpenedText(i_note);
}

void showRefusal(std::string_view i_title, const std::string& i_body)
{
    showMsgBoxDialog(i_title, i_body, 750, 480, false, false, NORMAL_MBKIND);
}

}  // namespace

void showFileCountWarning(const std::string& i_path, int i_numNormal, int i_numSerial, int i_numEventLines,
                          const std::string& i_note)
{
    std::string body = storeText(249) + "\n" + i_path + "\n" + storeText(250) + "\n\n";
    if (i_note.empty())
        body += storeText(251) + "\n";
    body += storeText(252) + intToStr(i_numNormal + i_numSerial) + storeText(253) + intToStr(i_numNormal) +
            storeText(254) + intToStr(i_numSerial) + ")\n";
    body += storeText(255) + intToStr(i_numEventLines) + "\n\n";
    body += i_note.empty() ? storeText(256) + "\n\n" + storeText(257) + "\n" + storeText(258) : notOpenedText(i_note);
    showRefusal(storeText(248), body);
}

void showStoredCountWarning(const std::string& i_path, int i_numStored, int i_numRead, const std::string& i_note)
{
    std::string body = "Die Kalenderdatei\n\"" + i_path + "\"\n";
    body += "enthält "_w1252;
    body += intToStr(i_numRead) + " Events, in ihrem Dateikopf ist aber die Zahl " + intToStr(i_numStored) +
            " gespeichert (NUM_FILE_EVENTS). Ihr fehlen Events, oder sie wurde von Hand ";
    body += "verändert.\n\n"_w1252;
    body += refusalEnd(i_note);
    showRefusal(storeText(248), body);
}

void showCalendarFileDamage(const CalendarFileDamage& i_damage, const std::string& i_note)
{
    showRefusal("Kalenderdatei beschädigt"_w1252, i_damage.getMessage() + "\n\n" + refusalEnd(i_note));
}
