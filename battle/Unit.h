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
#include "battle/rules/TileData.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "foundation/data/DramaRecords.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/data/RecordUnit.h"
#include "foundation/kit/ILRBehaviour.h"

class GameLayer;

class Unit : public ILRBehaviour, public RecordUnit {
 public:
  std::unique_ptr<MoveComponent> moveCom;
  AnimationComponent* mySprite = nullptr;
  std::shared_ptr<UnitHpBar> infoItemUI;
  InfoComponentPtr info;
  std::unique_ptr<AIComponent> AI;
  int owner = OwnerPlayer;
  LogicalState logicalState = LogicalStateReady;
  const void* subActionItem = nullptr;  // none for a plain attack; the chosen item or strategy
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
  // The damage a plain attack of attacker would deal to target, for the HP preview. The attack
  // rules are not in yet: 0, which the preview shows as the least damage.
  static int ComputerDamageFrom(const Unit& attacker, const Unit& target);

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
  void ClearSubAction() { subActionItem = nullptr; }
  // The unit's own turn start (ailments wearing off, per-turn gains); none yet.
  void StartTurn() {}

  // The hero's name text, for object names and logs.
  std::string UnitName() const;
};

const char* LogicalStateName(LogicalState state);
