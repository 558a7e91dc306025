// One row of the encyclopedia: a treasure's icon and name, the icon in its colours once the
// treasure has been obtained and a black silhouette before; a tap selects it in the view.
#pragma once
#include <functional>

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/EquipmentData.h"
#include "foundation/ui/UIBase.h"

inline constexpr const char* kBookItemUIPath = "Prefab/UI/BookItemUI";

class BookItemUI : public UIBaseItem {
 public:
  engine::Ref<engine::Image> back;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> nameTxt;
  engine::Ref<engine::Button> use;
  // A row of the item tables, or null while the row holds no treasure.
  const EquipmentData* equipmentData = nullptr;
  std::function<void(const EquipmentData*)> SetEquip;

  void AutoGetComponents() override;
  void Events() override;
  // The treasure (an EquipmentData record); anything else leaves the row without one.
  void SetData(const UIArg& data) override;
  // The icon's tint from the collection.
  void Refresh() override;
  // Selects this row's treasure in the view, then marks this row.
  void UseOnClick();
};
