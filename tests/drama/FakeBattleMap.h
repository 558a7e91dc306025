// A recording stand-in for the battle map: units on tiles by side, hidden and dead lists, turns,
// the acting unit, the action queue's state and the touch-lock count, and a log of the commands
// the drama sent. Install it with ScopedFakeBattleMap.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/BattleEnums.h"
#include "battle/rules/BattleUnits.h"
#include "drama/interpreter/BattleMap.h"
#include "engine/Tween.h"

// Keeps battle state in plain public fields that a test fills and reads directly, and answers the
// drama's queries from them. Calls name units by handle, which Find resolves; lookups return 0
// when no unit fits. Most commands append a text line to commands, some also change the state, and
// a few setters change state without a line. Animation calls go through Animation, which returns a
// timed sequence and leaves the units as they were, so a test that needs the after-state sets it
// itself.
class FakeBattleMap : public DramaBattleMap {
 public:
  // Hidden and dead are separate flags. A dead unit is left out of ConditionView even when it is
  // also hidden, and either flag keeps a unit out of Shown.
  struct FakeUnit {
    MapUnitId id = 0;
    ConditionUnit unit;
    bool isHidden = false;
    bool isDead = false;
    engine::Object* animator = nullptr;  // what a step on the unit targets
    // ---- unit and staging instructions ----
    engine::Object* effectSprite = nullptr;
    bool hasAI = false;
    // Direction as DirectionTagFrom numbers it: 0 is +x, 1 is -x, 2 is +y, 3 is -y.
    int facing = 2;
    // Stays -1 until ChangeAIToType; hasAI is separate and is not changed by that call.
    int aiType = -1;
    TargetDicData aiTarget;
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
  // DramaBegin adds one and DramaOver takes one off with no clamp, so a balanced pair restores the
  // starting value and a missing or extra call shows in the count.
  int touchLocks = 0;
  bool isLogicalTesting = false;
  bool isStartGuiding = false;
  std::vector<WinRewardData> getItems;
  // Animators that belong to no unit (a unit's animator whose unit is gone).
  std::vector<const engine::Object*> orphanAnimators;
  std::vector<std::string> commands;  // every command in order, "DramaBegin", "CenterAt 3 4 blink", ...
  // ---- unit and staging instructions ----
  int weather = 0;
  std::vector<ConditionTile> taskTargetCoords;
  std::vector<int> taskTargetUnits;
  std::vector<ConditionTile> paintedTiles;
  bool marksShown = true;
  std::vector<ConditionTile> blockedTiles;  // tiles no unit may stand on
  float animSeconds = 0.5f;                 // how long each unit and map animation lasts
  std::function<void()> moveFin;            // the walk in flight; the test ends it

  // A displayed unit of the hero on the tile; its handle.
  MapUnitId AddUnit(int heroNum, int owner, int x, int y) {
    FakeUnit added;
    // The handle follows from the hero number, so adding a hero twice gives two entries with one
    // handle, and Find reaches only the first.
    added.id = MapUnitOfHero(heroNum);
    added.unit.heroNum = heroNum;
    added.unit.owner = owner;
    added.unit.tile = {x, y};
    // Growing the vector can move its elements: pointers taken earlier from Find or Shown may
    // dangle after this, while the returned handle stays good.
    units.push_back(added);
    return added.id;
  }
  // Finds hidden and dead units too; callers that want only displayed ones go through Shown. Null
  // when the handle is unknown.
  FakeUnit* Find(MapUnitId id) {
    auto it = std::find_if(units.begin(), units.end(), [id](const FakeUnit& u) { return u.id == id; });
    return it != units.end() ? &*it : nullptr;
  }
  // The cast lets both overloads share one search; that search changes nothing, and the result is
  // const again.
  const FakeUnit* Find(MapUnitId id) const { return const_cast<FakeBattleMap*>(this)->Find(id); }
  // Matches the whole line, arguments included: "CenterAt 3 4" does not count an entry "CenterAt 3
  // 4 blink".
  int Count(const std::string& command) const {
    return static_cast<int>(std::count(commands.begin(), commands.end(), command));
  }

