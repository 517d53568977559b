/*
 * Looks up single registry values for the report, handing each back as read except for the program
 * files path, which may name an environment variable to be resolved first.
 */
#include "system/SystemRegistryValues.h"

#include "foundation/RegistryHelpers.h"
#include "foundation/Utf8Conv.h"

#include <cstdlib>

namespace {

constexpr const char* currentVersionKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
constexpr const char* themeManagerKey = "Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager";

}  // namespace

std::string readRegStdFilesDir()
{
    return getRegStrValue(platform::HKEY_LOCAL_MACHINE, currentVersionKey, "ProgramFilesDir");
}

std::string readRegStdFilesPath()
{
    const std::string value = getRegStrValue(platform::HKEY_LOCAL_MACHINE, currentVersionKey, "ProgramFilesPath");
    if (value.empty() || value.front() != '%' || value.back() != '%')
        return value;
    // A lone "%" passes the test above as both first and last character; it gives an empty name
    // here, since size() - 2 would wrap around. "%ProgramFiles%" gives "ProgramFiles".
    const std::string variableName = value.size() < 2 ? std::string() : cp1252ToUtf8Plain(value.substr(1, value.size() - 2));
    const char* variable = std::getenv(variableName.c_str());
    return variable == nullptr ? std::string() : utf8ToCp1252Plain(variable);
}

std::string getRegLastLoadedDpiStr()
{
    return getRegStrValue(platform::HKEY_CURRENT_USER, themeManagerKey, "LastLoadedDPI");
}
