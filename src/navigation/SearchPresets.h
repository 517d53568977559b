#pragma once

class FindSettings;

// The settings each kind of search starts from: the text search (from the stored search
// settings), the search through the external ids, and the search for the demo events.
extern FindSettings findPresetText;
extern FindSettings findPresetUid;
extern FindSettings findPresetDemo;

// Builds the three presets from the settings and makes the text search current. Only the first
// call of a run does anything: the presets then keep what the searches make of them.
void initSearchPresets();
