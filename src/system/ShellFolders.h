#pragma once

#include <string>

// The standard folders of the user and of the computer (Windows-1252 program texts, without a
// trailing separator). The program keeps its files in its own folder inside them (programFolderIn).

// The user's application-data folder, where a per-user installation keeps its settings and calendar
// files: $XDG_DATA_HOME (or ~/.local/share), read anew on every call.
std::string getRegAppDataPathStr();
// The application-data folder of all users: the first folder of $XDG_DATA_DIRS (or
// /usr/local/share).
std::string getRegCommonAppDataPathStr();
// The documents folder all users share (/var/local); empty while it does not exist. Its first
// answer that is not empty stays for the rest of the run.
std::string getPublicDocumentsPathStr();
// The profile folder of all users, which this system has in the all-users application-data folder.
std::string getAllUsersProfileDirectory();
// The user's own folder for temporary copies and downloaded files, $XDG_CACHE_HOME/zandrel (or
// ~/.cache/zandrel), made readable only by the user when it has to be made.
std::string getEnvVarDirStr();

// The program's own folder inside i_folder; empty when i_folder is empty, so that no path in the
// root folder is made up.
std::string programFolderIn(const std::string& i_folder);