  // Builds a new snapshot on each call, so later changes to the fields do not show in a view
  // already taken.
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
      // Hidden is tested before the side, so a hidden enemy is listed in hiddenUnits and not in
      // enemyUnits. An owner that is neither player nor enemy falls through to the friends.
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
  // Goes through the snapshot, so a friend that is hidden or dead does not count.
  bool HasFriendUnits() const override { return !ConditionView().friendUnits.empty(); }
  // Unlike UnitDisplayedByID, this also returns hidden units, and dead ones when includeDead is
  // set.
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
  // An unknown handle reads as the player's, so the answer alone does not prove that the unit
  // exists.
  int UnitOwner(MapUnitId unit) const override {
    const FakeUnit* found = Find(unit);
    return found ? found->unit.owner : OwnerPlayer;
  }
  engine::Object* UnitAnimator(MapUnitId unit) const override {
    const FakeUnit* found = Find(unit);
    return found ? found->animator : nullptr;
  }
  // Three answers: a unit's handle, 0 for an animator whose unit is gone, and nullopt for an
  // object that is no unit's animator.
  std::optional<MapUnitId> AnimatorUnit(const engine::Object* target) const override {
    // Without this, null would match the first unit that was given no animator, since that field
    // starts as null.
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
    // Logged before the reset, so the line carries the handle of the unit that was acting.
    commands.push_back("EndActingUnit " + std::to_string(unitATK));
    unitATK = 0;
  }
  void CheckTurnOver() override { commands.push_back("CheckTurnOver"); }
  void RestartBattleLast(int checkIndex) override {
    commands.push_back("RestartBattleLast " + std::to_string(checkIndex));
    // The queue now reads as running. No method here sets it back, so a test that waits for its
    // end must change aqState itself.
    aqState = kAQStateExcute;
  }
  // Records only the number of units and their owner; none of them joins units.
  void LoadAIUnitsWithUnitsDic(const std::vector<UnitData>& unitDatas, int owner) override {
    commands.push_back("LoadAIUnitsWithUnitsDic " + std::to_string(unitDatas.size()) + " " + std::to_string(owner));
  }
  // The returned index is the position SetGetItemLevel takes: the first item gives 0. Positions
  // outside the list are ignored there.
  int AddGetItem(const WinRewardData& reward) override {
    getItems.push_back(reward);
    return static_cast<int>(getItems.size()) - 1;
  }
  void SetGetItemLevel(int position, int level) override {
    if (position >= 0 && position < static_cast<int>(getItems.size())) getItems[position].level = level;
  }
  void AnimOfGetItemWithIcon(MapUnitId unit, int icon, std::function<void()> done) override {
    commands.push_back("AnimOfGetItemWithIcon " + std::to_string(unit) + " " + std::to_string(icon));
    // Runs the callback before returning, so the caller must be ready for it inside this call,
    // unlike a walk, which waits for the test.
    if (done) done();
  }

