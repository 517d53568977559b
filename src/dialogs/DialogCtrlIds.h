#pragma once

// Numbers of the standard controls of the program's dialogs. Dialogs find their controls by these
// numbers; a dialog that lacks one simply skips it.
enum DialogCtrlId {
    OK_CTRLID = 1,
    CANCEL_CTRLID = 2,
    HEADER_CTRLID = 17,
    LABEL1_CTRLID = 1073,
    INPUT_CTRLID = 1074,
    LABEL2_CTRLID = 1076,
    CHECKBOX1_CTRLID = 1103,
    CHECKBOX2_CTRLID = 1104,
    CHECKBOX5_CTRLID = 1408,
    CHECKBOX3_CTRLID = 1412,
    CHECKBOX4_CTRLID = 1413,
    CHECKBOX6_CTRLID = 1462,
    MESSAGE_CTRLID = 1148,
    MSG_CHECKBOX_CTRLID = 1149,
    MSG_BUTTON1_CTRLID = 1150,
    MSG_BUTTON2_CTRLID = 1151,
    FRAME_CTRLID = 1256,
    DATE_MODE_SWITCH_CTRLID = 1313,
    MSG_BUTTON3_CTRLID = 1336,
    CALENDAR1_CTRLID = 1395,
    DATE2_CTRLID = 1399,
    CALENDAR2_CTRLID = 1400,
    LABEL3_CTRLID = 33218,
    NO_CTRLID = 0xFFFF,
};
