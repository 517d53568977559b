#pragma once

// The word to a user who asked for a file to be saved without naming one; any answer goes on.
void showEnterValidFileNameMsg();
