// One piece on the battle map: a general at the head of a troop. Ties the general's record to its
// movement part, animator, decision part and HP bar, and runs the player's command steps.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/AIComponent.h"
#include "battle/AnimationComponent.h"
#include "battle/BattleEnums.h"
#include "battle/BattleHud.h"
#include "battle/MoveComponent.h"
#include "battle/SkillComponet.h"
#include "battle/rules/TileData.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "foundation/data/DramaRecords.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/data/RecordUnit.h"
#include "foundation/kit/ILRBehaviour.h"

class GameLayer;
class SundryUnit;

// The chosen sub-command: neither for a plain attack, else the item stack or the strategy.
struct SubActionItem {
  SundryUnit* sundry = nullptr;
  const MagicData* magic = nullptr;
  bool IsNone() const { return !sundry && !magic; }
  explicit operator bool() const { return !IsNone(); }
};

class Unit : public ILRBehaviour, public RecordUnit {
 public:
  std::unique_ptr<MoveComponent> moveCom;
  AnimationComponent* mySprite = nullptr;
  std::shared_ptr<UnitHpBar> infoItemUI;
  std::unique_ptr<SkillComponet> skills;
  InfoComponentPtr info;
  std::unique_ptr<AIComponent> AI;
  int owner = OwnerPlayer;
  LogicalState logicalState = LogicalStateReady;
  SubActionItem subActionItem;
  bool isMarked = false;
  bool isHidden = false;
  bool isEnemyHelper = false;
  bool isAffected = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Set-up from a battle script's placement.
  void SetData(InfoComponentPtr info, const UnitData& unitData, int owner);
  // Set-up from a saved unit record.
  void SetData(InfoComponentPtr info, const engine::Json& record);
  engine::Json DictionaryValue() const;
  UnitRecord Record() const;  // the record DictionaryValue writes
  void CreatSpriteWithCoord(engine::Vec2 coord, const std::string& dir);
  int GetNumSAnim() const;

  // RecordUnit
  void SetHp(bool anim) override;
  std::vector<const MagicData*> LearnNewMagicWithLv(int teamNum, int level) override;
  void ClearMagics() override;
  void TurnBegin() override;

  void SetDemageHp(float sc);
  // Damage before the random spread of a plain attack, each on its present tile.
  static int ComputerDamageFrom(const Unit& unitATK, const Unit& unitDEF);
  static bool IsCommonAttackBlockFromUnit(const Unit& unitATK, const Unit& unitDEF);
  // [critical, second strike]
  static std::vector<bool> CheckCritAndParryFrom(const Unit& atkUnit, const Unit& defUnit);
  static bool IsDistanceAttackFrom(const Unit& u1, const Unit& u2);
  // The units an action of atkUnit on defUnit reaches, by atkUnit's pending sub-command.
  static std::vector<Unit*> UnitsAffectedFormUnit(const Unit& atkUnit, const Unit& defUnit);
  static std::vector<engine::Vec2> TileCoordsInLineFrom(engine::Vec2 originCoord, engine::Vec2 destCoord, int sum);
  static bool IsAffectedWithMagic(const MagicData& magic, const TileData* td);
  bool IsHasEquipmentWithEffect(int eec) const;
  // The percentage the unit's own tile gives its class type; 100 off the map or without a class.
  int TerrainBonus() const;

  engine::Vec2 MyTileCoord() const;
  bool CanWalkOverTile(const TileData& tileData) const;
  bool IsFrinedWithUnit(const Unit& other) const;
  bool IsUnitWithOwnerType(int ownerType) const;
  static GameLayer* gameLayer();
  static BattleHud* gameUILayer();  // the open HUD, or none

  void TouchEnded(engine::Vec2 pos);
  void ToMovable();
  void ToCancel();
  void ToActionMenu();
  bool TryBackAction();
  void DoBackAction();
  void ToEnd(int checkIndex);
  void ClearSubAction() { subActionItem = {}; }
  void DoSubActionAttack();
  void DoSubActionSundryWith(SundryUnit& su);
  // False, with its refusal shown, when the strategy may not be cast now.
  bool DoSubActionMagicWith(const MagicData& magic);
  // The acting unit chose this unit as its target.
  void BeChoosed();

  // Builds and queues one common attack.
  static void AddCommonAttackFromUnit(Unit& atkUnit, Unit& defUnit, bool isRetort);
  // The follow-up links of an attack, run as queued function steps on the target.
  void AddMutiAttack();
  void AddRetortAttack();
  void AddRetortAgainAttack();
  void AddBattleLastProcess();
  static void AddSundryConsumeWithSundry(const EquipmentData& sundry, Unit& atkUnit, Unit& defUnit);
  // A strategy cast without choosing a target.
  void AddMagicAttackWithMagic(const MagicData& magic, Unit& atkUnit);
  // The strategy on a chosen unit (none: no unit reached).
  void AddMagicAttackWithMagic(const MagicData& magic, Unit& atkUnit, Unit* defUnit);
  void AddMagicAttackWithMagic(const MagicData& magic, Unit& atkUnit, const std::vector<Unit*>& unitsAffected);
  // One extra hit of the Dragon on unit.
  void AddDragonEffectMagicAttack(const MagicData& magic, Unit& atkUnit, Unit& unit);

  // The unit's own turn start: readiness, cures, poison and per-turn gains, queued as steps.
  void StartTurn();

  // The hero's name text, for object names and logs.
  std::string UnitName() const;
};

const char* LogicalStateName(LogicalState state);
