#pragma once

#include <cstdint>

// Room on the drive of the settings file.

// What a settings save needs beyond the file's present size.
inline constexpr std::uint64_t settingsSaveMarginBytes = 65536;

// True unless the filesystem of the settings file has fewer free bytes than the file's size plus
// the margin. Without a settings file path, or when the system cannot tell, it passes.
bool hasEnoughDiskSpace();

// Asks the user what to do about a full drive before a settings save, on the GUI thread:
// 0 there is room; 1 this question is open already; 2 the user has made room and wants the save
// tried again; 3 the user goes on without saving.
int handleDiskFullOnSettingsSave();
