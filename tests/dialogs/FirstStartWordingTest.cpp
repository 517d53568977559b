#include "common/WindowsWording.h"
#include "dialogs/DataLocationChoiceTexts.h"
#include "dialogs/FirstInitTexts.h"
#include "foundation/Cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using windows_wording::windowsWordsIn;

// The texts a new user reads first: the first-start dialog and the choice of where the data live.
TEST(FirstStartWording, TheFirstStartTextsSpeakOfTheLinuxDesktop)
{
    std::vector<std::string_view> texts{firstInitCaptionStr,       firstInitIntroStr,
                                        firstInitAutoStartStr,     firstInitNoAutoStartStr,
                                        firstInitAutoStartNoteStr, firstInitColourPrinterStr,
                                        firstInitBlackWhitePrinterStr, firstInitPrinterNoteStr,
                                        firstInitRegionStr,        firstInitRegionNoteStr,
                                        firstInitLocationStr,      dataLocationIntroStr,
                                        dataLocationNoteStr};
    texts.insert(texts.end(), otherDataLocationWaysStrs.begin(), otherDataLocationWaysStrs.end());
    for (const DataLocationColumnTexts& column : dataLocationColumnStrs) {
        texts.push_back(column.header);
        texts.push_back(column.button);
        texts.insert(texts.end(), column.labels.begin(), column.labels.end());
    }
    for (const std::string_view text : texts)
        EXPECT_EQ(windowsWordsIn(text), std::vector<std::string>{}) << text;
}

// Wordings the program keeps as its own, though a reader might take them for slips; the settings
// file is an INI file here too.
TEST(FirstStartWording, KeepsTheProgramsOwnWording)
{
    const struct {
        std::string_view text;
        std::string_view wording;
    } cases[] = {
        {firstInitPrinterNoteStr, "Wenn Sie \"SCHWARZ-WEISS-Drucker wählen, dann"_w1252},
        {dataLocationColumnStrs[1].labels[0], "Flexibilität hinsichlich gemeinsamer"_w1252},
        {otherDataLocationWaysStrs[4], "standardEvents.qzv\".\nFalls"},
        {otherDataLocationWaysStrs[4], "wird Ihnen die Zandrel im Verlauf"},
        {firstInitOnceNoteStr, "oder wenn die INI-Datei gelöscht wurde"_w1252},
    };
    for (const auto& [text, wording] : cases)
        EXPECT_NE(text.find(wording), std::string_view::npos) << wording;
}
