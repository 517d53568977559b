/*
 * Keeps one in-memory tree for each of the two stored root keys and mirrors it to a text file. The
 * constructor loads both trees; after that, lookups are answered from memory and the files are not
 * read again. Lookups and changes pass through openTree under the mutex, which decides whether the
 * root may be used with the wanted access. The modifying methods hand a small function to change,
 * which replaces file and tree together. Callers reach the current store through registryStore.
 */
#include "platform/RegistryStore.h"

#include "foundation/AtomicFileWrite.h"
#include "foundation/RegistryHelpers.h"
#include "platform/PrivateFolder.h"
#include "platform/XdgFolders.h"

#include <atomic>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

// The whole file; empty when it does not exist, nothing when it exists but cannot be read.
std::optional<std::string> readStoreFile(const std::filesystem::path& i_path)
{
    const int fd = ::open(i_path.c_str(), O_RDONLY | O_CLOEXEC);
    // A missing file is the normal first start and gives an empty text, hence an empty tree. Any
    // other error must stay distinguishable, because load then blocks the root.
    if (fd < 0)
        return errno == ENOENT ? std::optional<std::string>(std::string()) : std::nullopt;
    std::string content;
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            // A signal interrupted the read before any data arrived, so it is simply tried again.
            if (errno == EINTR)
                continue;
            ::close(fd);
            return std::nullopt;
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return content;
}

// Null means that no store is installed and the default one serves.
std::atomic<RegistryStore*> installedStore{nullptr};

}  // namespace

RegistryStore::RegistryStore(std::filesystem::path i_folder, bool i_isAdministrator)
    : folder(std::move(i_folder)), isAdmin(i_isAdministrator)
{
    load(HKEY_CURRENT_USER);
    load(HKEY_LOCAL_MACHINE);
}

std::filesystem::path RegistryStore::defaultFolder()
{
    return userConfigFolder() / programFolderName;
}

void RegistryStore::load(RegRootKey i_root)
{
    RootFile& file = *rootFile(i_root);
    const std::optional<std::string> text = readStoreFile(folder / file.fileName);
    // With readable false, openTree refuses this root, so change never gets as far as replacing
    // the file.
    file.readable = text.has_value();
    if (text)
        file.tree = RegistryTree::fromFileText(*text, getRegRootKeyName(i_root));
}

const RegistryStore::RootFile* RegistryStore::rootFile(RegRootKey i_root) const
{
    switch (i_root) {
    case HKEY_CURRENT_USER: return &user;
    case HKEY_LOCAL_MACHINE: return &machine;
    default: return nullptr;
    }
}

RegistryStore::RootFile* RegistryStore::rootFile(RegRootKey i_root)
{
    // The as_const picks the const overload; without it this function would call itself. Casting
    // const away is valid because the object is not const here.
    return const_cast<RootFile*>(std::as_const(*this).rootFile(i_root));
}

// The caller must hold the mutex while it uses the returned pointer, which points into the store
// itself.
const RegistryTree* RegistryStore::openTree(RegRootKey i_root, RegAccess i_access) const
{
    const RootFile* file = rootFile(i_root);
    if (file == nullptr || !file->readable)
        return nullptr;
    if (i_root == HKEY_LOCAL_MACHINE && i_access == RegAccess::All && !isAdmin)
        return nullptr;
    return &file->tree;
}

bool RegistryStore::canOpenKey(RegRootKey i_root, std::string_view i_keyPath, RegAccess i_access) const
{
    const std::lock_guard lock(mutex);
    const RegistryTree* tree = openTree(i_root, i_access);
    return tree != nullptr && tree->hasKey(i_keyPath);
}

std::optional<std::string> RegistryStore::getStrValue(RegRootKey i_root, std::string_view i_keyPath,
                                                      std::string_view i_valueName, RegAccess i_access) const
{
    const std::lock_guard lock(mutex);
    const RegistryTree* tree = openTree(i_root, i_access);
    const std::string* value = tree == nullptr ? nullptr : tree->findValue(i_keyPath, i_valueName);
    // The text is copied while the lock is still held, since a later change replaces the tree that
    // value points into.
    return value == nullptr ? std::nullopt : std::optional<std::string>(*value);
}

template <typename Change>
bool RegistryStore::change(RegRootKey i_root, Change i_change)
{
    const std::lock_guard lock(mutex);
    if (openTree(i_root, RegAccess::All) == nullptr)
        return false;
    RootFile& file = *rootFile(i_root);
    // Working on a copy means that a refused change or a failed write leaves the tree in memory
    // equal to the file.
    RegistryTree changed = file.tree;
    if (!i_change(changed))
        return false;
    // The folder may not exist before the first change; loading does not create it.
    makePrivateFolder(folder);
    if (!writeFileAtomically(folder / file.fileName, changed.toFileText(getRegRootKeyName(i_root))))
        return false;
    file.tree = std::move(changed);
    return true;
}

bool RegistryStore::createKey(RegRootKey i_root, std::string_view i_keyPath)
{
    // An existing key opens without a write, as it would from a folder that has become read-only.
    if (canOpenKey(i_root, i_keyPath, RegAccess::All))
        return true;
    // canOpenKey has released the mutex by now, as change locks it again and it is not recursive.
    // If another thread adds the key in between, addKey leaves that key alone.
    return change(i_root, [&](RegistryTree& io_tree) {
        io_tree.addKey(i_keyPath);
        return true;
    });
}

bool RegistryStore::setStrValue(RegRootKey i_root, std::string_view i_keyPath, std::string_view i_valueName,
                                std::string_view i_text)
{
    return change(i_root, [&](RegistryTree& io_tree) { return io_tree.setValue(i_keyPath, i_valueName, i_text); });
}

bool RegistryStore::deleteKey(RegRootKey i_root, std::string_view i_keyPath)
{
    return change(i_root, [&](RegistryTree& io_tree) { return io_tree.removeKey(i_keyPath); });
}

bool RegistryStore::deleteValue(RegRootKey i_root, std::string_view i_keyPath, std::string_view i_valueName)
{
    return change(i_root, [&](RegistryTree& io_tree) { return io_tree.removeValue(i_keyPath, i_valueName); });
}

RegistryStore& registryStore()
{
    // The acquire pairs with the release in ScopedRegistryStore, so a thread that sees the pointer
    // also sees the finished store. The default store is not built while another is installed.
    if (RegistryStore* installed = installedStore.load(std::memory_order_acquire))
        return *installed;
    static RegistryStore defaultStore(RegistryStore::defaultFolder());
    return defaultStore;
}

// These objects must end in the reverse order of their creation, as each puts back the pointer it
// found. The installed store is only referenced and must outlive this object.
ScopedRegistryStore::ScopedRegistryStore(RegistryStore& i_store)
    : previous(installedStore.exchange(&i_store, std::memory_order_acq_rel))
{
}

ScopedRegistryStore::~ScopedRegistryStore()
{
    installedStore.store(previous, std::memory_order_release);
}

}  // namespace platform
