#pragma once

#include "foundation/UsrError.h"

#include <string>
#include <utility>

// A data error that the reader of a calendar or import file reports in its own words (the file,
// the line, what is wrong): it is shown as it stands, and a load of the calendar file ends the
// program with it.
class DataFileError : public UsrError {
public:
    explicit DataFileError(std::string i_message) : UsrError(std::move(i_message), 0, 1) {}
};
