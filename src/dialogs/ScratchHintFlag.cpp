/*
 * Defines a global flag that is true from program start.
 */
#include "dialogs/ScratchHintFlag.h"

bool scratchHintFlag = true;
