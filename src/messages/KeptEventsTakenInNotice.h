#pragma once

#include <string>
#include <vector>

// What the take-in of a kept copy did, each event named by its date and subject.
struct KeptEventsTakenIn {
    // The copy's events the calendar file lacked: typed in the copy, or deleted by the other program.
    std::vector<std::string> added;
    // Events of the calendar file replaced by the copy's later changed version.
    int numReplaced = 0;
    // The copy's events whose version differs from the calendar file's but was not taken.
    std::vector<std::string> notTaken;
};
// The events of the kept copy i_keptPath went into the calendar file i_calFilePath as i_takenIn
// names them.
void showKeptEventsTakenIn(const std::string& i_keptPath, const std::string& i_calFilePath,
                           const KeptEventsTakenIn& i_takenIn);
