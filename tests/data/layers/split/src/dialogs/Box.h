#pragma once
#include "dialogs/Hints.h"
