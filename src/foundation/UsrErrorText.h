#pragma once

#include <string>

class UsrError;

// The text a box shows for i_error: a marked error (one that ends the program) leads in with the
// text-store notice that the program ends.
std::string usrErrorBoxText(const UsrError& i_error);
