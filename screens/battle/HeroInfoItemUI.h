// One unit of the unit view's list: the general's head and name; tapping it shows that unit.
#pragma once
#include "battle/Unit.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"

inline constexpr const char* kHeroInfoItemUIPath = "Prefab/UI/HeroInfoItemUI";
inline constexpr const char* kBattleInfoMenuUIPath = "Prefab/UI/BattleInfoMenuUI";

class HeroInfoItemUI : public UIBaseItem {
 public:
  engine::Ref<engine::GameObject> selectMask;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> heroName;
  engine::Ref<engine::Button> select;
  engine::Ref<Unit> unit;  // not owned

  void AutoGetComponents() override;
  void Events() override;
  void Refresh() override {}
  // Takes a Unit; anything else is ignored.
  void SetData(const UIArg& data) override;
  void SetData(Unit* shown);
  // Shows the row's unit in the information menu's unit view while that menu is open.
  void SelectOnClick();
};
