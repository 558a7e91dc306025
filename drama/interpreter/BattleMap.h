// The one way the drama engine reaches the battle: the queries and commands its steps and tests
// need. The game's map goes through GameLayerBattleMap; tests put a recording fake in its place.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/ActionQueue.h"
#include "drama/rules/ConditionRules.h"
#include "engine/Object.h"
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
