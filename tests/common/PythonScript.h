#pragma once

#include "common/CommandOutput.h"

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
    return runCommandLines(command, i_script + " needs " + i_needs + " (scripts/deps.sh)");
}
