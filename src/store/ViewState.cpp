/*
 * Defines two plain globals with their starting values, false and 0.
 */
#include "store/ViewState.h"

bool isSelOccurrenceRebuilt = false;
int displayLineGap = 0;
