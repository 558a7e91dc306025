// Housekeeping of the save folder: a save interrupted mid-write (a kill, a power cut) leaves its
// temporary beside the slots; start-up removes those the game itself left.
#pragma once
#include <filesystem>
#include <string_view>

// Whether `fileName` is the game's own temporary of a save slot: "SaveData" + slot digits +
// the atomic write's ".tmp<pid>_<count>_<random>".
bool IsSaveTemporary(std::string_view fileName);

// Removes the save temporaries in `folder` whose writing process is gone (or is this one, which
// has not saved yet at start-up); every other file stays. Returns how many were removed.
int RemoveStaleSaveTemporaries(const std::filesystem::path& folder);
