#pragma once

#include "platform/RegistryStore.h"

#include <string>

// The registry functions of the program, over the registry store. Texts are Windows-1252. A key
// or value that cannot be created or set is reported in the standard message box; reads report
// nothing and give the empty text or false.

// Creates (or opens) the key under HKEY_CURRENT_USER.
void createRegKeyHkcu(const std::string& i_keyPath);
// Sets a string value of an existing key under HKEY_CURRENT_USER (the empty name sets the key's
// default value); a missing key is passed over in silence.
void setRegStrValueHkcu(const std::string& i_keyPath, const std::string& i_valueName, const std::string& i_text);

// Opens the key with all rights, which under HKEY_LOCAL_MACHINE only an administrator has; the
// value's text up to its first zero byte when text and terminating zero fit into 2048 bytes, else
// the empty text.
std::string getRegStrValue(platform::RegRootKey i_root, const std::string& i_keyPath,
                           const std::string& i_valueName);
// Opens the key for reading; true and the value's text when text and terminating zero fit into
// 1024 bytes, else false with o_text unchanged.
bool readRegStrValue(std::string& o_text, platform::RegRootKey i_root, const std::string& i_keyPath,
                     const std::string& i_valueName);

// Deletes a key under HKEY_CURRENT_USER with its values; false when it does not exist or still
// has keys below it.
bool deleteRegKeyHkcu(const std::string& i_keyPath);
// Deletes a value under HKEY_CURRENT_USER; reports nothing.
void deleteRegValueHkcu(const std::string& i_keyPath, const std::string& i_valueName);

// "HKEY_CURRENT_USER" and the like; "UNKNOWN_BASE_KEY" for any other handle.
std::string getRegRootKeyName(platform::RegRootKey i_root);
