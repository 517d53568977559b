/*
 * Makes a uniquely named folder for a test and deletes the whole tree in the destructor, so paths
 * taken from it must not be used afterwards.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class ScopedTempDir {
public:
    ScopedTempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zandrel-test-XXXXXX").string();
        // mkdtemp writes the final name over the X's in pattern, so path can be taken only after
        // it succeeds.
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder");
        path = pattern;
    }

    ~ScopedTempDir()
    {
        // With an error_code a failed removal is not thrown out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    ScopedTempDir(const ScopedTempDir&) = delete;
    ScopedTempDir& operator=(const ScopedTempDir&) = delete;

    const std::filesystem::path& get() const { return path; }
    std::filesystem::path operator/(const std::string& i_name) const { return path / i_name; }

private:
    std::filesystem::path path;
};
