// The unit panel of the battle HUD.
#include "screens/battle/GameHudItemUI.h"

#include <string>

#include "battle/GameLayer.h"
#include "battle/Unit.h"
#include "engine/Tween.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/HudItemRules.h"

namespace {

// Writes a unit's record into the panel's widgets and moves its bars. DisplayInfoMenuWithUnit sets
// everything at once, with the bars jumping to their values, while the small setters change one
// bar or one number during play. Bar and number are separate, so a caller that wants both to
// change calls both setters. Widgets are looked up once in AutoGetComponents, and the helpers skip
// one that is null.
constexpr float kBarTweenSeconds = 0.5f;

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetBar(engine::Slider* bar, float share) {
  if (bar) bar->SetValue(share);
}

// Each call runs its own tween from where the bar stands; earlier ones are left running.
void TweenBar(engine::Slider* bar, float share) {
  if (!bar) return;
  // The tween outlives this call, so its callbacks hold a reference they can test instead of the
  // bare pointer.
  engine::Ref<engine::Slider> target(bar);
  engine::TweenFloat(
      bar, [target] { return target ? target->value() : 0.f; },
      [target](float v) {
        if (target) target->SetValue(v);
      },
      share, kBarTweenSeconds);
}

// A code missing from the table gives an empty string, not an error.
std::string CodeText(const std::map<int, int>& table, int code) {
  auto found = table.find(code);
  return found == table.end() ? std::string() : UITools::GetText(found->second);
}

}  // namespace

void GameHudItemUI::AutoGetComponents() {
  head = AcquireComponent<engine::Image>("head_img");
  up = AcquireGameObject("up_obj");
  upNum = AcquireComponent<engine::Text>("up_obj/upNum_txt");
  down = AcquireGameObject("down_obj");
  downNum = AcquireComponent<engine::Text>("down_obj/downNum_txt");
  hp = AcquireComponent<engine::Slider>("hp_Slider");
  hpTxt = AcquireComponent<engine::Text>("hp_Slider/hpTxt_txt");
  hpMaxTxt = AcquireComponent<engine::Text>("hp_Slider/hpMaxTxt_txt");
  mp = AcquireComponent<engine::Slider>("mp_Slider");
  mpTxt = AcquireComponent<engine::Text>("mp_Slider/mpTxt_txt");
  mpMaxTxt = AcquireComponent<engine::Text>("mp_Slider/mpMaxTxt_txt");
  exp = AcquireComponent<engine::Slider>("exp_Slider");
  expTxt = AcquireComponent<engine::Text>("exp_Slider/expTxt_txt");
  expMaxTxt = AcquireComponent<engine::Text>("exp_Slider/expMaxTxt_txt");
  aiType = AcquireComponent<engine::Text>("aiType_txt");
  weapon = AcquireComponent<engine::Image>("weapon_img");
  weaponLev = AcquireComponent<engine::Text>("weapon_img/weaponLev_txt");
  armor = AcquireComponent<engine::Image>("armor_img");
  armorLev = AcquireComponent<engine::Text>("armor_img/armorLev_txt");
  heroName = AcquireComponent<engine::Text>("heroName_txt");
  heroLv = AcquireComponent<engine::Text>("heroLv_txt");
  title = AcquireComponent<engine::Text>("title_txt");
  tmhuo = AcquireGameObject("titleM/tmhuo_obj");
  tmshui = AcquireGameObject("titleM/tmshui_obj");
  tmdi = AcquireGameObject("titleM/tmdi_obj");
  tmfeng = AcquireGameObject("titleM/tmfeng_obj");
}

