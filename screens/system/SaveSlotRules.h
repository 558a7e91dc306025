// What a save or load row shows for a slot: the listed slots, their file names, and a slot file's
// text read into the row's plain data. A damaged file becomes a row of its own, never a failure.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

struct SlotRow {
  enum class Kind { Empty, Damaged, Battle, Story };
  Kind kind = Kind::Empty;
  int level = 0;
  int turns = 0;  // a battle save's turn
  std::string eventName;
  std::string placeName;
  std::string time;
};

namespace SaveSlotRules {

// Texts of the rows.
inline constexpr int kLevelText = 4;
inline constexpr int kEmptyText = 75;
inline constexpr int kBattleTurnText = 150;
inline constexpr int kEmptyAutoSaveText = 156;
inline constexpr int kAutoSaveRefusedText = 157;
inline constexpr int kDamagedText = 323;
inline constexpr int kSaveFailedText = 328;

// The two autosave slots (story 1, battle 2), then the manual slots 10 to 27: 20 rows.
std::vector<int> ListedSlots();
// "SaveData" followed by the slot number.
std::string FileName(int slot);
// Slots below 10 are written by the game itself, never by the player.
bool IsAutoSaveSlot(int slot);
// An empty row's text: the save screen marks an empty autosave slot.
int EmptyText(int slot, bool onSaveScreen);
// 151/152 for a battle save, 153/154 for a story save (autosave first).
int TypeText(int slot, bool battle);

// `text` is the deciphered file, nothing when it exists but cannot be read. Missing or empty:
// an empty row; not a JSON object: a damaged row; with "GameLayerDic" a battle save.
SlotRow ReadSlotRow(bool fileExists, const std::optional<std::string>& text);
// The row a parsed save shows: not an object, a damaged row; with "GameLayerDic" a battle save.
SlotRow RowOfSave(const engine::Json& save);

}  // namespace SaveSlotRules
