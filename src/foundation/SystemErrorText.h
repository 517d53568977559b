#pragma once

#include <string>
#include <system_error>

// The system's own description of an error, in the user's language, as a program text
// (Windows-1252). Thread-safe: it may be called from the background save as well.
std::string systemErrorText(const std::error_code& i_error);

// The error that the last failed system call left in errno.
std::error_code lastSystemError();
