#include "navigation/NavigationState.h"

bool isJumpMarkOn = false;
CDate jumpMarkDate{nullDate};
bool isNavSyncNavigating = false;
int lastScrollKind = 0;
