/*
 * Defines the shared export dates, each 0.0.0 until it is set.
 */
#include "datetime/ExportScanDates.h"

CDate exportPeriodStart{0, 0, 0};
CDate exportPeriodEnd{0, 0, 0};
CDate txtExportLastSwitchDate{0, 0, 0};
