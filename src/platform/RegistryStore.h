#pragma once

#include "platform/RegistryTree.h"
#include "platform/UserRights.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The predefined root keys, with the handle values Windows gives them.
enum RegRootKey : std::uint32_t {
    HKEY_CLASSES_ROOT = 0x80000000u,
    HKEY_CURRENT_USER = 0x80000001u,
    HKEY_LOCAL_MACHINE = 0x80000002u,
    HKEY_USERS = 0x80000003u,
    HKEY_PERFORMANCE_DATA = 0x80000004u,
    HKEY_CURRENT_CONFIG = 0x80000005u,
};

// How a key is opened: for reading only, or with all rights, which changes need.
enum class RegAccess { Read, All };

// The program's registry: the keys and string values of HKEY_CURRENT_USER in
// "registry-user.txt" and those of HKEY_LOCAL_MACHINE in "registry-machine.txt" of one folder
// (see RegistryTree for keys, values and the file format); the other root keys hold nothing.
// The files are read when the store is built. Every change is written to its file at once,
// atomically, so that a crash keeps either the old or the new content; a change that cannot be
// written is not made and gives false. A file that exists but cannot be read makes its root
// refuse every access, so that its content is never overwritten. HKEY_LOCAL_MACHINE opens with
// all rights only for an administrator; anyone may read it.
class RegistryStore {
public:
    explicit RegistryStore(std::filesystem::path i_folder, bool i_isAdministrator = isAdministrator());
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    // $XDG_CONFIG_HOME/zandrel, or ~/.config/zandrel when that variable is unset or not an
    // absolute path.
    static std::filesystem::path defaultFolder();

    bool canOpenKey(RegRootKey i_root, std::string_view i_keyPath, RegAccess i_access) const;
    // Nothing when the key cannot be opened or has no such value.
    std::optional<std::string> getStrValue(RegRootKey i_root, std::string_view i_keyPath,
                                           std::string_view i_valueName, RegAccess i_access) const;

    // Creates the key and every missing key above it; true also when the key existed.
    bool createKey(RegRootKey i_root, std::string_view i_keyPath);
    // False also when the key does not exist.
    bool setStrValue(RegRootKey i_root, std::string_view i_keyPath, std::string_view i_valueName,
                     std::string_view i_text);
    // Deletes the key with its values; false when it does not exist, is the root key or still
    // has keys below it.
    bool deleteKey(RegRootKey i_root, std::string_view i_keyPath);
    // False when the key or the value does not exist.
    bool deleteValue(RegRootKey i_root, std::string_view i_keyPath, std::string_view i_valueName);

private:
    struct RootFile {
        const char* fileName;
        RegistryTree tree;
        bool readable = true;
    };

    const RootFile* rootFile(RegRootKey i_root) const;
    RootFile* rootFile(RegRootKey i_root);
    // Null when the root cannot be opened with that access.
    const RegistryTree* openTree(RegRootKey i_root, RegAccess i_access) const;
    void load(RegRootKey i_root);
    // Applies i_change (which gives false when it cannot be made) to a copy of the root's tree,
    // writes the copy and only then takes it over.
    template <typename Change>
    bool change(RegRootKey i_root, Change i_change);

    std::filesystem::path folder;
    bool isAdmin;
    mutable std::mutex mutex;
    RootFile user{"registry-user.txt", {}};
    RootFile machine{"registry-machine.txt", {}};
};

// The store in use: the one in the default folder, built on its first use, unless another one
// has been installed.
RegistryStore& registryStore();

// Installs i_store for the lifetime of this object and restores the previous one after it.
class ScopedRegistryStore {
public:
    explicit ScopedRegistryStore(RegistryStore& i_store);
    ~ScopedRegistryStore();
    ScopedRegistryStore(const ScopedRegistryStore&) = delete;
    ScopedRegistryStore& operator=(const ScopedRegistryStore&) = delete;

private:
    RegistryStore* previous;
};

}  // namespace platform
