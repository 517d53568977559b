/*
 * Defines the shared dialog font description that DlgFontState::applyGlobalDlgFont copies.
 */
#include "dialogs/DlgFontDesc.h"

DlgFontDesc globalDlgFontDesc{16, 400, "Tahoma"};
