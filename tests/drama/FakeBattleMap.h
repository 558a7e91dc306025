// A recording stand-in for the battle map: units on tiles by side, hidden and dead lists, turns,
// the acting unit, the action queue's state and the touch-lock count, and a log of the commands
// the drama sent. Install it with ScopedFakeBattleMap.
#pragma once
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/rules/BattleUnits.h"
#include "drama/interpreter/BattleMap.h"

class FakeBattleMap : public DramaBattleMap {
 public:
  struct FakeUnit {
    MapUnitId id = 0;
    ConditionUnit unit;
    bool isHidden = false;
    bool isDead = false;
    engine::Object* animator = nullptr;  // what a step on the unit targets
  };

  int width = 20;
  int height = 15;
  int turns = 1;
  int maxTurns = 20;
  int playerTurn = OwnerPlayer;
  std::vector<FakeUnit> units;
  MapUnitId unitATK = 0;
  MapUnitId chosen = 0;
  kActionQueueState aqState = kAQStateEnd;
  int touchLocks = 0;
  bool isLogicalTesting = false;
  bool isStartGuiding = false;
  std::vector<WinRewardData> getItems;
  // Animators that belong to no unit (a unit's animator whose unit is gone).
  std::vector<const engine::Object*> orphanAnimators;
  std::vector<std::string> commands;  // every command in order, "DramaBegin", "CenterAt 3 4 blink", ...

  // A displayed unit of the hero on the tile; its handle.
  MapUnitId AddUnit(int heroNum, int owner, int x, int y) {
    FakeUnit added;
    added.id = MapUnitOfHero(heroNum);
    added.unit.heroNum = heroNum;
    added.unit.owner = owner;
    added.unit.tile = {x, y};
    units.push_back(added);
    return added.id;
  }
  FakeUnit* Find(MapUnitId id) {
    auto it = std::find_if(units.begin(), units.end(), [id](const FakeUnit& u) { return u.id == id; });
    return it != units.end() ? &*it : nullptr;
  }
  const FakeUnit* Find(MapUnitId id) const { return const_cast<FakeBattleMap*>(this)->Find(id); }
  int Count(const std::string& command) const {
    return static_cast<int>(std::count(commands.begin(), commands.end(), command));
  }

  ConditionMap ConditionView() const override {
    ConditionMap view;
    view.width = width;
    view.height = height;
    view.turns = turns;
    view.maxTurns = maxTurns;
    view.playerTurn = playerTurn;
    const FakeUnit* acting = Find(unitATK);
    view.actingHero = acting ? acting->unit.heroNum : -1;
    for (const FakeUnit& u : units) {
      if (u.isDead) continue;
      if (u.isHidden)
        view.hiddenUnits.push_back(u.unit);
      else if (u.unit.owner == OwnerPlayer)
        view.playerUnits.push_back(u.unit);
      else if (u.unit.owner == OwnerEnemy)
        view.enemyUnits.push_back(u.unit);
      else
        view.friendUnits.push_back(u.unit);
    }
    return view;
  }
  int Width() const override { return width; }
  int Height() const override { return height; }
  int Turns() const override { return turns; }
  int PlayerTurn() const override { return playerTurn; }
  bool HasFriendUnits() const override { return !ConditionView().friendUnits.empty(); }
  MapUnitId UnitByID(int heroNum, bool includeDead) const override {
    for (const FakeUnit& u : units)
      if (u.unit.heroNum == heroNum && (includeDead || !u.isDead)) return u.id;
    return 0;
  }
  MapUnitId UnitATK() const override { return unitATK; }
  ConditionTile UnitTile(MapUnitId unit) const override {
    const FakeUnit* found = Find(unit);
    return found ? found->unit.tile : ConditionTile{};
  }
  int UnitOwner(MapUnitId unit) const override {
    const FakeUnit* found = Find(unit);
    return found ? found->unit.owner : OwnerPlayer;
  }
  engine::Object* UnitAnimator(MapUnitId unit) const override {
    const FakeUnit* found = Find(unit);
    return found ? found->animator : nullptr;
  }
  std::optional<MapUnitId> AnimatorUnit(const engine::Object* target) const override {
    if (!target) return std::nullopt;
    for (const FakeUnit& u : units)
      if (u.animator == target) return u.id;
    if (std::find(orphanAnimators.begin(), orphanAnimators.end(), target) != orphanAnimators.end()) return 0;
    return std::nullopt;
  }
  MapUnitId UnitBeChosed() const override { return chosen; }
  kActionQueueState AqState() const override { return aqState; }
  int TouchLockCount() const override { return touchLocks; }
  bool IsLogicalTesting() const override { return isLogicalTesting; }

