/*
 * Defines view state shared as globals; flags start false, gap zero.
 */
#include "views/ViewState.h"

bool isSelOccurrenceRebuilt = false;
bool kindToggleFlag = false;
int displayLineGap = 0;
