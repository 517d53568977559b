#include "store/ViewState.h"

bool isSelOccurrenceRebuilt = false;
bool kindToggleFlag = false;
int displayLineGap = 0;
