// The one way the drama engine reaches the battle: the queries and commands its steps and tests
// need. The game's map goes through GameLayerBattleMap; tests put a recording fake in its place.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/ActionQueue.h"
#include "drama/rules/ConditionRules.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "foundation/data/DramaRecords.h"
#include "foundation/data/TableRecords.h"

class GameLayer;
class Unit;

// The map's handle of one of its units: the general's hero number + 1, so 0 is no unit (hero 0 is
// a real general). A general stands on a map at most once, so the handle names one unit for the
// whole battle, whichever list (displayed, hidden, dead) holds it.
using MapUnitId = int;
inline MapUnitId MapUnitOfHero(int heroNum) { return heroNum + 1; }
inline int HeroOfMapUnit(MapUnitId unit) { return unit - 1; }

class DramaBattleMap {
 public:
  virtual ~DramaBattleMap() = default;

  // The map of the running battle: the override a test set, else the battle scene's map; none in
  // a story scene.
  static DramaBattleMap* Current();
  // Tests put their fake here; null puts the game's map back.
  static void SetOverride(DramaBattleMap* map);

  // ---- Queries ----
  // The units on their tiles, owners, hidden list, turns and the acting unit, for the tests.
  virtual ConditionMap ConditionView() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual int Turns() const = 0;
  virtual int PlayerTurn() const = 0;
  virtual bool HasFriendUnits() const = 0;
  // Player, enemy, friend and hidden units by hero number; dead ones with includeDead.
  virtual MapUnitId UnitByID(int heroNum, bool includeDead = false) const = 0;
  virtual MapUnitId UnitATK() const = 0;
  virtual ConditionTile UnitTile(MapUnitId unit) const = 0;
  virtual int UnitOwner(MapUnitId unit) const = 0;
  // The animator a step on the unit targets; none without one.
  virtual engine::Object* UnitAnimator(MapUnitId unit) const = 0;
  // For a step's target: none when it is not a unit animator, 0 for an animator without a unit,
  // else the animator's unit.
  virtual std::optional<MapUnitId> AnimatorUnit(const engine::Object* target) const = 0;
  // The action queue's chosen target, or 0.
  virtual MapUnitId UnitBeChosed() const = 0;
  virtual kActionQueueState AqState() const = 0;
  virtual int TouchLockCount() const = 0;
  virtual bool IsLogicalTesting() const = 0;

  // ---- Commands ----
  virtual void DramaBegin() = 0;
  virtual void DramaOver() = 0;
  virtual void TurnOver() = 0;
  virtual void SetLogicalTesting(bool testing) = 0;
  virtual void SetStartGuiding() = 0;
  virtual void CenterAt(ConditionTile tile, bool isBlink) = 0;
  // The acting unit ends: logicalState End, its animator turned over, unitATK cleared.
  virtual void EndActingUnit() = 0;
  // CheckTurnOver on the battle HUD, when it is open.
  virtual void CheckTurnOver() = 0;
  // The queue is cleared and its closing step rebuilt for the same units, scanning from checkIndex.
  virtual void RestartBattleLast(int checkIndex) = 0;
  virtual void LoadAIUnitsWithUnitsDic(const std::vector<UnitData>& unitDatas, int owner) = 0;
  // Appends a reward to getItems; its position, for the level filled in when granted.
  virtual int AddGetItem(const WinRewardData& reward) = 0;
  virtual void SetGetItemLevel(int position, int level) = 0;
  // Plays the item icon over the unit; done runs when the animation ends.
  virtual void AnimOfGetItemWithIcon(MapUnitId unit, int icon, std::function<void()> done) = 0;

  // ---- unit and staging instructions ----
  // Sequences come back not yet played (null when the unit is missing), for the step to extend.
  virtual MapUnitId UnitDisplayedByID(int heroNum) const = 0;
  // The displayed unit on the tile: player, then enemy, then friend units; 0 for none.
  virtual MapUnitId UnitByCoord(ConditionTile tile) const = 0;
  // Player, then enemy, then friend units.
  virtual std::vector<MapUnitId> AllDisplayUnits() const = 0;
  virtual bool IsUnitWithOwnerType(MapUnitId unit, int ownerType) const = 0;
  virtual bool UnitIsHidden(MapUnitId unit) const = 0;
  virtual bool UnitHasAI(MapUnitId unit) const = 0;
  // The sprite that shows status effects over the unit.
  virtual engine::Object* UnitEffectSprite(MapUnitId unit) const = 0;
  // The tile itself when free and walkable for the unit, else the first such tile of the spiral
  // around it; (-1, -1) for none.
  virtual ConditionTile GetFreeCoordFor(MapUnitId unit, ConditionTile tile) const = 0;
  // The facing from one tile towards another; the unit's own facing for the same tile.
  virtual int DirectionTagFrom(MapUnitId unit, ConditionTile from, ConditionTile to) const = 0;
  virtual int MaxTurns() const = 0;

