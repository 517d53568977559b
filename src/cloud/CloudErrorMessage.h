#pragma once

#include <string_view>

// The cloud error message: what failed (connection or transfer), the code, and what the user can
// do, with a hint to update when the running version is old or a newer one is known.
void showCloudErrorMessage(std::string_view i_title, int i_code);
// The same under the title of the cloud access errors.
void showCloudErrorForCode(int i_code);