  // ---- unit and staging instructions ----
  static std::string TileText(ConditionTile tile) { return std::to_string(tile.x) + " " + std::to_string(tile.y); }
  bool IsShown(const FakeUnit& u) const { return !u.isDead && !u.isHidden; }
  // Sides in the map's order: player, enemy, friend.
  std::vector<const FakeUnit*> Shown() const {
    // The pointers aim into units, so use the result before that vector changes. Within a side,
    // units keep the order in which they were added.
    std::vector<const FakeUnit*> shown;
    for (int owner : {OwnerPlayer, OwnerEnemy, OwnerFriend})
      for (const FakeUnit& u : units)
        if (IsShown(u) && u.unit.owner == owner) shown.push_back(&u);
    return shown;
  }
  // The unit asking does not block itself, and hidden or dead units block nothing. Valid
  // coordinates run from 0 to width - 1 and height - 1.
  bool IsFree(ConditionTile tile, MapUnitId self) const {
    if (tile.x < 0 || tile.y < 0 || tile.x >= width || tile.y >= height) return false;
    for (ConditionTile blocked : blockedTiles)
      if (blocked.x == tile.x && blocked.y == tile.y) return false;
    for (const FakeUnit* u : Shown())
      if (u->id != self && u->unit.tile.x == tile.x && u->unit.tile.y == tile.y) return false;
    return true;
  }
  // The line is logged when the sequence is made, not when it plays or ends.
  engine::SequencePtr Animation(const std::string& command) {
    commands.push_back(command);
    auto sequence = engine::NewSequence(nullptr);
    sequence->AppendInterval(animSeconds);
    return sequence;
  }

  MapUnitId UnitDisplayedByID(int heroNum) const override {
    for (const FakeUnit* u : Shown())
      if (u->unit.heroNum == heroNum) return u->id;
    return 0;
  }
  MapUnitId UnitByCoord(ConditionTile tile) const override {
    for (const FakeUnit* u : Shown())
      if (u->unit.tile.x == tile.x && u->unit.tile.y == tile.y) return u->id;
    return 0;
  }
  std::vector<MapUnitId> AllDisplayUnits() const override {
    std::vector<MapUnitId> ids;
    for (const FakeUnit* u : Shown()) ids.push_back(u->id);
    return ids;
  }
  // Enemies are split by isEnemyHelper: a helper matches OwnerTypeEnemyHelper, OwnerTypeEAndH and
  // OwnerTypeAll, but not OwnerTypeEnemy. An unknown handle matches nothing, not even
  // OwnerTypeAll.
  bool IsUnitWithOwnerType(MapUnitId unit, int ownerType) const override {
    const FakeUnit* found = Find(unit);
    if (!found) return false;
    int owner = found->unit.owner;
    bool helper = found->unit.isEnemyHelper;
    switch (ownerType) {
      case OwnerTypePlayer: return owner == OwnerPlayer;
      case OwnerTypeFriend: return owner == OwnerFriend;
      case OwnerTypeEnemy: return owner == OwnerEnemy && !helper;
      case OwnerTypeEnemyHelper: return owner == OwnerEnemy && helper;
      case OwnerTypePAndF: return owner == OwnerPlayer || owner == OwnerFriend;
      case OwnerTypeEAndH: return owner == OwnerEnemy;
      case OwnerTypeAll: return true;
      default: return false;
    }
  }
  bool UnitIsHidden(MapUnitId unit) const override {
    const FakeUnit* found = Find(unit);
    return found && found->isHidden;
  }
  bool UnitHasAI(MapUnitId unit) const override {
    const FakeUnit* found = Find(unit);
    return found && found->hasAI;
  }
  engine::Object* UnitEffectSprite(MapUnitId unit) const override {
    const FakeUnit* found = Find(unit);
    return found ? found->effectSprite : nullptr;
  }
  // The map's spiral: legs 1, 1, 2, 2, ... going (0, +1), (-1, 0), (0, -1), (+1, 0).
  ConditionTile GetFreeCoordFor(MapUnitId unit, ConditionTile tile) const override {
    if (IsFree(tile, unit)) return tile;
    const int dx[4] = {0, -1, 0, 1}, dy[4] = {1, 0, -1, 0};
    ConditionTile at = tile;
    // Each length is walked twice, once per turn. From a tile on the map the legs grow long enough
    // to cover all of it; steps beyond the edge are still walked, but IsFree refuses them.
    for (int leg = 1; leg <= 2 * (width + height); ++leg)
      for (int turn = 0; turn < 2; ++turn) {
        // Directions cycle across the legs: leg 1 uses 0 and 1, leg 2 uses 2 and 3, leg 3 uses 0
        // and 1 again. From a taken (5, 5) the tries are (5, 6), (4, 6), (4, 5), (4, 4), (5, 4),
        // (6, 4).
        int d = (2 * (leg - 1) + turn) % 4;
        for (int step = 0; step < leg; ++step) {
          at = {at.x + dx[d], at.y + dy[d]};
          if (IsFree(at, unit)) return at;
        }
      }
    // No free tile was found; the caller has to check for this off-map value.
    return {-1, -1};
  }
  int DirectionTagFrom(MapUnitId unit, ConditionTile from, ConditionTile to) const override {
    const FakeUnit* found = Find(unit);
    int dx = to.x - from.x, dy = to.y - from.y;
    // No movement gives no direction, so the unit keeps its facing.
    if (dx == 0 && dy == 0) return found ? found->facing : 2;
    // The comparison is strict, so a diagonal counts as horizontal: (2, 2) to (4, 4) gives 0,
    // while (2, 2) to (3, 5) gives 2.
    if (std::abs(dy) > std::abs(dx)) return dy > 0 ? 2 : 3;
    return dx > 0 ? 0 : 1;
  }
  int MaxTurns() const override { return maxTurns; }

