#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The program's file types on the desktop: "qzv" (its calendar files, MIME type
// application/x-zandrel-calendar) and "ics" (iCalendar files, text/calendar, opened for import).
// Registering installs, for the current user under $XDG_DATA_HOME, the MIME type and a desktop
// entry per type, and makes that entry the type's default application in
// $XDG_CONFIG_HOME/mimeapps.list. Texts are Windows-1252. Readings show nothing and give the empty
// text or false.

// The MIME type and the id of the program's desktop entry of a type ("ics", else "qzv").
std::string_view fileTypeMimeType(std::string_view i_ext);
std::string_view fileTypeDesktopId(std::string_view i_ext);

// What the desktop's default application of the type is, read once.
struct FileTypeLinkFacts {
    bool hasDefaultEntry = false;  // a default application is named and installed
    bool hasOpenCommand = false;   // its entry has an Exec value
    std::string openCommand;       // that Exec value as it stands
    std::string openProg;          // its arguments joined by blanks, without the first field code
    // The desktop entry file of the default application.
    std::filesystem::path entryFile;
    // The default is the program's own entry of the type and starts exactly this program.
    bool isLinkedWithThisProgram = false;
    // Its Exec value is the one this program writes now: an entry of an earlier build (which quoted
    // the program path, so that xdg-open could not start it) is written anew.
    bool hasCurrentCommand = false;
};
FileTypeLinkFacts readFileTypeLinkFacts(std::string_view i_ext);

std::string readFileTypeOpenCommandStr(std::string_view i_ext);
// o_hasDefaultEntry and o_hasOpenCommand as in FileTypeLinkFacts; true when either is set.
bool isFileTypeLinkedAtAllInRegistry(std::string_view i_ext, bool& o_hasDefaultEntry, bool& o_hasOpenCommand);
bool isFileTypeLinkedWithApplicationInRegistry(std::string_view i_ext);
// The program registered for "qzv": empty at start, set by the first reading of the type's
// program and by its registration, and given by getFileTypeOpenProgStr from then on.
extern std::string qzvFileOpenProgStr;

// "P" for a calendar file's entry, "P -i" for the import entry of this program.
std::string getFileTypeOpenProgStr(std::string_view i_ext);

struct FileTypeRegistration {
    // Every file of the type holds what it should (written now or before).
    bool isInPlace = false;
    // The desktop's index tools that had to run and did not succeed, as "  tool:outcome".
    std::string toolNotes;
};

// Installs or refreshes the type's desktop entry (and for "qzv" the MIME type), each file written
// only when its bytes change; after a change, or while the desktop's index is older than the
// files, update-mime-database and update-desktop-database run. The entry's icon is the program's
// icon file; without it the icon line the installed entry has stays. Then the entry becomes the
// type's default. A file that cannot be written is told in a box; the other files are still
// written, but no default is named for an entry that is not in place.
FileTypeRegistration registerFileTypeInRegistry(std::string_view i_ext);

// Makes the program's entry the default application of the type: one line in the
// "Default Applications" group of $XDG_CONFIG_HOME/mimeapps.list, every other byte kept. False
// when the file could not be written (told in a box).
bool setFileTypeDefaultInRegistry(std::string_view i_ext);

// The program's desktop entry of the type.
std::filesystem::path fileTypeDesktopEntryFile(std::string_view i_ext);
