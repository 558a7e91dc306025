// A save slot drawn into a row.
#include "screens/system/SlotRowView.h"

#include "foundation/ui/UITools.h"

namespace {

// Switches a slot row between its filled and its empty look, then writes either a single notice or
// the level, time, place and progress texts. A null widget pointer is skipped, so a row may leave
// out widgets it does not have.
constexpr engine::Color kBattlePlace{0, 1, 0, 1};
constexpr engine::Color kStoryPlace{0, 1, 1, 1};
constexpr engine::Color kTypeGrey{0.8f, 0.8f, 0.8f, 1};

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}

void SetColour(engine::Text* text, engine::Color colour) {
  if (text) text->color = colour;
}

}  // namespace

void ShowSlotRow(const SlotRowWidgets& w, int slot, const SlotRow& row, bool onSaveScreen, bool& isR) {
  using Kind = SlotRow::Kind;
  bool filled = row.kind == Kind::Battle || row.kind == Kind::Story;
  if (w.empty) w.empty->SetActive(!filled);
  if (w.filled) w.filled->SetActive(filled);
  if (!filled) {
    int key = row.kind == Kind::Damaged ? SaveSlotRules::kDamagedText : SaveSlotRules::EmptyText(slot, onSaveScreen);
    SetText(w.noTxt, UITools::GetText(key));
    return;
  }
  // Written for a filled row too: a row that showed a damaged slot earlier would otherwise keep
  // that message in its hidden half and show it again later.
  SetText(w.noTxt, UITools::GetText(SaveSlotRules::kEmptyText));
  bool battle = row.kind == Kind::Battle;
  isR = !battle;
  SetText(w.lv, UITools::GetText(SaveSlotRules::kLevelText, {std::to_string(row.level)}));
  SetText(w.time, row.time);
  SetText(w.placeName, row.placeName);
  SetColour(w.placeName, battle ? kBattlePlace : kStoryPlace);
  SetText(w.eventName,
          battle ? UITools::GetText(SaveSlotRules::kBattleTurnText, {std::to_string(row.turns)}) : row.eventName);
  SetText(w.type, UITools::GetText(SaveSlotRules::TypeText(slot, battle)));
  SetColour(w.type, kTypeGrey);
}
