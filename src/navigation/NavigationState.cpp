/*
 * Defines the pane flag and scroll kind with idle start values.
 */
#include "navigation/NavigationState.h"

bool isNavSyncNavigating = false;
int lastScrollKind = 0;
