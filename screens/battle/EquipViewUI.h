// The unit view's equipment tab: the general's weapon, armour and assist item, each with a button
// opening the piece's detail card.
#pragma once
#include "battle/Unit.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/ui/UIBase.h"

// Shows three equipment slots of one unit and reacts to a button in each. The widgets and the unit
// are held as references that are tested before use, and a private Slot bundles one slot's widgets
// so that a single fill routine serves all three. SetData does the filling; Init and Refresh do
// nothing, so a changed unit shows only after another SetData.
class EquipViewUI : public UIViewBase {
 public:
  engine::Ref<engine::Image> weaponIcon;
  engine::Ref<engine::Text> weaponName;
  engine::Ref<engine::Text> weaponLv;
  engine::Ref<engine::Text> weaponDes;
  engine::Ref<engine::Slider> weaponexp;
  engine::Ref<engine::Text> weaponexpNum;
  engine::Ref<engine::Button> weaponShow;
  engine::Ref<engine::Image> armorIcon;
  engine::Ref<engine::Text> armorName;
  engine::Ref<engine::Text> armorLv;
  engine::Ref<engine::Text> armorDes;
  engine::Ref<engine::Slider> armorexp;
  engine::Ref<engine::Text> armorexpNum;
  engine::Ref<engine::Button> armorShow;
  engine::Ref<engine::Image> assistIcon;
  engine::Ref<engine::Text> assistName;
  engine::Ref<engine::Text> assistLv;
  engine::Ref<engine::Text> assistDes;
  engine::Ref<engine::Button> assistShow;
  engine::Ref<Unit> hero;

  void AutoGetComponents() override;
  void Init() override {}
  void Events() override;
  void Refresh() override {}
  void SetData(Unit* unit);
  void WeaponShow();
  void ArmorShow();
  void AssistShow();

 private:
  // Points at the view's own references instead of copying them. FillSlot dereferences icon, name,
  // lv and des unchecked, so these four must be set.
  struct Slot {
    engine::Ref<engine::Image>* icon;
    engine::Ref<engine::Text>* name;
    engine::Ref<engine::Text>* lv;
    engine::Ref<engine::Text>* des;
    engine::Ref<engine::Slider>* exp;  // null for the assist item
    engine::Ref<engine::Text>* expNum;
  };
  void FillSlot(const Slot& slot, const EquipmentUnit* item, int kind, bool showExp);
  void OpenDetails(const EquipmentUnitPtr& item, bool maxLevelAsFull);
};
