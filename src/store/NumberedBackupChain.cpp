#include "store/NumberedBackupChain.h"

#include "foundation/FileChecks.h"
#include "foundation/FileSystemNames.h"
#include "foundation/WriteSteps.h"
#include "store/CalendarBackups.h"
#include "store/ChecksumFile.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr std::string_view freshCopyEnding = ".new";

// A numbered copy opened as the calendar and saved there has companion files: they belong to it,
// move with it and go with it, and a name the copy takes loses those of the copy before.
void moveCompanionFiles(const std::string& i_from, const std::string& i_to)
{
    const std::array<std::string, 3> from = companionFilePaths(i_from);
    const std::array<std::string, 3> to = companionFilePaths(i_to);
    for (std::size_t i = 0; i < from.size(); ++i) {
        std::error_code ignored;
        if (isPathThere(from[i]))
            std::filesystem::rename(toFsPath(from[i]), toFsPath(to[i]), ignored);
        else
            std::filesystem::remove(toFsPath(to[i]), ignored);
    }
}

bool renameFile(const std::string& i_from, const std::string& i_to)
{
    std::error_code error;
    std::filesystem::rename(toFsPath(i_from), toFsPath(i_to), error);
    if (error)
        return false;
    moveCompanionFiles(i_from, i_to);
    return true;
}

// A numbered copy as it lies on disk: where, since when, and the place its name gives it in the
// chain (a fresh copy right after its slot), which decides between copies of the same time.
struct NumberedCopy {
    std::string path;
    std::filesystem::file_time_type time;
    std::size_t rank = 0;
};

// Every copy in the slots and under a fresh copy's name, oldest first.
std::vector<NumberedCopy> numberedCopiesByAge(const NumberedNames& i_names)
{
    std::vector<NumberedCopy> copies;
    for (std::size_t i = 0; i < i_names.size(); ++i) {
        const std::array<std::string, 2> paths = {i_names[i], freshCopyName(i_names[i])};
        for (std::size_t fresh = 0; fresh < paths.size(); ++fresh) {
            std::error_code error;
            const auto time = std::filesystem::last_write_time(toFsPath(paths[fresh]), error);
            if (!error)
                copies.push_back({paths[fresh], time, 2 * i + fresh});
        }
    }
    std::sort(copies.begin(), copies.end(), [](const NumberedCopy& i_a, const NumberedCopy& i_b) {
        return i_a.time != i_b.time ? i_a.time < i_b.time : i_a.rank < i_b.rank;
    });
    return copies;
}

// Whether the slots are filled from 1 without a gap and no fresh copy is left over.
bool isNumberedChainIntact(const NumberedNames& i_names)
{
    bool isGapSeen = false;
    for (const std::string& name : i_names) {
        if (isPathThere(freshCopyName(name)) || (isPathThere(name) && isGapSeen))
            return false;
        isGapSeen = isGapSeen || !isPathThere(name);
    }
    return true;
}

// Moves every copy to its slot, io_places[i] to i_names[i]; a copy whose slot another copy still
// holds waits, and when all of them wait (they hold each other's slots) one steps aside under a
// free fresh copy's name. Each step is a rename, so a stop anywhere leaves every copy under a
// name that the next repair finds.
bool moveCopiesToSlots(std::vector<std::string>& io_places, const NumberedNames& i_names)
{
    const auto isTaken = [&io_places](const std::string& i_path) {
        return std::find(io_places.begin(), io_places.end(), i_path) != io_places.end();
    };
    for (;;) {
        std::size_t waiting = io_places.size();
        bool hasMoved = false;
        for (std::size_t i = 0; i < io_places.size(); ++i) {
            if (io_places[i] == i_names[i])
                continue;
            if (isTaken(i_names[i])) {
                waiting = i;
                continue;
            }
            if (!renameFile(io_places[i], i_names[i]))
                return false;
            io_places[i] = i_names[i];
            hasMoved = true;
        }
        if (waiting == io_places.size())
            return true;
        if (!hasMoved) {
            const auto aside = std::find_if_not(i_names.begin(), i_names.end(), [&](const std::string& i_name) {
                return isTaken(freshCopyName(i_name));
            });
            if (aside == i_names.end() || !renameFile(io_places[waiting], freshCopyName(*aside)))
                return false;
            io_places[waiting] = freshCopyName(*aside);
        }
    }
}

}  // namespace

std::string freshCopyName(const std::string& i_slotName)
{
    return i_slotName + std::string(freshCopyEnding);
}

bool repairNumberedChain(const NumberedNames& i_names)
{
    if (isNumberedChainIntact(i_names))
        return true;
    std::vector<NumberedCopy> copies = numberedCopiesByAge(i_names);
    const std::size_t surplus = copies.size() > i_names.size() ? copies.size() - i_names.size() : 0;
    // A copy the user typed into goes only once it is kept elsewhere.
    if (std::any_of(copies.begin(), copies.begin() + static_cast<std::ptrdiff_t>(surplus),
                    [](const NumberedCopy& i_copy) { return isChangedBackupCopy(i_copy.path); }))
        return false;
    for (std::size_t i = 0; i < surplus; ++i) {
        std::error_code error;
        if (!std::filesystem::remove(toFsPath(copies[i].path), error))
            return false;
        removeCompanionFiles(copies[i].path);
    }
    std::vector<std::string> places;
    for (std::size_t i = surplus; i < copies.size(); ++i)
        places.push_back(copies[i].path);
    return moveCopiesToSlots(places, i_names);
}


std::optional<std::string> firstEmptySlot(const NumberedNames& i_names)
{
    const auto empty = std::find_if_not(i_names.begin(), i_names.end(), isPathThere);
    return empty == i_names.end() ? std::nullopt : std::optional<std::string>(*empty);
}

bool moveFreshCopyIntoChain(const NumberedNames& i_names)
{
    for (std::size_t i = 1; i < i_names.size(); ++i) {
        if (!renameFile(i_names[i], i_names[i - 1]))
            return false;
        announceWriteStep(WriteStep::backupRenamed);
    }
    return renameFile(freshCopyName(i_names.back()), i_names.back());
}
