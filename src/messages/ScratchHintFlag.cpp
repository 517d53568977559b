/*
 * Defines the one shared flag and starts it as true.
 */
#include "messages/ScratchHintFlag.h"

bool scratchHintFlag = true;
