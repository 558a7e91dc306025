// The floating HP bar that follows one map unit, with the damage number the battle plays over it.
#pragma once
#include <memory>
#include <string>

#include "battle/BattleHud.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"

class Unit;

class UnitInfoItemUI : public UIBaseItem, public UnitHpBar {
 public:
  static constexpr const char* kTemplatePath = "Prefab/UI/UnitInfoItemUI";

  engine::GameObject* info = nullptr;
  engine::Slider* damageHp = nullptr;
  engine::Slider* hp = nullptr;
  engine::Image* hpFill = nullptr;
  engine::Text* damage = nullptr;
  engine::Ref<Unit> unit;

  // A bar for the unit under the HUD's bar container, bound and placed; none when the template or
  // the container is missing. Dropping the handle removes the bar; a bar removed with its HUD
  // leaves the handle doing nothing.
  static std::shared_ptr<UnitHpBar> CreateFor(Unit& unit, engine::Transform* container);

  void AutoGetComponents() override;
  void Events() override {}
  void OnInit() override;
  void Refresh() override {}
  // Takes a Unit record; anything else is ignored.
  void SetData(const UIArg& data) override;
  void SetData(Unit& followed);
  void LateUpdate() override { SetPos(); }

  // Tweens `hp` from where it stands to share over 0.5 s of scaled time.
  void SetHpValue(float share);

  // UnitHpBar
  void SetDamageHp(float share) override;
  void SetHpValue(float share, bool animated) override;
  // 0 at the unit, 1 raised, 2 hidden; any other value only shows the bar where it was.
  void SetHpDir(int hpType) override;
  void SetPos() override;
  void SetShown(bool shown) override;
  void SetDamageShown(bool shown) override;
  void SetDamageText(const std::string& text) override;
  void SetDamageColor(engine::Color colour) override;
};
