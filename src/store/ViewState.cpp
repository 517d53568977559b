#include "store/ViewState.h"

bool isSelOccurrenceRebuilt = false;
bool isAnyAppointmentShown = true;
int displayLineGap = 0;
