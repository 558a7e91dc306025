// One general of the hero view's list: head and name; tapping it shows that general's sheet.
#pragma once
#include <memory>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/ui/UIBase.h"

inline constexpr const char* kReadyHeroInfoItemUIPath = "Prefab/UI/ReadyHeroInfoItemUI";

class ReadyHeroInfoItemUI : public UIBaseItem {
 public:
  engine::Ref<engine::GameObject> selectMask;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> heroName;
  engine::Ref<engine::Button> select;
  // The roster record the row stands for; the roster owns it.
  std::shared_ptr<InfoComponent> unit;

  void AutoGetComponents() override;
  void Events() override;
  // A roster record (a std::shared_ptr<InfoComponent> record); anything else leaves the row empty.
  void SetData(const UIArg& data) override;
  void Refresh() override {}
  // Shows the row's general in the preparation menu's hero view while the menu is open.
  void SelectOnClick();
};
