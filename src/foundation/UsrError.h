#pragma once

#include <string>
#include <utility>

// The exception for errors in data read from files or typed by the user, thrown and caught by
// value. Catchers show the message. The event readers set the second number (the mark of a
// data error) to 1, the number converters leave both numbers 0.
class UsrError {
public:
    UsrError() = default;
    explicit UsrError(std::string i_message, int i_code = 0, int i_abortMark = 0)
        : message(std::move(i_message)), code(i_code), abortMark(i_abortMark)
    {
    }

    const std::string& getMessage() const { return message; }
    int getCode() const { return code; }
    int getAbortMark() const { return abortMark; }

private:
    std::string message;  // Windows-1252, as every text of the program
    int code = 0;
    int abortMark = 0;
};
