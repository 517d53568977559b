#pragma once

#include "store/Shelf.h"
