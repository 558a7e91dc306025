// One general of the sortie list: portrait, name, troop, level, and the member mark and number.
#pragma once
#include <memory>

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/ui/UIBase.h"

class FightUI;

class FightHeroItemUI : public UIBaseItem {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::GameObject> selectObj;
  engine::Ref<engine::Text> heroName;
  engine::Ref<engine::Text> heroType;
  engine::Ref<engine::Text> heroLv;
  engine::Ref<engine::Text> heroNo;
  engine::Ref<engine::Button> select;
  std::shared_ptr<InfoComponent> info;

  void AutoGetComponents() override;
  void Events() override;
  // The argument is the general's roster record (a std::shared_ptr<InfoComponent> record).
  void SetData(const UIArg& data) override;
  // Redraws the member state from the sortie screen's choice.
  void Refresh() override;
  void SelectOnClick();

 private:
  static FightUI* Screen();
  // Mark, icon colour and member number as the sortie screen counts them.
  void ShowMemberState(const FightUI* screen);
};
