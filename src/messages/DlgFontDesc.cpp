/*
 * Sets up the shared description with a positive height, a cell height.
 */
#include "messages/DlgFontDesc.h"

DlgFontDesc globalDlgFontDesc{16, 400, defaultFontFace};
