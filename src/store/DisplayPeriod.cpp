/*
 * One process-wide object, so a period set anywhere applies to every reader.
 */
#include "store/DisplayPeriod.h"

DatePeriod displayPeriod;
