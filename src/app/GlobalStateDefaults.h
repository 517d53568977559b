#pragma once

// The start values of the program's global state, the colour palette of the default themes and
// the settings defaults that depend on today and on the screen, in one pass before the settings file is read (which then overrides what it
// holds). Runs once at start-up, on the main thread, before any other thread exists.
void initGlobalStateDefaults();

// Its first step: the date name tables, today and the dates that follow it, the default location,
// the screen's measurements and what depends on them, the searches, the number texts and the
// local time zone.
void initDisplayAndDateDefaults();
