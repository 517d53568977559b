#include "store/FileCountWarning.h"

#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/textstore/StringMgr.h"

std::atomic<bool> loadCountMismatch{false};

void showFileCountWarning(const std::string& i_path, int i_numNormal, int i_numSerial, int i_numEventLines)
{
    const StringMgr& texts = theStringMgr();
    const auto text = [&texts](int i_num) { return std::string(texts.getStr(i_num)); };
    std::string body = text(249) + "\n" + i_path + "\n" + text(250) + "\n\n" + text(251) + "\n";
    body += text(252) + intToStr(i_numNormal + i_numSerial) + text(253) + intToStr(i_numNormal) + text(254) +
            intToStr(i_numSerial) + ")\n";
    body += text(255) + intToStr(i_numEventLines) + "\n\n" + text(256) + "\n\n" + text(257) + "\n" + text(258);
    showMsgBoxDialog(text(248), body, 750, 480, false, false, NORMAL_MBKIND);
}
