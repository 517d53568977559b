#pragma once

// The choice of the elements of an event that a copy puts on the system clipboard as text (the
// program's own clipboard always takes whole events). Shown by the copy command before copying
// several events, with a box that stops it from being shown there again, and from the options
// without that box. OK stores the twelve choices and returns true; cancelling keeps them. A tick in
// the extra box switches CfgVars::doShowMultipleCopyDlg at once, also when the dialog is cancelled.
bool showClipboardCopyElementsDialog(bool i_withNotAgainBox);
