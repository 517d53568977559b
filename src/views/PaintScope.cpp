/*
 * Counts the living scopes, so isActive stays true until the outermost paint ends.
 */
#include "views/PaintScope.h"

namespace {

int paintDepth = 0;

}  // namespace

PaintScope::PaintScope()
{
    ++paintDepth;
}

PaintScope::~PaintScope()
{
    --paintDepth;
}

bool PaintScope::isActive()
{
    return paintDepth > 0;
}
