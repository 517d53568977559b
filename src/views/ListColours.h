#pragma once

#include "platform/Surface.h"

// The colours of the list's headings, summaries and notices (0x00bbggrr).
namespace listColours {

inline constexpr gfx::Colour birthdays = 0xff0000;
inline constexpr gfx::Colour appointments = 0x808040;
inline constexpr gfx::Colour series = 0x0000a0;
inline constexpr gfx::Colour bothKinds = 0x0000b0;
inline constexpr gfx::Colour birthdaysTitleText = 0x0000d0;
// Warnings, notices and the bands of the group titles.
inline constexpr gfx::Colour warning = 0x0000b0;
inline constexpr gfx::Colour summary = 0x606060;
// The search term, the counts and the filter sentence.
inline constexpr gfx::Colour term = 0x0000b8;
// What was searched or shown, and what was not.
inline constexpr gfx::Colour done = 0x009000;
inline constexpr gfx::Colour notDone = 0x0000e0;
inline constexpr gfx::Colour notice = 0x000000;
inline constexpr gfx::Colour noticeBack = 0x5cffff;
inline constexpr gfx::Colour cloudHeader = 0x505050;
// The background of a list line that has no colour of its own.
inline constexpr gfx::Colour lineBack = 0xc0ffff;

}  // namespace listColours
