/*
 * Checks constant interface texts for what is easily lost in editing: missing array entries, the
 * order of entries, exact blanks and line feeds, and the one-byte form of umlauts. The tests share
 * no state and can run in any order. Expected texts are spelled out byte by byte, so a change of
 * wording or of source encoding shows up here.
 */
#include "settings/DemoEventTexts.h"
#include "settings/EventInputTexts.h"
#include "settings/EventStoreTexts.h"
#include "settings/ImportExportTexts.h"
#include "settings/LocationHelpTexts.h"
#include "settings/OptionListNames.h"
#include "settings/SharedLabels.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

namespace {

// The span lets arrays of different lengths share this check; an array of length zero would pass.
bool noneEmpty(std::span<const std::string_view> i_texts)
{
    for (std::string_view text : i_texts) {
        if (text.empty())
            return false;
    }
    return true;
}

}  // namespace

// A std::array with fewer initialisers than its size silently holds empty texts.
TEST(ConstTexts, ArraysHaveNoMissingEntries)
{
    EXPECT_TRUE(noneEmpty(locationLabelStrs));
    EXPECT_TRUE(noneEmpty(languageCodeStrs));
    EXPECT_TRUE(noneEmpty(fontSizeNameStrs));
    EXPECT_TRUE(noneEmpty(calCtrlTextColorModeStrs));
    EXPECT_TRUE(noneEmpty(activeStateWords));
    EXPECT_TRUE(noneEmpty(periodKindWords));
    EXPECT_TRUE(noneEmpty(noYesOnlyWords));
    EXPECT_TRUE(noneEmpty(noYesWords));
    EXPECT_TRUE(noneEmpty(seriesToSingleAnswerStrs));
    EXPECT_TRUE(noneEmpty(seriesToSingleButtonStrs));
    EXPECT_TRUE(noneEmpty(locationHelpParagraphStrs));
}

// The label without its last two characters must equal the choice at the same index, so "Ort: "
// gives "Ort". The loop runs over the labels, so choices needs one entry for each of them, in the
// same order.
TEST(ConstTexts, LocationLabelsShortenToTheirChoicesAndLanguageCodes)
{
    const char* const choices[] = {"Ort", "Geburtsort", "Wohnort", "Adresse"};
    for (std::size_t i = 0; i < locationLabelStrs.size(); ++i) {
        const std::string_view label = locationLabelStrs[i];
        ASSERT_TRUE(label.ends_with(": ")) << label;
        EXPECT_EQ(label.substr(0, label.size() - 2), choices[i]);
    }
    EXPECT_EQ(languageCodeStrs[0], "de");
    EXPECT_EQ(languageCodeStrs[2], "fr");
}

TEST(ConstTexts, FontSizeNamesIndentOnlyTheIntermediateSteps)
{
    for (std::size_t i = 0; i < fontSizeNameStrs.size(); ++i) {
        const bool indented = fontSizeNameStrs[i].starts_with("   ");
        EXPECT_EQ(indented, i % 2 == 1) << i;
        // Together with the check above this fixes the indent at exactly three blanks for odd
        // indices and none for even ones: a fourth blank would be found at position 3, a single
        // one at position 0.
        EXPECT_NE(fontSizeNameStrs[i].substr(indented ? 3 : 0, 1), " ") << i;
    }
    // The literal is split before the last "e" because a hex escape takes in every hex digit that
    // follows, so "\xDFe" would be read as one number too large for a char.
    EXPECT_EQ(fontSizeNameStrs[8], std::string_view("Gr\xF6\xDFte Schriftgr\xF6\xDF" "e"));
}

// In UTF-8 an umlaut would take two bytes and the comparison would fail, as it would for a line
// break written as CR LF. Where a letter from a to f follows an escape, the literal has to be
// split.
TEST(ConstTexts, UmlautsAndLineBreaksAreSingleBytes)
{
    EXPECT_EQ(std::string(wrongFileTypeMsgStr),
              "Ung\xFCltiger Dateityp!\nNur *.qzv-Dateien k\xF6nnen von Zandrel ge\xF6" "ffnet werden.\n\n"
              "Andere Dateitypen k\xF6nnen nur \xFC" "ber \"Importieren aus Datei\" ZUS\xC4TZLICH zu den "
              "vorhandenen Events eingelesen werden, nicht aber \xFC" "ber \"\xD6" "ffnen\" als "
              "Standard-Kalenderdatei ge\xF6" "ffnet werden.");
    EXPECT_EQ(std::string(demoEventsRemoveHintStr),
              "Sie m\xF6" "chten alle Demo-Events wieder entfernen?_~Klicken Sie daf\xFCr einfach auf den "
              "Men\xFC" "eintrag \"Extras \\ Demo-Events \\ L\xF6schen\".");
    EXPECT_EQ(std::string(icalImportTimesHeadingStr), "\nZEITANGABEN DES EVENTS IN DER IMPORTIERTEN ICAL-DATEI:");
    EXPECT_TRUE(locationHelpParagraphStrs[2].starts_with("WICHTIGER HINWEIS:\nWenn exakte Werte f\xFCr"));
}

// The location help box joins the third paragraph to the fourth and the fifth to the sixth
// directly, so exactly these two end with one blank.
TEST(ConstTexts, LocationHelpParagraphsThatRunOnEndWithABlank)
{
    for (std::size_t i = 0; i < locationHelpParagraphStrs.size(); ++i) {
        const std::string_view paragraph = locationHelpParagraphStrs[i];
        const bool runsOn = i == 2 || i == 4;
        EXPECT_EQ(paragraph.ends_with(' '), runsOn) << i;
        // The check above accepts any number of blanks at the end, so this one limits them to one.
        EXPECT_FALSE(paragraph.ends_with("  ")) << i;
    }
}

// Runs of blanks and line feeds that are easy to get wrong.
TEST(ConstTexts, BlanksAndLineFeedsAreExact)
{
    const std::string_view hint = dateTimeFormatHintStr;
    // The first other character at index 22 means exactly 22 leading blanks.
    EXPECT_EQ(hint.find_first_not_of(' '), 22u);
    // Both neighbouring words are part of the search text, so 12 or 14 blanks between them would
    // not match.
    EXPECT_NE(hint.find("TT.MM.JJJJ" + std::string(13, ' ') + "Zeit-Format"), std::string_view::npos);
    EXPECT_TRUE(confirmOptionHintStr.starts_with("\n\n\nHinweis: Wenn Sie unter \"Extras \\ Optionen \\ "
                                                 "Best\xE4tigungen\" die Checkbox mit dem Text  \"Zur\xFC"));
    EXPECT_EQ(txtExportFieldSepStr, ":  ");
}
