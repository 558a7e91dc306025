// The one way the drama engine reaches the battle: the queries and commands its steps and tests
// need. The game's map goes through GameLayerBattleMap; tests put a recording fake in its place.
#pragma once
#include <functional>
#include <vector>

#include "battle/ActionQueue.h"
#include "drama/rules/ConditionRules.h"
#include "engine/Object.h"
#include "foundation/data/DramaRecords.h"
#include "foundation/data/TableRecords.h"

class GameLayer;

// The map's handle of one of its units; 0 is no unit.
using MapUnitId = int;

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

 private:
  GameLayer& map_;
};
