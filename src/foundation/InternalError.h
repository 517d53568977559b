#pragma once

#include <string_view>

// Internal inconsistencies that the program survives: a check that failed in the code or data
// that no operation can step through. Each report names the failed expression and the place; it
// goes to the error stream and is counted, and the caller goes on with its fallback value.
void reportInternalError(std::string_view i_expression, std::string_view i_sourceFile, int i_line);
// The same for a state that the program describes in its own words (ASCII German).
void reportInternalProblem(std::string_view i_description);

// The number of reports since the start of the run.
int getInternalErrorCount();
