/*
 * Finds a type's default application by walking the mimeapps.list files in order of importance.
 * The folder helpers read the XDG variables and build the search order, mimeAppsListFiles joins
 * folders and file names, and findDefaultApplication reads the files until one names an installed
 * entry. Nothing is cached, so each lookup sees the current environment and files. The order of
 * the vectors is the precedence and must be kept.
 */
#include "system/MimeAppsLookup.h"

#include "platform/XdgFolders.h"
#include "system/DesktopEntryText.h"
#include "system/DesktopFiles.h"

#include <cstdlib>

namespace {


// The non-empty items of a list separated by i_separator.
std::vector<std::string_view> listItems(std::string_view i_list, char i_separator)
{
    // The items are views into i_list, whose text must outlive them.
    std::vector<std::string_view> items;
    while (!i_list.empty()) {
        const std::size_t separator = i_list.find(i_separator);
        // A separator at position 0 means an empty item, which is dropped: "a;;b;" gives "a" and
        // "b". Without a further separator the rest is the last item.
        if (separator != 0)
            items.push_back(i_list.substr(0, separator));
        i_list = separator == std::string_view::npos ? std::string_view() : i_list.substr(separator + 1);
    }
    return items;
}

std::vector<std::filesystem::path> absoluteFolders(std::string_view i_list)
{
    // Relative folders are skipped, so "rel:/a" gives just "/a".
    std::vector<std::filesystem::path> folders;
    for (const std::string_view item : listItems(i_list, ':'))
        if (std::filesystem::path folder(item); folder.is_absolute())
            folders.push_back(std::move(folder));
    return folders;
}

// The absolute folders of a colon-separated list variable, or the fallback's when it names none.
std::vector<std::filesystem::path> folderList(const char* i_variable, std::string_view i_fallback)
{
    const char* value = std::getenv(i_variable);
    // The fallback applies when the variable is unset, empty or holds nothing but relative
    // folders.
    std::vector<std::filesystem::path> folders = absoluteFolders(value != nullptr ? value : "");
    return folders.empty() ? absoluteFolders(i_fallback) : folders;
}

std::vector<std::filesystem::path> configFolders()
{
    std::vector<std::filesystem::path> folders{platform::userConfigFolder()};
    for (std::filesystem::path& folder : folderList("XDG_CONFIG_DIRS", "/etc/xdg"))
        folders.push_back(std::move(folder));
    return folders;
}

std::vector<std::filesystem::path> applicationsFolders()
{
    std::vector<std::filesystem::path> folders{userApplicationsFolder()};
    for (const std::filesystem::path& folder : folderList("XDG_DATA_DIRS", "/usr/local/share:/usr/share"))
        folders.push_back(folder / "applications");
    return folders;
}

// "gnome-mimeapps.list" for each desktop of $XDG_CURRENT_DESKTOP (lower case), then "mimeapps.list".
std::vector<std::string> mimeAppsListNames()
{
    std::vector<std::string> names;
    const char* desktops = std::getenv("XDG_CURRENT_DESKTOP");
    for (const std::string_view desktop : listItems(desktops != nullptr ? desktops : "", ':')) {
        // Only ASCII letters are lowered, whatever the locale: "X:GNOME" gives "x-mimeapps.list"
        // and "gnome-mimeapps.list", followed by the plain name.
        std::string name(desktop);
        for (char& c : name)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        names.push_back(name + "-mimeapps.list");
    }
    names.emplace_back("mimeapps.list");
    return names;
}

// The first installed id of a "a.desktop;b.desktop;" list.
std::optional<DefaultApplication> firstInstalled(std::string_view i_ids)
{
    for (const std::string_view id : listItems(i_ids, ';'))
        if (auto file = findDesktopEntryFile(id))
            return DefaultApplication{std::string(id), std::move(*file)};
    return std::nullopt;
}

}  // namespace

std::vector<std::filesystem::path> mimeAppsListFiles()
{
    // The paths are not tested for existence. With one desktop named and both list variables unset
    // there are 2 configuration and 3 applications folders with 2 names each, so 10 paths.
    std::vector<std::filesystem::path> folders = configFolders();
    for (std::filesystem::path& folder : applicationsFolders())
        folders.push_back(std::move(folder));
    const std::vector<std::string> names = mimeAppsListNames();
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& folder : folders)
        for (const std::string& name : names)
            files.push_back(folder / name);
    return files;
}

std::filesystem::path userMimeAppsListFile()
{
    return platform::userConfigFolder() / "mimeapps.list";
}

std::filesystem::path userApplicationsFolder()
{
    return platform::userDataFolder() / "applications";
}

std::optional<std::filesystem::path> findDesktopEntryFile(std::string_view i_desktopId)
{
    // The first folder wins, so an entry in the user's folder hides one with the same id further
    // down. The error code keeps an unreadable folder from throwing; it counts as not found.
    for (const std::filesystem::path& folder : applicationsFolders()) {
        std::filesystem::path file = folder / i_desktopId;
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error))
            return file;
    }
    return std::nullopt;
}

std::optional<DefaultApplication> findDefaultApplication(std::string_view i_mimeType)
{
    for (const std::filesystem::path& list : mimeAppsListFiles()) {
        const std::optional<std::string> text = readDesktopFile(list);
        if (!text)
            continue;
        // A file that names the type but no installed entry does not end the search: if it lists
        // "a.desktop;" and that is not installed, the next file is asked.
        if (const auto ids = desktopEntryValue(*text, defaultAppsGroup, i_mimeType))
            if (auto application = firstInstalled(*ids))
                return application;
    }
    return std::nullopt;
}

std::optional<std::string> desktopEntryExec(const std::filesystem::path& i_entryFile)
{
    const std::optional<std::string> text = readDesktopFile(i_entryFile);
    return text ? desktopEntryValue(*text, "Desktop Entry", "Exec") : std::nullopt;
}