  // Moves the unit at once to the centre of the tile.
  virtual void SetUnitTile(MapUnitId unit, ConditionTile tile) = 0;
  // The facing its next animation uses.
  virtual void SetUnitFacing(MapUnitId unit, int direction) = 0;
  virtual void DisplayHidddenUnit(MapUnitId unit) = 0;
  virtual void HideHiddenUnit(MapUnitId unit) = 0;
  virtual void SetNormalAnimation(MapUnitId unit) = 0;
  // The standing pose at its first frame.
  virtual void SetStand(MapUnitId unit) = 0;
  // Turns the unit to the facing and plays its standing animation there.
  virtual void SwerveTo(MapUnitId unit, int direction) = 0;
  virtual void ChangeAIToType(MapUnitId unit, int type, const TargetDicData& target) = 0;
  virtual void UnitToEnd(MapUnitId unit, int checkIndex) = 0;
  virtual void ResucitateUnitWithID(int heroNum, ConditionTile tile, int direction) = 0;
  // The scripted walk; fin runs when it ends.
  virtual void AnimOfMoveWithCoord(MapUnitId unit, ConditionTile tile, int direction, std::function<void()> fin) = 0;
  virtual void SetWeather(int weatherType) = 0;
  virtual void SetMaxTurns(int maxTurns) = 0;
  virtual void AddTaskTargetCoord(ConditionTile tile) = 0;
  virtual void AddTaskTargetUnit(int heroNum) = 0;
  virtual void PaintTileCoord(ConditionTile tile, engine::Color colour) = 0;
  virtual void UnPaintTiles() = 0;
  // Hiding the marks' object hides every tile mark at once.
  virtual void SetMarksShown(bool shown) = 0;
  virtual engine::SequencePtr AnimOfActionWithTag(MapUnitId unit, int actionTag) = 0;
  virtual engine::SequencePtr AnimOfStateWith(MapUnitId unit, const std::vector<int>& states) = 0;
  virtual engine::SequencePtr AnimOfExit(MapUnitId unit, bool isDead) = 0;
  virtual engine::SequencePtr AnimOfHide(MapUnitId unit) = 0;
  virtual engine::SequencePtr AnimOfTeamLevelUp(MapUnitId unit) = 0;
  virtual engine::SequencePtr AnimOfAddObjectWithType(int objectType, int tileType, ConditionTile tile, int gateIndex,
                                                      bool isPlaySound) = 0;
  virtual engine::SequencePtr AnimOfAddMagic(int meffNum, ConditionTile tile) = 0;
  // The battle HUD's strategy-call animation.
  virtual engine::SequencePtr AnimOfAddMagicEffectWith(int numAnimCall) = 0;

  // ---- outcome and duel instructions ----
  // The battle's victory and defeat conditions, as the conditions tab shows them.
  virtual void SetWinLoseMessages(const std::string& winMsg, const std::string& loseMsg) = 0;
  virtual void ClearTaskTargets() = 0;
  // The items picked up in this battle, in pick-up order.
  virtual std::vector<WinRewardData> GetItems() const = 0;
  virtual void SetGameWin() = 0;
  // The map's own unit, for the panels that show it (the duel's fighters); none without one.
  virtual Unit* MapUnit(MapUnitId unit) const = 0;
};

// The game's battle map.
class GameLayerBattleMap : public DramaBattleMap {
 public:
  explicit GameLayerBattleMap(GameLayer& map) : map_(map) {}
  GameLayer& Map() const { return map_; }

