// Save rows as plain data.
#include "screens/system/SaveSlotRules.h"

#include "engine/Json.h"

namespace {

// The save with only what a row shows: a save holds the whole game, and building all of it for a
// row's few words made the save screens slow to open. Nothing when the text is not JSON.
std::optional<engine::Json> ParseRowFields(const std::string& text) {
  if (engine::NestsTooDeep(text)) return std::nullopt;
  auto wanted = [](int depth, engine::Json::parse_event_t event, engine::Json& parsed) {
    if (event != engine::Json::parse_event_t::key) return true;
    const std::string& key = parsed.get_ref<const std::string&>();
    if (depth == 1)
      return key == "Level" || key == "Time" || key == "PlaceName" || key == "EventName" || key == "GameLayerDic";
    return depth == 2 && key == "Turns";
  };
  engine::Json parsed = engine::Json::parse(text.begin(), text.end(), wanted, false);
  if (parsed.is_discarded()) return std::nullopt;
  return parsed;
}

}  // namespace

namespace SaveSlotRules {

std::vector<int> ListedSlots() {
  std::vector<int> slots = {1, 2};
  for (int slot = 10; slot <= 27; ++slot) slots.push_back(slot);
  return slots;
}

std::string FileName(int slot) { return "SaveData" + std::to_string(slot); }

bool IsAutoSaveSlot(int slot) { return slot < 10; }

int EmptyText(int slot, bool onSaveScreen) {
  return onSaveScreen && IsAutoSaveSlot(slot) ? kEmptyAutoSaveText : kEmptyText;
}

int TypeText(int slot, bool battle) {
  if (battle) return IsAutoSaveSlot(slot) ? 151 : 152;
  return IsAutoSaveSlot(slot) ? 153 : 154;
}

SlotRow ReadSlotRow(bool fileExists, const std::optional<std::string>& text) {
  SlotRow row;
  if (!fileExists) return row;
  if (!text) {
    row.kind = SlotRow::Kind::Damaged;
    return row;
  }
  if (text->empty()) return row;
  std::optional<engine::Json> save = ParseRowFields(*text);
  if (!save || !save->is_object()) {
    row.kind = SlotRow::Kind::Damaged;
    return row;
  }
  row.level = engine::ReadInt(*save, "Level");
  row.time = engine::ReadText(*save, "Time");
  row.placeName = engine::ReadText(*save, "PlaceName");
  if (save->contains("GameLayerDic")) {
    row.kind = SlotRow::Kind::Battle;
    row.turns = engine::ReadInt(engine::Member(*save, "GameLayerDic"), "Turns");
  } else {
    row.kind = SlotRow::Kind::Story;
    row.eventName = engine::ReadText(*save, "EventName");
  }
  return row;
}

}  // namespace SaveSlotRules
