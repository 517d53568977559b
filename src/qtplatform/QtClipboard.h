#pragma once

#include "platform/Clipboard.h"

namespace platform {

// The clipboard of the running Qt application.
class QtClipboard final : public Clipboard {
public:
    bool setText(std::string_view i_text) override;
};

}  // namespace platform