  void DramaBegin() override {
    ++touchLocks;
    commands.push_back("DramaBegin");
  }
  void DramaOver() override {
    --touchLocks;
    commands.push_back("DramaOver");
  }
  void TurnOver() override { commands.push_back("TurnOver"); }
  void SetLogicalTesting(bool testing) override { isLogicalTesting = testing; }
  void SetStartGuiding() override {
    isStartGuiding = true;
    commands.push_back("SetStartGuiding");
  }
  void CenterAt(ConditionTile tile, bool isBlink) override {
    commands.push_back("CenterAt " + std::to_string(tile.x) + " " + std::to_string(tile.y) + (isBlink ? " blink" : ""));
  }
  void EndActingUnit() override {
    commands.push_back("EndActingUnit " + std::to_string(unitATK));
    unitATK = 0;
  }
  void CheckTurnOver() override { commands.push_back("CheckTurnOver"); }
  void RestartBattleLast(int checkIndex) override {
    commands.push_back("RestartBattleLast " + std::to_string(checkIndex));
    aqState = kAQStateExcute;
  }
  void LoadAIUnitsWithUnitsDic(const std::vector<UnitData>& unitDatas, int owner) override {
    commands.push_back("LoadAIUnitsWithUnitsDic " + std::to_string(unitDatas.size()) + " " + std::to_string(owner));
  }
  int AddGetItem(const WinRewardData& reward) override {
    getItems.push_back(reward);
    return static_cast<int>(getItems.size()) - 1;
  }
  void SetGetItemLevel(int position, int level) override {
    if (position >= 0 && position < static_cast<int>(getItems.size())) getItems[position].level = level;
  }
  void AnimOfGetItemWithIcon(MapUnitId unit, int icon, std::function<void()> done) override {
    commands.push_back("AnimOfGetItemWithIcon " + std::to_string(unit) + " " + std::to_string(icon));
    if (done) done();
  }

  // ---- outcome and duel instructions ----
  std::string winMessage, loseMessage;
  std::vector<ConditionTile> taskTargetCoords;
  std::vector<int> taskTargetUnits;
  bool isGameWin = false;
  std::map<MapUnitId, Unit*> mapUnits;  // the units a test made for panels that show them

  void SetWinLoseMessages(const std::string& winMsg, const std::string& loseMsg) override {
    winMessage = winMsg;
    loseMessage = loseMsg;
  }
  void ClearTaskTargets() override {
    taskTargetCoords.clear();
    taskTargetUnits.clear();
  }
  std::vector<WinRewardData> GetItems() const override { return getItems; }
  void SetGameWin() override { isGameWin = true; }
  Unit* MapUnit(MapUnitId unit) const override {
    auto found = mapUnits.find(unit);
    return found != mapUnits.end() ? found->second : nullptr;
  }
};

// Puts a fake map in place of the game's for one scope.
class ScopedFakeBattleMap {
 public:
  explicit ScopedFakeBattleMap(FakeBattleMap& map) { DramaBattleMap::SetOverride(&map); }
  ~ScopedFakeBattleMap() { DramaBattleMap::SetOverride(nullptr); }
  ScopedFakeBattleMap(const ScopedFakeBattleMap&) = delete;
  ScopedFakeBattleMap& operator=(const ScopedFakeBattleMap&) = delete;
};
