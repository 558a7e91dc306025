// A general's record: the per-game hero copy, troop class, stats, HP and MP, level and
// experience, equipment and status counters, with the stat, level and experience rules.
#pragma once
#include <memory>
#include <vector>

#include "engine/Json.h"
#include "foundation/data/Ability.h"
#include "foundation/data/CharState.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/data/HeroInfoData.h"
#include "foundation/data/RecordCodes.h"
#include "foundation/data/RecordUnit.h"
#include "foundation/data/SaveAdapters.h"
#include "foundation/data/TableRecords.h"
#include "foundation/data/TeamData.h"

class InfoComponent {
 public:
  // A new game's record of a hero: full HP and MP, level 1, default equipment.
  explicit InfoComponent(const HeroData& row);
  // A roster record from a save, taken as stored (no recomputation); HP and MP full, no status.
  // Assumes a checked record; use ReadRecord for outside input.
  explicit InfoComponent(const engine::Json& json);
  // Checks a saved roster record (every key the game writes present, hero, troop class and
  // equipment known to the tables) and builds it; null, with log lines naming `where` and the
  // faults, when it is unusable.
  static std::shared_ptr<InfoComponent> ReadRecord(const engine::Json& json,
                                                   const std::string& where = "roster record");

  engine::Json DictionaryValue() const;
  void InitData();

  // The roster record's keys in the order written; the equipment slots only while filled.
  template <class Self, class V>
  static void VisitSaveFields(Self& self, V& v) {
    v("Hero", self.hero);
    v("MaxHP", self.maxHP);
    v("AddMaxHP", self.addMaxHp);
    v("MaxMP", self.maxMP);
    v("AddMaxMP", self.addMaxMp);
    v("Ability", self.ability);
    v("AddAbility", self.addAbility);
    v("FightNum", self.fightNum);
    v("ExitNum", self.exitNum);
    v("Level", self.level);
    v("CurrentExp", self.currentExp);
    v("IsPlayer", self.isPlayer);
    v("WeaponDic", EquipmentSlot{self.weapon, "Weapon"});
    v("ArmorDic", EquipmentSlot{self.armor, "Armor"});
    v("AssistDic", EquipmentSlot{self.assist, "Assist"});
  }

  // ---- Stats ----
  void RefreshAbility();
  static int TeamAbilityLevelWithHeroFeature(int heroFeature, int teamLevel);
  void EquipmentAbility();
  void AssistProcessEquipmentEffectWithEffect(int numEffect, int valueEffect, bool isEquip);
  int AbilityCurAttack() const;
  int AbilityCurDefend() const;
  int AbilityCurWillpower() const;
  int AbilityCurErupt() const;
  int AbilityCurMorale() const;
  int AbilityCurMove() const;
  int AttackRange() const;
  std::vector<EquipmentUnitPtr> HasEquipmentWithEffect(int eec) const;
  bool IsOfficer() const;
  bool IsHasBadState() const { return charState.IsHasBadState(); }
  static int ValueComputeWithValue1(int value1, int symbol, int value2);

  // ---- HP and MP ----
  int currentHP() const { return currentHPV; }
  // The property setter: marks the weak state and redraws the HP bar with its animation.
  void currentHP(int value);
  // The same without the bar's animation.
  void SetCurrentHP(int value);
  void AddCurrentHP(int hpDelta, bool noDead);
  void AddCurrentMP(int mpDelta);

  // ---- Equipment ----
  void EquipWeapon(EquipmentUnitPtr wu);
  void EquipArmor(EquipmentUnitPtr au);
  void EquipAssist(EquipmentUnitPtr au);
  void EquipWeaponWithBag(EquipmentUnitPtr wu);
  void EquipArmorWithBag(EquipmentUnitPtr au);
  void EquipAssistWithBag(EquipmentUnitPtr au);
  // 0 all three slots, 1 weapon, 2 armour, 3 assist.
  void InitDefaultEquipment(int type);
  void RefreshBook() const;
  std::vector<const MagicData*> GetMagicDatas() const;

  // ---- Experience (pure; `target` null means no target) ----
  int ExpAttackTo(const InfoComponent* target, bool isMagic, int damageValue) const;
  int WeaponExpTo(const InfoComponent* target, bool isMagic, bool isBlock) const;
  int ArmorExpFrom(const InfoComponent* attacker, bool isMagic, bool isBlock) const;

  // ---- Levels and class ----
  // The strategies newly learned (empty without a unit, never null).
  std::vector<const MagicData*> PlayerLevelUpBy(int num);
  std::vector<const MagicData*> LevelUpBy(int num);
  std::vector<const MagicData*> LevelUpToLevel(int num);
  void WeaponLevelUp();
  void ArmorLevelUp();
  bool IsTeamLevelUpEnable() const;
  // Promotion; returns the sprite number held before.
  int TeamLevelUp();
  void TeamChangeTo(int num);
  void TeamLevelTo(int teamLevel);

  // ---- Status and script edits ----
  void ChangeCharStateWith(int csc);
  // Per counter in the order attack, defend, erupt, morale, all, move, willpower.
  std::vector<int> BuffCheckProcPerTurn();
  void SetAttribute(int attribute, int symbol, int value);

  HeroInfoData hero;
  const TeamData* team = nullptr;  // shared table row
  Ability ability;
  Ability addAbility;
  CharState charState;
  int requisite = -1;
  int currentHPV = 0;
  int currentMP = 0;
  int maxHP = 0;
  int addMaxHp = 0;
  int maxMP = 0;
  int addMaxMp = 0;
  int currentExp = 0;
  int maxExp = 100;
  int level = 1;
  bool isPlayer = false;
  int fightNum = 0;
  int exitNum = 0;
  EquipmentUnitPtr weapon;
  EquipmentUnitPtr armor;
  EquipmentUnitPtr assist;
  UnitLink unit;  // never saved

 private:
  InfoComponent() = default;
  // What a saved record implies: the hero's table texts, the class row, full HP and MP.
  void TakeSaved();
  // The class row, or an all-zero class when the table lacks it.
  const TeamData& Team() const;
  // Takes `next` as the class: hero's class number, battle sprite, stats and full HP and MP.
  void BecomeClass(const TeamData& next);
  int SpriteForClass(const TeamData& next) const;
  void StoreHP(int value, bool animated);
  EquipmentUnitPtr DefaultItem(int type, int tier) const;
  bool HasExpEffect() const { return !HasEquipmentWithEffect(14).empty(); }
};

using InfoComponentPtr = std::shared_ptr<InfoComponent>;
