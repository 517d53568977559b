#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

// The output lines of a Python script of the test data (i_script under the data folder), run with
// the system's Python and its Debian modules, each argument quoted. A failing script fails the test
// with i_needs in the message.
inline std::vector<std::string> runPythonScript(const std::string& i_script, const std::vector<std::string>& i_args,
                                                const char* i_needs)
{
    std::string command = "/usr/bin/python3 '" ZANDREL_TEST_DATA_DIR "/" + i_script + "'";
    for (const std::string& arg : i_args)
        command += " '" + arg + "'";
    std::vector<std::string> lines;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return lines;
    std::string output;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << i_script << " needs " << i_needs << " (scripts/deps.sh)";
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}
