/*
 * Shows short messages under the program's name and replaces those over the limit with a notice
 * from the text store. The three composing functions measure the parts first, then pass either the
 * joined text or the notice to showTextMsgBox().
 */
#include "foundation/MessageHelpers.h"

#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/textstore/StringMgr.h"

namespace {

constexpr int firstTooLongTextNum = 397;
constexpr int numTooLongTemplates = 3;
constexpr std::size_t msgLengthLimit = 1024;

}  // namespace

std::string buildTooLongMessage(int i_templateNum)
{
    // Keeps the lookup within texts 397 to 399.
    if (i_templateNum < 0 || i_templateNum >= numTooLongTemplates)
        return {};
    std::string message = theStringMgr().getStr(firstTooLongTextNum + i_templateNum);
    const std::size_t mark = message.find("%d");
    // Only the first "%d" is replaced; a text without one is returned unchanged.
    if (mark != std::string::npos)
        message.replace(mark, 2, intToStr(static_cast<int>(msgLengthLimit)));
    return message;
}

void showNumberedLineMessage(const std::string& i_text, int i_n)
{
    // Only i_text is measured; the digits of i_n come on top of it.
    if (i_text.size() > msgLengthLimit)
        showTextMsgBox(buildTooLongMessage(0));
    else
        showTextMsgBox(i_text + intToStr(i_n));
}

void showTwoPartMessage(const std::string& i_a, const std::string& i_b)
{
    if (i_a.size() + i_b.size() < msgLengthLimit)
        showTextMsgBox(i_a + i_b);
    else
        showTextMsgBox(buildTooLongMessage(1));
}

void showPathMsgBox(const std::string& i_a, const std::string& i_b, const std::string& i_c)
{
    if (i_a.size() + i_b.size() + i_c.size() < msgLengthLimit)
        showTextMsgBox(i_a + i_b + i_c);
    else
        showTextMsgBox(buildTooLongMessage(2));
}

void showTextMsgBox(const std::string& i_text)
{
    showPlainMsgBox(theStringMgr().getStr(programNameTextNum), i_text);
}