  void SetUnitTile(MapUnitId unit, ConditionTile tile) override {
    // An unknown handle changes nothing, yet the command is still logged.
    if (FakeUnit* found = Find(unit)) found->unit.tile = tile;
    commands.push_back("SetUnitTile " + std::to_string(unit) + " " + TileText(tile));
  }
  // Leaves no line in the log, unlike SwerveTo, which sets the same field; a test checks facing
  // instead.
  void SetUnitFacing(MapUnitId unit, int direction) override {
    if (FakeUnit* found = Find(unit)) found->facing = direction;
  }
  void DisplayHidddenUnit(MapUnitId unit) override {
    commands.push_back("DisplayHidddenUnit " + std::to_string(unit));
    if (FakeUnit* found = Find(unit)) found->isHidden = false;
  }
  void HideHiddenUnit(MapUnitId unit) override {
    commands.push_back("HideHiddenUnit " + std::to_string(unit));
    if (FakeUnit* found = Find(unit)) found->isHidden = true;
  }
  void SetNormalAnimation(MapUnitId unit) override { commands.push_back("SetNormalAnimation " + std::to_string(unit)); }
  void SetStand(MapUnitId unit) override { commands.push_back("SetStand " + std::to_string(unit)); }
  void SwerveTo(MapUnitId unit, int direction) override {
    if (FakeUnit* found = Find(unit)) found->facing = direction;
    commands.push_back("SwerveTo " + std::to_string(unit) + " " + std::to_string(direction));
  }
  void ChangeAIToType(MapUnitId unit, int type, const TargetDicData& target) override {
    if (FakeUnit* found = Find(unit)) {
      found->aiType = type;
      found->aiTarget = target;
    }
    commands.push_back("ChangeAIToType " + std::to_string(unit) + " " + std::to_string(type));
  }
  void UnitToEnd(MapUnitId unit, int checkIndex) override {
    commands.push_back("UnitToEnd " + std::to_string(unit) + " " + std::to_string(checkIndex));
  }
  // Only logged: isDead and the tile stay as they were.
  void ResucitateUnitWithID(int heroNum, ConditionTile tile, int direction) override {
    commands.push_back("ResucitateUnitWithID " + std::to_string(heroNum) + " " + TileText(tile) + " " +
                       std::to_string(direction));
  }
  void AnimOfMoveWithCoord(MapUnitId unit, ConditionTile tile, int direction, std::function<void()> fin) override {
    commands.push_back("AnimOfMoveWithCoord " + std::to_string(unit) + " " + TileText(tile) + " " +
                       std::to_string(direction));
    // The unit's tile is not changed by the walk. A second walk begun before the test calls this
    // replaces the first one's callback.
    moveFin = std::move(fin);
  }
  void SetWeather(int weatherType) override {
    // -1 leaves the weather as it is, though the call is still logged.
    if (weatherType != -1) weather = weatherType;
    commands.push_back("SetWeather " + std::to_string(weatherType));
  }
  void SetMaxTurns(int value) override { maxTurns = value; }
  void AddTaskTargetCoord(ConditionTile tile) override { taskTargetCoords.push_back(tile); }
  void AddTaskTargetUnit(int heroNum) override { taskTargetUnits.push_back(heroNum); }
  void PaintTileCoord(ConditionTile tile, engine::Color) override { paintedTiles.push_back(tile); }
  void UnPaintTiles() override { paintedTiles.clear(); }
  void SetMarksShown(bool shown) override { marksShown = shown; }
  // For an unknown handle this returns null and logs nothing, because Animation is not reached.
  // The other animations that take a unit do the same.
  engine::SequencePtr AnimOfActionWithTag(MapUnitId unit, int actionTag) override {
    return Find(unit) ? Animation("AnimOfActionWithTag " + std::to_string(unit) + " " + std::to_string(actionTag))
                      : nullptr;
  }
  engine::SequencePtr AnimOfStateWith(MapUnitId unit, const std::vector<int>& states) override {
    return Find(unit) ? Animation("AnimOfStateWith " + std::to_string(unit) + " " + std::to_string(states.size()))
                      : nullptr;
  }
  // The unit stays shown on its tile afterwards; isDead here only adds a word to the log line.
  engine::SequencePtr AnimOfExit(MapUnitId unit, bool isDead) override {
    return Find(unit) ? Animation("AnimOfExit " + std::to_string(unit) + (isDead ? " dead" : "")) : nullptr;
  }
  engine::SequencePtr AnimOfHide(MapUnitId unit) override {
    return Find(unit) ? Animation("AnimOfHide " + std::to_string(unit)) : nullptr;
  }
  engine::SequencePtr AnimOfTeamLevelUp(MapUnitId unit) override {
    return Find(unit) ? Animation("AnimOfTeamLevelUp " + std::to_string(unit)) : nullptr;
  }
  engine::SequencePtr AnimOfAddObjectWithType(int objectType, int tileType, ConditionTile tile, int gateIndex,
                                              bool isPlaySound) override {
    return Animation("AnimOfAddObjectWithType " + std::to_string(objectType) + " " + std::to_string(tileType) + " " +
                     TileText(tile) + " " + std::to_string(gateIndex) + (isPlaySound ? " sound" : ""));
  }
  engine::SequencePtr AnimOfAddMagic(int meffNum, ConditionTile tile) override {
    return Animation("AnimOfAddMagic Meff" + std::to_string(meffNum) + " " + TileText(tile));
  }
  engine::SequencePtr AnimOfAddMagicEffectWith(int numAnimCall) override {
    return Animation("AnimOfAddMagicEffectWith " + std::to_string(numAnimCall));
  }

  // ---- outcome and duel instructions ----
  // (the task targets are the staging section's taskTargetCoords and taskTargetUnits)
  std::string winMessage, loseMessage;
  bool isGameWin = false;
  // Not owned: the test must keep each unit alive while the drama may ask for it. Entries are
  // independent of units, so AddUnit does not create one.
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
  // Stores the map's address, so the map must outlive this object.
  explicit ScopedFakeBattleMap(FakeBattleMap& map) { DramaBattleMap::SetOverride(&map); }
  // Clears the override instead of restoring an earlier one, so scopes must not be nested: the
  // inner one's end would leave the outer without its fake.
  ~ScopedFakeBattleMap() { DramaBattleMap::SetOverride(nullptr); }
  // A copy's destructor would clear the override while the first object is still in scope.
  ScopedFakeBattleMap(const ScopedFakeBattleMap&) = delete;
  ScopedFakeBattleMap& operator=(const ScopedFakeBattleMap&) = delete;
};
