#pragma once

#include "platform/FileChooser.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Records every file and folder dialog and answers from a script, installed while it lives. With
// the script used up every dialog counts as cancelled.
class ScriptedFileChooser final : public platform::FileChooser {
public:
    ScriptedFileChooser() : installed(*this) {}

    // The next dialog ends with this path, or cancelled for nothing.
    void queueAnswer(std::optional<std::filesystem::path> i_path) { script.push_back(std::move(i_path)); }

    std::optional<std::filesystem::path> chooseFile(const platform::FileRequest& i_request) override
    {
        fileRequests.push_back(i_request);
        return next();
    }

    std::optional<std::filesystem::path> chooseFolder(const std::string& i_title,
                                                      const std::filesystem::path& i_startFolder) override
    {
        folderRequests.push_back({i_title, i_startFolder});
        return next();
    }

    struct FolderRequest {
        std::string title;
        std::filesystem::path startFolder;
    };
    std::vector<platform::FileRequest> fileRequests;
    std::vector<FolderRequest> folderRequests;

private:
    std::optional<std::filesystem::path> next()
    {
        if (script.empty())
            return std::nullopt;
        std::optional<std::filesystem::path> answer = std::move(script.front());
        script.pop_front();
        return answer;
    }

    std::deque<std::optional<std::filesystem::path>> script;
    platform::ScopedFileChooser installed;
};
