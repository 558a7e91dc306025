// Draws one save slot into a row's widgets; the save and the load row share it.
#pragma once
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "screens/system/SaveSlotRules.h"

struct SlotRowWidgets {
  engine::GameObject* filled = nullptr;  // the button of a filled row
  engine::GameObject* empty = nullptr;   // what an empty or damaged row shows
  engine::Text* lv = nullptr;
  engine::Text* eventName = nullptr;
  engine::Text* placeName = nullptr;
  engine::Text* type = nullptr;
  engine::Text* time = nullptr;
  engine::Text* noTxt = nullptr;
};

// Shows `row` of `slot`; `isR` becomes true for a story save, false for a battle save, and is left
// alone for a row that holds neither.
void ShowSlotRow(const SlotRowWidgets& widgets, int slot, const SlotRow& row, bool onSaveScreen, bool& isR);
