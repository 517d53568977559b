/*
 * Holds the table of setting descriptors to fixed counts, places and links between keys and
 * variables, and the setting variables to their built-in values. The settings file is written in
 * table order under these keys, so an entry that is added, moved or renamed changes the file as
 * well as the numbers here. The table tests read descriptors alone, while the last test reads the
 * live variables and so depends on what earlier tests leave in them.
 */
#include "settings/CfgVarDesc.h"

#include "settings/CfgVars.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

namespace {

int countIf(bool (*pred)(const CfgVarDesc&))
{
    int count = 0;
    for (const CfgVarDesc& desc : cfgVarDescTable)
        count += pred(desc) ? 1 : 0;
    return count;
}

// A negative index turns into a huge std::size_t, so at() throws for it just as for one past the
// end, and the test fails instead of reading outside the table.
const CfgVarDesc& entry(int i_index)
{
    return cfgVarDescTable.at(static_cast<std::size_t>(i_index));
}

}  // namespace

// Both groups add up to the same total, 169 + 97 + 32 + 7 = 298 + 6 + 1 = 305, so a new entry must
// raise one number in each group.
TEST(CfgVarDescTable, CountsByTypeAndAccess)
{
    EXPECT_EQ(countIf([](const CfgVarDesc& d) { return d.valueType == CFGTYPE_BOOL; }), 169);
    EXPECT_EQ(countIf([](const CfgVarDesc& d) { return d.valueType == CFGTYPE_INT; }), 97);
    EXPECT_EQ(countIf([](const CfgVarDesc& d) { return d.valueType == CFGTYPE_STRING; }), 32);
    EXPECT_EQ(countIf([](const CfgVarDesc& d) { return d.valueType == CFGTYPE_FLOAT; }), 7);
    EXPECT_EQ(countIf([](const CfgVarDesc& d) { return d.access == CFGACC_READ_WRITE; }), 298);
    EXPECT_EQ(countIf([](const CfgVarDesc& d) { return d.access == CFGACC_READ_ONLY; }), 6);
    EXPECT_EQ(countIf([](const CfgVarDesc& d) { return d.access == CFGACC_WRITE_ONLY; }), 1);
}

// An entry inserted early shifts all later ones, which the places spread over the table reveal.
// The blank at the end of three keys is part of the key: a line "enablePureLetterShortcuts=1"
// without it counts as unknown when read.
TEST(CfgVarDescTable, FixedPlacesOfTheFileOrder)
{
    struct Case {
        int index;
        const char* key;
        CfgAccess access;
    };
    const Case cases[] = {
        {0, "softwareVersion", CFGACC_READ_WRITE},
        {1, "lastCfgSaveDateTime", CFGACC_WRITE_ONLY},
        {40, "limListStartDateAbsListScreen", CFGACC_READ_ONLY},
        {41, "limListEndDateAbsListScreen", CFGACC_READ_ONLY},
        {50, "actNoteHint", CFGACC_READ_ONLY},
        {150, "doAppendEndTimeText ", CFGACC_READ_WRITE},
        {195, "doShowUpdateChkHint ", CFGACC_READ_WRITE},
        {234, "doPrintEventWorkdaysColored", CFGACC_READ_ONLY},
        {240, "doAdaptAppLookToViewLook", CFGACC_READ_WRITE},
        {244, "doReduceSpacesBetEvts", CFGACC_READ_ONLY},
        {245, "doReduceSpacesBetEvtsStd", CFGACC_READ_WRITE},
        {263, "doChangeDialogFontSize", CFGACC_READ_ONLY},
        {276, "enablePureLetterShortcuts ", CFGACC_READ_WRITE},
        {296, "doAdaptAppLookToViewLook", CFGACC_READ_WRITE},
        {303, "lastMarkedDateStr", CFGACC_READ_WRITE},
        {304, "evDataFilePathBeforeBackup", CFGACC_READ_WRITE},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(entry(c.index).keyName, c.key) << c.index;
        EXPECT_EQ(entry(c.index).access, c.access) << c.index;
    }
}

