// A recording stand-in for the battle map: units on tiles by side, hidden and dead lists, turns,
// the acting unit, the action queue's state and the touch-lock count, and a log of the commands
// the drama sent. Install it with ScopedFakeBattleMap.
#pragma once
#include <string>
#include <vector>

#include "drama/interpreter/BattleMap.h"

class FakeBattleMap : public DramaBattleMap {
 public:
  struct FakeUnit {
    MapUnitId id = 0;
    ConditionUnit unit;
    bool isHidden = false;
    bool isDead = false;
  };

  int width = 20;
  int height = 15;
  int turns = 1;
  int maxTurns = 20;
  int playerTurn = 0;
  std::vector<FakeUnit> units;
  MapUnitId unitATK = 0;
  MapUnitId chosen = 0;
  kActionQueueState aqState = kAQStateEnd;
  int touchLocks = 0;
  bool isLogicalTesting = false;
  bool isStartGuiding = false;
  std::vector<WinRewardData> getItems;
  std::vector<std::string> commands;  // every command in order, "DramaBegin", "CenterAt 3 4 blink", ...

  ConditionMap ConditionView() const override { return {}; }
  int Width() const override { return width; }
  int Height() const override { return height; }
  int Turns() const override { return turns; }
  int PlayerTurn() const override { return playerTurn; }
  bool HasFriendUnits() const override { return false; }
  MapUnitId UnitByID(int heroNum, bool includeDead) const override { return 0; }
  MapUnitId UnitATK() const override { return unitATK; }
  ConditionTile UnitTile(MapUnitId unit) const override { return {}; }
  int UnitOwner(MapUnitId unit) const override { return 0; }
  engine::Object* UnitAnimator(MapUnitId unit) const override { return nullptr; }
  MapUnitId UnitBeChosed() const override { return chosen; }
  kActionQueueState AqState() const override { return aqState; }
  int TouchLockCount() const override { return touchLocks; }
  bool IsLogicalTesting() const override { return isLogicalTesting; }

  void DramaBegin() override {}
  void DramaOver() override {}
  void TurnOver() override {}
  void SetLogicalTesting(bool testing) override {}
  void SetStartGuiding() override {}
  void CenterAt(ConditionTile tile, bool isBlink) override {}
  void EndActingUnit() override {}
  void CheckTurnOver() override {}
  void RestartBattleLast(int checkIndex) override {}
  void LoadAIUnitsWithUnitsDic(const std::vector<UnitData>& unitDatas, int owner) override {}
  int AddGetItem(const WinRewardData& reward) override { return 0; }
  void SetGetItemLevel(int position, int level) override {}
  void AnimOfGetItemWithIcon(MapUnitId unit, int icon, std::function<void()> done) override {}
};

// Puts a fake map in place of the game's for one scope.
class ScopedFakeBattleMap {
 public:
  explicit ScopedFakeBattleMap(FakeBattleMap& map) { DramaBattleMap::SetOverride(&map); }
  ~ScopedFakeBattleMap() { DramaBattleMap::SetOverride(nullptr); }
  ScopedFakeBattleMap(const ScopedFakeBattleMap&) = delete;
  ScopedFakeBattleMap& operator=(const ScopedFakeBattleMap&) = delete;
};
