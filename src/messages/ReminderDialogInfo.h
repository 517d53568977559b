#pragma once

// The explanation behind the reminder dialog's "Info" button: three boxes in a row, each with a
// single button. Returns the first box's answer when it was 7 or 2, else the last box's.
int showAlarmDialogInfo();
