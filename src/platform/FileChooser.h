#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One entry of a file dialog's type list: what the user reads ("Zandrel-Daten(*.qzv)") and the
// pattern of the names it shows ("*.qzv"). Windows-1252.
struct FileFilter {
    std::string label;
    std::string pattern;
};

// A file dialog to open an existing file or to name a file to be saved.
struct FileRequest {
    enum class Mode { Open, Save };

    Mode mode = Mode::Open;
    std::string title;  // Windows-1252; empty: the dialog's own title
    // The folder shown first and the name proposed in it. A name with a "*" only selects the
    // files shown, as a pattern would.
    std::filesystem::path initialPath;
    std::vector<FileFilter> filters;
    // The entry of filters selected when the dialog opens.
    std::size_t selectedFilter = 0;
    // Appended to a typed name that has no extension ("qzv"); empty: nothing is appended.
    std::string defaultSuffix;
    // A save dialog asks before it names an existing file.
    bool asksBeforeOverwrite = true;
};

// Shows the file and folder dialogs. The program installs one that opens the desktop's dialogs;
// tests install one that records each request and answers from a script.
class FileChooser {
public:
    virtual ~FileChooser() = default;

    // The chosen file; nothing when the user cancelled. A save dialog has asked before it names
    // an existing file, unless the request says not to.
    virtual std::optional<std::filesystem::path> chooseFile(const FileRequest& i_request) = 0;
    // An existing folder, starting at i_startFolder; nothing when the user cancelled.
    virtual std::optional<std::filesystem::path> chooseFolder(const std::string& i_title,
                                                              const std::filesystem::path& i_startFolder) = 0;
};

// The chooser in use. Without one installed, every dialog counts as cancelled.
FileChooser& fileChooser();

// Installs i_chooser for the lifetime of this object and restores the previous one after it.
class ScopedFileChooser {
public:
    explicit ScopedFileChooser(FileChooser& i_chooser);
    ~ScopedFileChooser();
    ScopedFileChooser(const ScopedFileChooser&) = delete;
    ScopedFileChooser& operator=(const ScopedFileChooser&) = delete;

private:
    FileChooser* previous;
};

}  // namespace platform
