#pragma once

#include <cstdint>
#include <string>

// Room on the drive of the settings file.

// What a settings save needs beyond the file's present size.
inline constexpr std::uint64_t settingsSaveMarginBytes = 65536;

// True unless the filesystem of the settings file has fewer free bytes than the file's size plus
// the margin. Without a settings file path, or when the system cannot tell, it passes.
bool hasEnoughDiskSpace();

// What a save of the calendar file needs beyond the file's present size.
inline constexpr std::uint64_t dataSaveMarginBytes = 262144;

// Before a save of the calendar file to i_path (a program text), on the GUI thread: 0 when the
// drive has room for the file's present size plus the margin (or cannot tell); otherwise the
// user is told that the save is put off until room has been made, and the answer is 2 (drop this
// save; the data stay marked as changed, so a later save tries again).
int handleDiskFullOnDataSave(const std::string& i_path);

// Asks the user what to do about a full drive before a settings save, on the GUI thread:
// 0 there is room; 1 this question is open already; 2 the user has made room and wants the save
// tried again; 3 the user goes on without saving.
int handleDiskFullOnSettingsSave();