void GameHudItemUI::DisplayInfoMenuWithUnit(Unit& unit) {
  // A unit without info leaves the panel with its previous contents.
  if (!unit.info) return;
  const InfoComponent& record = *unit.info;
  DataCache& cache = DataCache::GetInstance();

  SetText(heroName, UITools::GetText(record.hero.name));
  SetText(heroLv, UITools::GetText(4, {std::to_string(record.level)}));
  if (head) UITools::SetIcon(head, "Image/Others/Head/Head" + std::to_string(record.hero.numHead));

  // The bar takes a share while the two labels take the raw numbers: 30 of 120 HP reads "30" and
  // "/120".
  SetBar(hp, HudItemRules::BarShare(record.currentHPV, record.maxHP));
  SetText(hpTxt, std::to_string(record.currentHPV));
  SetText(hpMaxTxt, "/" + std::to_string(record.maxHP));
  SetBar(mp, HudItemRules::BarShare(record.currentMP, record.maxMP));
  SetText(mpTxt, std::to_string(record.currentMP));
  SetText(mpMaxTxt, "/" + std::to_string(record.maxMP));

  // Experience and computer behaviour exclude each other: one is shown and the other hidden on
  // every fill, because the same panel serves both kinds of unit in turn.
  if (unit.owner != OwnerPlayer) {
    SetShown(exp ? exp->gameObject() : nullptr, false);
    SetShown(aiType ? aiType->gameObject() : nullptr, true);
    // A unit without an AI part is described as kAITypePassiveAttack. A negative text number means
    // there is no wording, and the label is emptied.
    int textNumber = HudItemRules::AiTypeTextNumber(unit.AI ? unit.AI->aiType : kAITypePassiveAttack);
    SetText(aiType, textNumber < 0 ? std::string() : UITools::GetText(textNumber));
  } else {
    // At the level cap text 83 replaces the number and the maximum is blank; below it, 40 of 100
    // reads "40" and "/100".
    bool atCap = record.level >= cache.maxLevel;
    SetShown(exp ? exp->gameObject() : nullptr, true);
    SetShown(aiType ? aiType->gameObject() : nullptr, false);
    SetBar(exp, HudItemRules::ExpShare(record.currentExp, record.maxExp, atCap));
    SetText(expTxt, atCap ? UITools::GetText(83) : std::to_string(record.currentExp));
    SetText(expMaxTxt, atCap ? std::string() : "/" + std::to_string(record.maxExp));
  }

  // The terrain: the unit's tile, else none (shown as no name at 100 %).
  GameLayer* map = Unit::gameLayer();
  const TileData* tile = map ? map->GetTileData(unit.MyTileCoord()) : nullptr;
  int tileType = tile ? tile->tileType : -1;
  // The bonus is asked of the unit itself, so it is written even when no tile was found.
  int bonus = unit.TerrainBonus();
  std::string bonusText = std::to_string(bonus) + "%";
  // The tone only adds colour markup around the finished text; Plain leaves it as it is.
  switch (HudItemRules::ToneOf(bonus)) {
    case HudItemRules::BonusTone::Raised: bonusText = UITools::SetGreen(bonusText); break;
    case HudItemRules::BonusTone::Lowered: bonusText = UITools::SetRed(bonusText); break;
    case HudItemRules::BonusTone::Plain: break;
  }
  SetText(title, CodeText(cache.constantTileType, tileType) + "   " + bonusText);

  // Testing the tile first keeps the -1 used for a missing tile out of the lookup, and all four
  // marks are then hidden.
  SetShown(tmhuo, tile && cache.IsEnableMagic(MTFire, tileType));
  SetShown(tmshui, tile && cache.IsEnableMagic(MTWater, tileType));
  SetShown(tmdi, tile && cache.IsEnableMagic(MTLand, tileType));
  SetShown(tmfeng, tile && cache.IsEnableMagic(MTWind, tileType));

  HudItemRules::StateCounts counts = HudItemRules::CountStates(record.charState);
  // The number is written even when it is 0; the badge around it is then hidden by the next line.
  SetText(downNum, std::to_string(counts.lowered));
  SetShown(down, counts.lowered > 0);
  SetText(upNum, std::to_string(counts.raised));
  SetShown(up, counts.raised > 0);
}

// Moves the bar only; the number beside it changes through SetHpNum.
void GameHudItemUI::SetHpValue(float share) { TweenBar(hp, share); }
void GameHudItemUI::SetMpValue(float share) { TweenBar(mp, share); }
void GameHudItemUI::SetExpValue(float share) { TweenBar(exp, share); }
void GameHudItemUI::SetHpNum(int num) { SetText(hpTxt, std::to_string(num)); }
void GameHudItemUI::SetMpNum(int num) { SetText(mpTxt, std::to_string(num)); }
// Writes the plain number whatever the level, so at the cap it replaces text 83 until the next
// full fill.
void GameHudItemUI::SetExpNum(int num) { SetText(expTxt, std::to_string(num)); }
