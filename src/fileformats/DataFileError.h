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

// More event lines than a file may hold. The message names the file; it is shown as a message
// with a path, which gives way to a notice of the limit when the whole is too long for the box.
class TooManyLinesError : public DataFileError {
public:
    TooManyLinesError(std::string i_beforePath, std::string i_path, std::string i_afterPath)
        : DataFileError(i_beforePath + i_path + i_afterPath), beforePath(std::move(i_beforePath)),
          path(std::move(i_path)), afterPath(std::move(i_afterPath))
    {
    }

    const std::string& getBeforePath() const { return beforePath; }
    const std::string& getPath() const { return path; }
    const std::string& getAfterPath() const { return afterPath; }

private:
    std::string beforePath;
    std::string path;
    std::string afterPath;
};
