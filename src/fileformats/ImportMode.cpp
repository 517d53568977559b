#include "fileformats/ImportMode.h"

ImportMode importMode = ADD_IMODE;
