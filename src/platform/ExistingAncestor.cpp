/*
 * Makes a path absolute and drops its last part until something exists.
 */
#include "platform/ExistingAncestor.h"

#include <system_error>
#include <utility>

namespace platform {

std::optional<std::filesystem::path> nearestExisting(const std::filesystem::path& i_path)
{
    std::error_code error;
    std::filesystem::path probed = std::filesystem::absolute(i_path.empty() ? "." : i_path, error);
    if (error)
        return std::nullopt;
    while (!std::filesystem::exists(probed, error)) {
        std::filesystem::path parent = probed.parent_path();
        // The root is its own parent, so an unchanged path means nothing is left to try; without
        // this check the loop would not end.
        if (parent == probed)
            return std::nullopt;
        probed = std::move(parent);
    }
    return probed;
}

}  // namespace platform
