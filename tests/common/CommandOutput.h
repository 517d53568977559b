#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

// The output lines of a shell command. A command that fails fails the test, with i_failureNote
// and the output in the message.
inline std::vector<std::string> runCommandLines(const std::string& i_command, const std::string& i_failureNote)
{
    std::vector<std::string> lines;
    FILE* pipe = popen(i_command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << i_command;
        return lines;
    }
    std::string output;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << i_failureNote << "\n" << output;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}
