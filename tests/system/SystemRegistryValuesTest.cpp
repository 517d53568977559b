/*
 * Tests how the standard program folder is read from the machine's registry, where one of the two
 * values may name an environment variable.
 */
#include "system/SystemRegistryValues.h"

#include "common/ScopedEnv.h"
#include "common/ScopedUserFolders.h"

#include <gtest/gtest.h>

TEST(SystemRegistryValues, AProgramFilesPathBetweenPercentSignsNamesAVariable)
{
    ScopedUserFolders administrator(true);
    platform::RegistryStore& registry = administrator.registry();
    const char* key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
    registry.createKey(platform::HKEY_LOCAL_MACHINE, key);
    const ScopedEnv programs("ZANDREL_TEST_PROGRAMS", "/opt");
    // Holds the variable only so that its former state comes back later; it must be unset here,
    // not empty.
    const ScopedEnv unset("ZANDREL_TEST_UNSET", "");
    ::unsetenv("ZANDREL_TEST_UNSET");
    struct Case {
        const char* value;
        const char* result;
    };
    // The whole value must be enclosed in percent signs: "/opt/%x%" stays as it is, while a lone
    // "%" gives an empty string.
    const Case cases[] = {
        {"%ZANDREL_TEST_PROGRAMS%", "/opt"}, {"%ZANDREL_TEST_UNSET%", ""},   {"%ZANDREL_TEST_PROGRAMS", "%ZANDREL_TEST_PROGRAMS"},
        {"/opt/%x%", "/opt/%x%"},            {"/usr/local", "/usr/local"},   {"%", ""},
    };
    for (const Case& c : cases) {
        registry.setStrValue(platform::HKEY_LOCAL_MACHINE, key, "ProgramFilesPath", c.value);
        EXPECT_EQ(readRegStdFilesPath(), c.result) << c.value;
    }
    registry.setStrValue(platform::HKEY_LOCAL_MACHINE, key, "ProgramFilesDir", "%ZANDREL_TEST_PROGRAMS%");
    EXPECT_EQ(readRegStdFilesDir(), "%ZANDREL_TEST_PROGRAMS%") << "read as it stands";
    EXPECT_EQ(getRegLastLoadedDpiStr(), "");
}
