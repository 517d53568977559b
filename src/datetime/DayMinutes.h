#pragma once

// Minutes of a calendar day, the unit of every stored time of day.
inline constexpr int minutesPerDay = 1440;
