#pragma once

#include "datetime/Day.h"