  ConditionMap ConditionView() const override;
  int Width() const override;
  int Height() const override;
  int Turns() const override;
  int PlayerTurn() const override;
  bool HasFriendUnits() const override;
  MapUnitId UnitByID(int heroNum, bool includeDead) const override;
  MapUnitId UnitATK() const override;
  ConditionTile UnitTile(MapUnitId unit) const override;
  int UnitOwner(MapUnitId unit) const override;
  engine::Object* UnitAnimator(MapUnitId unit) const override;
  std::optional<MapUnitId> AnimatorUnit(const engine::Object* target) const override;
  MapUnitId UnitBeChosed() const override;
  kActionQueueState AqState() const override;
  int TouchLockCount() const override;
  bool IsLogicalTesting() const override;

  void DramaBegin() override;
  void DramaOver() override;
  void TurnOver() override;
  void SetLogicalTesting(bool testing) override;
  void SetStartGuiding() override;
  void CenterAt(ConditionTile tile, bool isBlink) override;
  void EndActingUnit() override;
  void CheckTurnOver() override;
  void RestartBattleLast(int checkIndex) override;
  void LoadAIUnitsWithUnitsDic(const std::vector<UnitData>& unitDatas, int owner) override;
  int AddGetItem(const WinRewardData& reward) override;
  void SetGetItemLevel(int position, int level) override;
  void AnimOfGetItemWithIcon(MapUnitId unit, int icon, std::function<void()> done) override;

  // ---- unit and staging instructions ----
  MapUnitId UnitDisplayedByID(int heroNum) const override;
  MapUnitId UnitByCoord(ConditionTile tile) const override;
  std::vector<MapUnitId> AllDisplayUnits() const override;
  bool IsUnitWithOwnerType(MapUnitId unit, int ownerType) const override;
  bool UnitIsHidden(MapUnitId unit) const override;
  bool UnitHasAI(MapUnitId unit) const override;
  engine::Object* UnitEffectSprite(MapUnitId unit) const override;
  ConditionTile GetFreeCoordFor(MapUnitId unit, ConditionTile tile) const override;
  int DirectionTagFrom(MapUnitId unit, ConditionTile from, ConditionTile to) const override;
  int MaxTurns() const override;
  void SetUnitTile(MapUnitId unit, ConditionTile tile) override;
  void SetUnitFacing(MapUnitId unit, int direction) override;
  void DisplayHidddenUnit(MapUnitId unit) override;
  void HideHiddenUnit(MapUnitId unit) override;
  void SetNormalAnimation(MapUnitId unit) override;
  void SetStand(MapUnitId unit) override;
  void SwerveTo(MapUnitId unit, int direction) override;
  void ChangeAIToType(MapUnitId unit, int type, const TargetDicData& target) override;
  void UnitToEnd(MapUnitId unit, int checkIndex) override;
  void ResucitateUnitWithID(int heroNum, ConditionTile tile, int direction) override;
  void AnimOfMoveWithCoord(MapUnitId unit, ConditionTile tile, int direction, std::function<void()> fin) override;
  void SetWeather(int weatherType) override;
  void SetMaxTurns(int maxTurns) override;
  void AddTaskTargetCoord(ConditionTile tile) override;
  void AddTaskTargetUnit(int heroNum) override;
  void PaintTileCoord(ConditionTile tile, engine::Color colour) override;
  void UnPaintTiles() override;
  void SetMarksShown(bool shown) override;
  engine::SequencePtr AnimOfActionWithTag(MapUnitId unit, int actionTag) override;
  engine::SequencePtr AnimOfStateWith(MapUnitId unit, const std::vector<int>& states) override;
  engine::SequencePtr AnimOfExit(MapUnitId unit, bool isDead) override;
  engine::SequencePtr AnimOfHide(MapUnitId unit) override;
  engine::SequencePtr AnimOfTeamLevelUp(MapUnitId unit) override;
  engine::SequencePtr AnimOfAddObjectWithType(int objectType, int tileType, ConditionTile tile, int gateIndex,
                                              bool isPlaySound) override;
  engine::SequencePtr AnimOfAddMagic(int meffNum, ConditionTile tile) override;
  engine::SequencePtr AnimOfAddMagicEffectWith(int numAnimCall) override;

  // ---- outcome and duel instructions ----
  void SetWinLoseMessages(const std::string& winMsg, const std::string& loseMsg) override;
  void ClearTaskTargets() override;
  std::vector<WinRewardData> GetItems() const override;
  void SetGameWin() override;
  Unit* MapUnit(MapUnitId unit) const override;

 private:
  Unit* Find(MapUnitId unit) const;

  GameLayer& map_;
};
