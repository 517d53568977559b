#include "views/FontHandler.h"

#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"

FontHandler::FontHandler() : lineHeight(CfgVars::rowDiffRest + displayFontHeight) {}
