// The program's way straight into a battle or a story scene, for tests and trials: a new game's
// battle or story script, or the battle of a save slot, built once start-up has run, and a manual
// battle save after the last frame.
#pragma once
#include <optional>
#include <string>
#include <vector>

struct BattleEntryOptions {
  std::optional<int> battle;  // a new game in this battle script
  std::vector<int> sortie;    // hero numbers of the player's sortie, in order
  int difficulty = 0;
  std::optional<int> loadSlot;  // the battle of this save slot
  std::optional<int> story;     // a new game at this story script
};

// Schedules the entry for the first frame, after the launcher's start-up. *failed is set (and the
// program asked to stop) when the battle could not be started or the save was refused; it must
// outlive the run.
void ScheduleBattleEntry(const BattleEntryOptions& options, bool* failed);

// Writes the standing battle to "SaveData" + slot; false (logged) when no battle stands or the
// write fails.
bool SaveStandingBattle(int slot);
