// An encyclopedia row.
#include "screens/prepare/BookItemUI.h"

#include <string>

#include "foundation/data/DataCache.h"
#include "foundation/ui/UITools.h"
#include "screens/prepare/BookViewUI.h"

// Binds one list row to a treasure record and passes taps to a callback. SetData stores the record
// pointer and draws icon and name, and Refresh tints the icon from the collection as it stands at
// that moment.
void BookItemUI::AutoGetComponents() {
  back = AcquireComponent<engine::Image>("back_RawImage");
  icon = AcquireComponent<engine::Image>("icon_image");
  nameTxt = AcquireComponent<engine::Text>("nameTxt_txt");
  use = AcquireComponent<engine::Button>("use_btn");
}

void BookItemUI::Events() {
  ButtonOnClickEvent(use.Get(), [this] { UseOnClick(); });
}

void BookItemUI::SetData(const UIArg& data) {
  equipmentData = data.GetRecord<EquipmentData>();
  if (!equipmentData) return;
  UITools::SetIcon(icon.Get(), BookViewUI::IconPath(*equipmentData));
  if (engine::Text* name = nameTxt.Get()) name->text = UITools::GetText(equipmentData->name);
}

void BookItemUI::Refresh() {
  if (!equipmentData) return;
  std::optional<bool> obtained = IsTreasureObtained(*equipmentData, BookViewUI::Collection());
  if (obtained && icon) icon->color = BookViewUI::IconTint(*obtained);
}

void BookItemUI::UseOnClick() {
  // The callback goes first: BookViewUI::SetSelect repaints the listed rows with kRowColor, which
  // would wipe a mark set earlier.
  if (SetEquip) SetEquip(equipmentData);
  if (back) back->color = BookViewUI::kSelectedRowColor;
}
