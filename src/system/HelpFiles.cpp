#include "system/HelpFiles.h"

std::string getHelpFilePathStr(std::string_view /*i_extension*/)
{
    // No help files are installed with the program.
    return {};
}
