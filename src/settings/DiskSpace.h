#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// Room on the drives of the settings and calendar files.

// Whether the filesystem of i_file has more than i_needed free bytes (exactly i_needed is not
// enough); true when the system cannot tell, so that a save is not held back. The one question to
// the system about free room.
bool hasFreeBytes(const std::filesystem::path& i_file, std::uint64_t i_needed);

// What a settings save needs beyond the file's present size.
inline constexpr std::uint64_t settingsSaveMarginBytes = 65536;

// True when the filesystem of the settings file has more free bytes than the file's size plus the
// margin. Without a settings file path, or when the system cannot tell, it passes.
bool hasEnoughDiskSpace();

// What a save of the calendar file needs beyond the file's present size.
inline constexpr std::uint64_t dataSaveMarginBytes = 262144;

// Before a save of the calendar file to i_path (a program text), on the GUI thread, when its drive
// lacks room for the file's present size plus the margin: the user is told and chooses another
// path in the calendar file's dialog (chooseDataFileDialog, which refuses a path the settings
// cannot hold), or makes room and confirms the path again. Returns 0 when there is room (or the path has
// fewer than 2 characters, or the system cannot tell); 1 when the chosen path o_chosenPath has
// room; 2 when the choice was cancelled; 3 when the chosen path lies on the same drive, still
// full; 4 when it lies on another full drive (after a message). Only with 0 and 1 is the save
// written; otherwise the data stay marked as changed.
int handleDiskFullOnDataSave(const std::string& i_path, std::string& o_chosenPath);

// After another place was chosen on a full drive, where the calendar keeps its name: asks whether
// the existing file i_path there, which the file dialog did not ask about, is to be written over.
// True for "Überschreiben".
bool askWriteOverAtChosenPlace(const std::string& i_path);

// The drive of a path as the user knows it here: the mount point of its filesystem (a program
// text); empty for a path of fewer than 2 characters.
std::string getDriveLetterCaseFolded(const std::string& i_path);

// A full-drive question of either save is open (GUI thread): no other save asks meanwhile.
bool isDiskFullQuestionOpen();

// Asks the user what to do about a full drive before a settings save, on the GUI thread:
// 0 there is room; 1 a full-drive question is open already; 2 the user has made room and wants the save
// tried again; 3 the user goes on without saving.
int handleDiskFullOnSettingsSave();
