#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CMainFrame;

// The application object: it turns a fresh process into a running calendar (InitInstance) and
// ends what it started (ExitInstance). One exists while the program runs.
class FwApp {
public:
    FwApp();
    ~FwApp();
    FwApp(const FwApp&) = delete;
    FwApp& operator=(const FwApp&) = delete;

    // Reads the command line i_arguments (without the program's path, i_workingDir the folder the
    // program was started in), locates and loads the settings, then creates the main window.
    // False when the program must end at once; the exit code is then in requestedProgramEnd.
    bool InitInstance(const std::vector<std::filesystem::path>& i_arguments, const std::filesystem::path& i_workingDir);
    // The second half of InitInstance, once the settings are loaded: builds the main window, which
    // loads the calendar, and shows it (or only the tray icon for a start by the desktop's
    // autostart).
    bool createMainWindow();
    // Writes what the run changed (calendar and settings), closes the main window and gives up the
    // calendar file's lock; returns the code the run ends with.
    int ExitInstance();
    // The display is gone: writes what the run changed or what its exit was writing when the
    // display's end cut it short, and gives up the lock, without touching a window.
    void endRunWithoutDisplay();
    // Puts the main window at the stored rectangle and shows it with i_showCommand, and keeps
    // both in the settings; then the hint that the program is meant to run maximised, unless it
    // is. Returns the hint's answer, or 0 without a main window.
    int restoreWindowPlacement(int i_showCommand);

    CMainFrame* getMainFrame() const { return mainFrame.get(); }

    // "-auto" was given: the desktop's autostart started the program.
    bool isAutoStartCall = false;
    // False after a start that shows only the tray icon.
    bool mainWindowShownAtStart = true;

private:
    // Shows the window, or only the tray icon for a start by the autostart entry when the user
    // wants it so; true when the window counts as shown.
    bool showMainWindowAtStart();

    void endRun();
    // Stops the background thread after the save it may be writing, then writes what was prepared.
    void finishBackgroundSaves();
    // Writes the calendar and the settings where they changed since their last save; only once
    // the start got so far that the calendar is complete.
    void saveUnsavedChanges();

    std::unique_ptr<CMainFrame> mainFrame;
};

// The application object while it exists; null before and after.
FwApp* getFwApp();
