#pragma once

#include "platform/FileChooser.h"

namespace platform {

// The file and folder dialogs of the running Qt application (the desktop's own where it has them).
class QtFileChooser final : public FileChooser {
public:
    std::optional<std::filesystem::path> chooseFile(const FileRequest& i_request) override;
    std::optional<std::filesystem::path> chooseFolder(const std::string& i_title,
                                                      const std::filesystem::path& i_startFolder) override;
};

}  // namespace platform
