// Save rows as plain data.
#include "screens/system/SaveSlotRules.h"

#include "engine/Json.h"
#include "screens/system/SaveRowSkim.h"

namespace {

constexpr int kMaxDepth = 256;  // as engine::NestsTooDeep

// The save with only what a row shows: a save holds the whole game, and building all of it for a
// row's few words made the save screens slow to open. Nothing when the text is not JSON.
std::optional<engine::Json> ParseRowFieldsKeepingTrees(const std::string& text) {
  if (engine::NestsTooDeep(text)) return std::nullopt;
  auto wanted = [](int depth, engine::Json::parse_event_t event, engine::Json& parsed) {
    if (event != engine::Json::parse_event_t::key) return true;
    const std::string& key = parsed.get_ref<const std::string&>();
    if (depth == 1) return SaveRowSkim::IsRowField(key);
    return depth == 2 && key == "Turns";
  };
  engine::Json parsed = engine::Json::parse(text.begin(), text.end(), wanted, false);
  if (parsed.is_discarded()) return std::nullopt;
  return parsed;
}

// The same fields read as events, nothing of the rest built: the usual save, whose fields are plain
// values and whose map part is an object. A field holding a list or an object gives up (`unusual`),
// and the tree-keeping read above answers for it.
class RowFieldsReader : public engine::Json::json_sax_t {
 public:
  engine::Json fields = engine::Json::object();
  bool unusual = false;

  bool null() override { return Value(nullptr); }
  bool boolean(bool value) override { return Value(value); }
  bool number_integer(number_integer_t value) override { return Value(value); }
  bool number_unsigned(number_unsigned_t value) override { return Value(value); }
  bool number_float(number_float_t value, const string_t&) override { return Value(value); }
  bool string(string_t& value) override { return Value(std::move(value)); }
  bool binary(binary_t&) override { return Value(nullptr); }

  bool start_object(std::size_t) override {
    if (depth_ == 0) {
      rootIsObject_ = true;
    } else if (Slot slot = Target(); slot == Slot::Field && key_ == "GameLayerDic") {
      fields[key_] = engine::Json::object();
      inMap_ = true;
    } else if (slot != Slot::None) {
      return GiveUp();
    }
    return ++depth_ <= kMaxDepth;
  }
  bool end_object() override {
    if (depth_ == 2) inMap_ = false;
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override {
    if (depth_ == 0 || Target() != Slot::None) return GiveUp();  // a list save is damaged either way
    return ++depth_ <= kMaxDepth;
  }
  bool end_array() override {
    --depth_;
    return true;
  }
  bool key(string_t& key) override {
    if (depth_ == 1 || (depth_ == 2 && inMap_)) key_ = key;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const engine::Json::exception&) override { return false; }

  bool rootIsObject() const { return rootIsObject_; }

 private:
  enum class Slot { None, Field, Turns };

  // Where a value starting now goes: a row field, the map part's turns, or nowhere.
  Slot Target() const {
    if (depth_ == 1) return SaveRowSkim::IsRowField(key_) ? Slot::Field : Slot::None;
    if (depth_ == 2 && inMap_ && key_ == "Turns") return Slot::Turns;
    return Slot::None;
  }

  bool Value(engine::Json value) {
    if (depth_ == 0) return false;  // a lone value: not a save
    switch (Target()) {
      case Slot::Field: fields[key_] = std::move(value); break;
      case Slot::Turns: fields["GameLayerDic"]["Turns"] = std::move(value); break;
      case Slot::None: break;
    }
    return true;
  }

  bool GiveUp() {
    unusual = rootIsObject_;
    return false;
  }

  int depth_ = 0;
  bool rootIsObject_ = false;
  bool inMap_ = false;
  std::string key_;
};

std::optional<engine::Json> ParseRowFieldsOf(const std::string& text) {
  RowFieldsReader reader;
  if (engine::Json::sax_parse(text.begin(), text.end(), &reader)) return std::move(reader.fields);
  if (reader.unusual) return ParseRowFieldsKeepingTrees(text);
  return std::nullopt;
}

// The library reads the skimmed fields alone where the skim vouches for the text, the whole text
// otherwise.
std::optional<engine::Json> ParseRowFields(const std::string& text) {
  if (std::optional<std::string> fields = SaveRowSkim::RowFields(text)) return ParseRowFieldsOf(*fields);
  return ParseRowFieldsOf(text);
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
  if (!save) {
    row.kind = SlotRow::Kind::Damaged;
    return row;
  }
  return RowOfSave(*save);
}

SlotRow RowOfSave(const engine::Json& save) {
  SlotRow row;
  if (!save.is_object()) {
    row.kind = SlotRow::Kind::Damaged;
    return row;
  }
  row.level = engine::ReadInt(save, "Level");
  row.time = engine::ReadText(save, "Time");
  row.placeName = engine::ReadText(save, "PlaceName");
  if (save.contains("GameLayerDic")) {
    row.kind = SlotRow::Kind::Battle;
    row.turns = engine::ReadInt(engine::Member(save, "GameLayerDic"), "Turns");
  } else {
    row.kind = SlotRow::Kind::Story;
    row.eventName = engine::ReadText(save, "EventName");
  }
  return row;
}

}  // namespace SaveSlotRules
