#pragma once

#include <map>
#include <string>
#include <string_view>

// The keys and string values below one root key of the registry store. A key path names the
// keys below the root with "\" between them; empty names (a leading, trailing or doubled "\")
// are skipped, so "" is the root key itself, which always exists. Key and value names compare
// without regard to case, as the Windows registry does; a key keeps the spelling it was first
// created with. The empty value name is the key's default value. Texts are Windows-1252.
class RegistryTree {
public:
    RegistryTree();

    bool hasKey(std::string_view i_keyPath) const;
    // Null when the key or the value does not exist.
    const std::string* findValue(std::string_view i_keyPath, std::string_view i_valueName) const;

    // Adds the key and every missing key above it.
    void addKey(std::string_view i_keyPath);
    // False when the key does not exist.
    bool setValue(std::string_view i_keyPath, std::string_view i_valueName, std::string_view i_text);
    // Removes the key with its values; false when it does not exist, is the root key or still
    // has keys below it.
    bool removeKey(std::string_view i_keyPath);
    // False when the key or the value does not exist.
    bool removeValue(std::string_view i_keyPath, std::string_view i_valueName);

    // The tree as the store's file holds it, in UTF-8: one line per key below the root
    // ("<root>\<path>") and one per value ("<key>" TAB name TAB "sz" TAB text), where backslash,
    // tab, line feed, carriage return and the zero byte are escaped as \\ \t \n \r \0.
    std::string toFileText(std::string_view i_rootName) const;
    // The reverse; lines of another root, of an unknown value type or of a wrong number of fields
    // are skipped, as are lines starting with "#".
    static RegistryTree fromFileText(std::string_view i_text, std::string_view i_rootName);

private:
    struct Value {
        std::string name;
        std::string text;
    };
    struct Key {
        std::string path;
        std::map<std::string, Value> values;  // by case-folded name
    };

    const Key* findKey(std::string_view i_keyPath) const;
    Key* findKey(std::string_view i_keyPath);

    std::map<std::string, Key> keys;  // by case-folded path
};
