/*
 * Hands out the file chooser in use through one process-wide atomic pointer, which first points to
 * a fallback that cancels every dialog. A scoped object swaps in another.
 */
#include "platform/FileChooser.h"

#include <atomic>

namespace platform {
namespace {

// Used before the program has installed its chooser: nobody can choose.
class CancellingChooser final : public FileChooser {
public:
    std::optional<std::filesystem::path> chooseFile(const FileRequest&) override { return std::nullopt; }
    std::optional<std::filesystem::path> chooseFolder(const std::string&, const std::filesystem::path&) override
    {
        return std::nullopt;
    }
};

CancellingChooser cancellingChooser;
std::atomic<FileChooser*> currentChooser{&cancellingChooser};

}  // namespace

FileChooser& fileChooser()
{
    return *currentChooser.load(std::memory_order_acquire);
}

ScopedFileChooser::ScopedFileChooser(FileChooser& i_chooser)
    : previous(currentChooser.exchange(&i_chooser, std::memory_order_acq_rel))
{
}

ScopedFileChooser::~ScopedFileChooser()
{
    // Puts back the pointer found at construction, so nested scopes must end in reverse order.
    currentChooser.store(previous, std::memory_order_release);
}

}  // namespace platform
