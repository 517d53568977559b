#include "store/EventStoreState.h"

Event* normEvtArray = nullptr;
int lastNormEvtIdx = -1;
Event* serEvtArray = nullptr;
int lastSerEvtIdx = -1;

bool isSearchResultListMode = false;
bool isLastImportListMode = false;
