#pragma once

// The whole program: builds the application and its object, installs the desktop's message
// boxes, clipboard and file dialogs, gives the global state its start values, starts the
// application object and runs the main loop. Returns the process's exit code.
int runZandrel(int i_argc, char** i_argv);
