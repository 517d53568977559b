/*
 * Defines the last import's results, starting with adding and zero events.
 */
#include "fileformats/ImportMode.h"

ImportMode importMode = ADD_IMODE;
int lastImportEventCount = 0;