TEST(CfgVarDescTable, KeysAreUniqueExceptTheDoubledOne)
{
    std::map<std::string, int> seen;
    for (const CfgVarDesc& desc : cfgVarDescTable)
        ++seen[desc.keyName];
    for (const auto& [key, count] : seen)
        EXPECT_EQ(count, key == "doAdaptAppLookToViewLook" ? 2 : 1) << key;

    int withTrailingBlank = 0;
    for (const CfgVarDesc& desc : cfgVarDescTable) {
        const std::size_t len = std::strlen(desc.keyName);
        // Must stop the test here, because len - 1 would wrap around for an empty key.
        ASSERT_GT(len, 0u);
        withTrailingBlank += desc.keyName[len - 1] == ' ' ? 1 : 0;
    }
    EXPECT_EQ(withTrailingBlank, 3);
}

// Entries 240 and 296 repeat one key for one variable. Entries 244 and 245 are two keys for one
// variable, the first read but not written, so a value under the old key comes back under the new
// one.
TEST(CfgVarDescTable, SharedVariables)
{
    EXPECT_EQ(entry(240).variable, entry(296).variable);
    EXPECT_EQ(entry(244).variable, entry(245).variable);
    EXPECT_EQ(std::get<bool*>(entry(245).variable), &CfgVars::doReduceSpacesBetEvtsStd);

    // Apart from those two pairs every entry has a variable of its own.
    std::set<const void*> variables;
    // The variant holds pointers of different types; as const void* their addresses fit into one
    // set, where a shared variable counts once. Two pairs thus leave 305 - 2 = 303 addresses, and
    // a further shared variable would lower that.
    for (const CfgVarDesc& desc : cfgVarDescTable)
        variables.insert(std::visit([](auto* p) { return static_cast<const void*>(p); }, desc.variable));
    EXPECT_EQ(variables.size(), static_cast<std::size_t>(NUM_CFG_VARS - 2));
}

// Nothing is set up first, so a test that runs earlier in the same process must put back the
// settings it changes, as CfgVarsSnapshot does.
TEST(CfgVars, BuiltInDefaults)
{
    EXPECT_TRUE(CfgVars::isProgFirstTimeCalled);
    EXPECT_EQ(CfgVars::relativeTodayPosInPercent, 30);
    EXPECT_EQ(CfgVars::lockFilePraefixStr, "lock-");
    EXPECT_EQ(CfgVars::lockFileSuffixStr, "#");
    EXPECT_FLOAT_EQ(CfgVars::printMarginLeft, 0.5f);
    EXPECT_EQ(CfgVars::quickInfoColor, 16775396);
    EXPECT_FLOAT_EQ(CfgVars::latitude, 50.1f);
    EXPECT_FLOAT_EQ(CfgVars::longitude, 8.66f);
    EXPECT_EQ(CfgVars::geoCoordCityName, "Frankfurt am Main");
    EXPECT_EQ(CfgVars::fontName, "DejaVu Sans") << "a face the desktop has";
    EXPECT_EQ(CfgVars::lastCldGlobAccCntrDate, "00.00.0000");
    EXPECT_EQ(CfgVars::lastImportExt, ".qzv");
    EXPECT_EQ(CfgVars::appLook, 216);
    EXPECT_EQ(CfgVars::viewLook, 6);
    EXPECT_EQ(CfgVars::lastYPosCalViewVert, -1);
    EXPECT_EQ(CfgVars::lastYPosListView, -1);
    EXPECT_FALSE(CfgVars::doReduceSpacesBetEvtsStd);
    EXPECT_TRUE(CfgVars::doAppendEndTimeText);
    EXPECT_FALSE(CfgVars::enablePureLetterShortcuts);
    EXPECT_TRUE(CfgVars::lastGuiDateStr.empty());
}
