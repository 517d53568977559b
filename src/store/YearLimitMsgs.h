#pragma once

// The messages for a year step that would leave the supported years 1601..9999.
void showYearBelowMinMsg();
void showYearAboveMaxMsg();
