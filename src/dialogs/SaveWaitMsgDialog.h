#pragma once

class MsgWithYesNoAndCheckBoxDialog;

// Prepares, without showing it, the box that the tray and exit paths show while they wait for a
// running save: its title says whether calendar data (i_dataUnsaved) or settings are being saved.
// It has no button, and neither Escape, Enter nor the close box end it: only the background timer
// does, through the box's registration (ScopedSaveWaitBox).
void setupSaveWaitMsgDialog(MsgWithYesNoAndCheckBoxDialog& io_dialog, bool i_dataUnsaved);
