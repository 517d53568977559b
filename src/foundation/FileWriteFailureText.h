#pragma once

#include <string>

// The possible causes of a failed file write, as a paragraph to append to the failure message.
std::string buildFileWriteFailureCausesText();
