/*
 * Wraps the settings store in calls that take a key path and a value name, and turns failures into
 * a message, a false or an empty text. Both string reads go through readIntoBuffer and differ in
 * the access they ask for, the size they accept and how they tell of a failure. Creating a key and
 * setting a value can show a message box; reading and deleting leave it to the caller to react.
 */
#include "foundation/RegistryHelpers.h"

#include "foundation/Cp1252.h"
#include "foundation/MessageHelpers.h"

#include <optional>

namespace {

using platform::RegAccess;
using platform::registryStore;

// Both sizes count the terminating zero, so 2048 admits a value of at most 2047 bytes.
constexpr std::size_t getRegStrBufferSize = 2048;
constexpr std::size_t readRegStrBufferSize = 1024;

// The value as a fixed buffer receives it: the text and its terminating zero must fit, and the
// text ends at its first zero byte.
std::optional<std::string> readIntoBuffer(platform::RegRootKey i_root, const std::string& i_keyPath,
                                          const std::string& i_valueName, RegAccess i_access,
                                          std::size_t i_bufferSize)
{
    std::optional<std::string> value = registryStore().getStrValue(i_root, i_keyPath, i_valueName, i_access);
    // The size is tested before the cut at the first zero: with a buffer of 1024, a value of 1500
    // bytes with a zero at 10 is refused, not shortened.
    if (!value || value->size() + 1 > i_bufferSize)
        return std::nullopt;
    if (const std::size_t zero = value->find('\0'); zero != std::string::npos)
        value->resize(zero);
    return value;
}

// The messages speak of the program's settings store, which holds what Windows keeps in the
// registry here.
std::string hkcuKeyName(const std::string& i_keyPath)
{
    return getRegRootKeyName(platform::HKEY_CURRENT_USER) + "\\" + i_keyPath;
}

}  // namespace

void createRegKeyHkcu(const std::string& i_keyPath)
{
    if (!registryStore().createKey(platform::HKEY_CURRENT_USER, i_keyPath))
        showTextMsgBox(std::string("Programmeinstellungs-Schlüssel\n"_w1252) + hkcuKeyName(i_keyPath) +
                       std::string("\nkann nicht geöffnet werden!"_w1252));
}

void setRegStrValueHkcu(const std::string& i_keyPath, const std::string& i_valueName, const std::string& i_text)
{
    // The key is probed first, so that a missing one ends here without a message and only a
    // failing write is reported.
    if (!registryStore().canOpenKey(platform::HKEY_CURRENT_USER, i_keyPath, RegAccess::All))
        return;
    if (!registryStore().setStrValue(platform::HKEY_CURRENT_USER, i_keyPath, i_valueName, i_text))
        showTextMsgBox("Programmeinstellungs-Eintrag " + hkcuKeyName(i_keyPath) + "\\" + i_valueName +
                       "\nkann nicht gesetzt werden!");
}

std::string getRegStrValue(platform::RegRootKey i_root, const std::string& i_keyPath, const std::string& i_valueName)
{
    // A missing value, one too long and an empty one look alike to the caller; readRegStrValue
    // tells the empty one from the others.
    return readIntoBuffer(i_root, i_keyPath, i_valueName, RegAccess::All, getRegStrBufferSize).value_or("");
}

bool readRegStrValue(std::string& o_text, platform::RegRootKey i_root, const std::string& i_keyPath,
                     const std::string& i_valueName)
{
    std::optional<std::string> value = readIntoBuffer(i_root, i_keyPath, i_valueName, RegAccess::Read,
                                                      readRegStrBufferSize);
    if (!value)
        return false;
    // o_text is touched only here, after success, so a caller can preset a default.
    o_text = std::move(*value);
    return true;
}

bool deleteRegKeyHkcu(const std::string& i_keyPath)
{
    return registryStore().deleteKey(platform::HKEY_CURRENT_USER, i_keyPath);
}

void deleteRegValueHkcu(const std::string& i_keyPath, const std::string& i_valueName)
{
    registryStore().deleteValue(platform::HKEY_CURRENT_USER, i_keyPath, i_valueName);
}

std::string getRegRootKeyName(platform::RegRootKey i_root)
{
    switch (i_root) {
    case platform::HKEY_CLASSES_ROOT: return "HKEY_CLASSES_ROOT";
    case platform::HKEY_CURRENT_USER: return "HKEY_CURRENT_USER";
    case platform::HKEY_LOCAL_MACHINE: return "HKEY_LOCAL_MACHINE";
    case platform::HKEY_USERS: return "HKEY_USERS";
    case platform::HKEY_CURRENT_CONFIG: return "HKEY_CURRENT_CONFIG";
    default: return "UNKNOWN_BASE_KEY";
    }
}
