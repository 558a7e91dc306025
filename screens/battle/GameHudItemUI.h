// The selected unit's panel on the battle HUD: portrait, name, level, HP, MP and experience bars,
// computer behaviour, the terrain with its bonus and usable strategy elements, and the counts of
// raised and lowered states.
#pragma once
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"

class Unit;

class GameHudItemUI : public UIBaseItem {
 public:
  engine::Image* head = nullptr;
  engine::GameObject* up = nullptr;
  engine::Text* upNum = nullptr;
  engine::GameObject* down = nullptr;
  engine::Text* downNum = nullptr;
  engine::Slider* hp = nullptr;
  engine::Text* hpTxt = nullptr;
  engine::Text* hpMaxTxt = nullptr;
  engine::Slider* mp = nullptr;
  engine::Text* mpTxt = nullptr;
  engine::Text* mpMaxTxt = nullptr;
  // Also written directly by the battle when it shows experience gained at the level cap.
  engine::Slider* exp = nullptr;
  engine::Text* expTxt = nullptr;
  engine::Text* expMaxTxt = nullptr;
  engine::Text* aiType = nullptr;
  // Part of the panel's look; nothing fills them.
  engine::Image* weapon = nullptr;
  engine::Text* weaponLev = nullptr;
  engine::Image* armor = nullptr;
  engine::Text* armorLev = nullptr;
  engine::Text* heroName = nullptr;
  engine::Text* heroLv = nullptr;
  engine::Text* title = nullptr;
  engine::GameObject* tmhuo = nullptr;
  engine::GameObject* tmshui = nullptr;
  engine::GameObject* tmdi = nullptr;
  engine::GameObject* tmfeng = nullptr;

  void AutoGetComponents() override;
  void Events() override {}
  void Refresh() override {}
  void SetData(const UIArg&) override {}

  // Fills the whole panel from the unit; whether it shows stays as it was.
  void DisplayInfoMenuWithUnit(Unit& unit);
  // Each tweens its bar from where it stands to share over 0.5 s of scaled time.
  void SetHpValue(float share);
  void SetMpValue(float share);
  void SetExpValue(float share);
  void SetHpNum(int num);
  void SetMpNum(int num);
  void SetExpNum(int num);
};
