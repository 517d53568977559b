#pragma once

// Gives the program's global state its start values and runs the start-up steps in their fixed
// order: the defaults of all global state and settings with the colour palette, the drawing
// cursor and what a document's reset sets for the drawing, the text store with its cipher, the
// program's name and version texts, the computer identity, the home zone's key name and the
// birth-year label of birthdays. The program's main calls it once, after the application object
// exists and before the application starts; the settings file is read later.
void constructGlobalObjects();
