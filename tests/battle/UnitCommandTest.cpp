// The player's command steps of a battle unit: selection by a tap, the walk's start, the steps back
// from each state, and the end of its action.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "battle/MarkManager.h"
#include "engine/Log.h"
#include "foundation/data/SundryUnit.h"
#include "foundation/shell/FirstScene.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UIMessageBoxManager.h"
#include "foundation/ui/UITools.h"
#include "tests/battle/UnitMapFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Serves the tests that run on the demo battle itself, where UnitMapTest's SelectedCoords is not
// available. The coordinates come in the order of the grid's tiles, and an empty result means that
// no range is painted.
std::vector<engine::Vec2> SelectedCoordsOn(const GameLayer& map) {
  std::vector<engine::Vec2> coords;
  for (const TileData& tile : map.grid.tiles)
    if (tile.selectedForMovement) coords.push_back(tile.position);
  return coords;
}

// Starts each test with one ready player unit, hero 3 with move 4, on the middle tile (4, 4) of
// the 9 × 9 plain map, so its whole range fits on the map.
class UnitCommandTest : public UnitMapTest {
 protected:
  // The base set-up must come first, since it builds the map that Place needs. Placing a unit
  // writes HP bar lines to the journal, so the journal is emptied last and a test sees just what
  // its own steps cause.
  void SetUp() override {
    UnitMapTest::SetUp();
    player = Place(kFootHero, 4, 4, OwnerPlayer);
    journal.clear();
  }

  // Plays the action's steps until the queue stops (at most two simulated minutes).
  void PlayQueueToEnd() {
    // The bound of 7200 frames keeps a queue that does not stop from hanging the run. The loop
    // then ends quietly, and the expectations after the call have to catch it.
    for (int frame = 0; frame < 120 * 60 && map->actionQueue->aqState == kAQStateExcute; ++frame) RunFrames(1);
  }
  // A tap at a tile's centre, as the camera hands it to every displayed unit.
  void TapUnits(int x, int y) {
    // Each unit gets the tap, also those far from the tile. One tap can therefore select one unit
    // and make another drop its selection, and each unit has to decide for itself whether the tap
    // concerns it.
    for (Unit* unit : map->AllDisplayUnits()) unit->TouchEnded(Centre(x, y));
  }
  // Compares whole lines, so "DisplayInfoMenuWithUnit 3" does not match a longer line that begins
  // the same way.
  bool Logged(const HudJournal& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  Unit* player = nullptr;
};

TEST_F(UnitCommandTest, ATapOnAReadyUnitSelectsItAndPaintsItsRange) {
  TapUnits(4, 4);
  EXPECT_EQ(player->logicalState, LogicalStateMovable);
  EXPECT_EQ(map->unitATK.Get(), player);
  EXPECT_EQ(map->nowSelect.Get(), player);
  // The 3 is the hero number of the unit, as RecordingHud writes it, not an index into the unit
  // list.
  EXPECT_TRUE(Logged(journal, "DisplayInfoMenuWithUnit 3"));
  // Move 4 on open ground: the 41 tiles up to 4 steps away.
  EXPECT_EQ(SelectedCoords().size(), 41u);
  // (4, 0) is 4 steps straight up, the last step of the range. (5, 0) needs 4 up and 1 across, so
  // 5 steps, one too many.
  EXPECT_TRUE(Tile(4, 0).selectedForMovement);
  EXPECT_FALSE(Tile(5, 0).selectedForMovement);
}

TEST_F(UnitCommandTest, OnlyTheUnitsOwnTileSelectsItNotItsSpriteOverTheNeighbours) {
  // A sprite is 96 pixels wide, two tiles: a tap on the tile above lands on it but is not the unit's.
  TapUnits(4, 3);
  EXPECT_EQ(player->logicalState, LogicalStateReady);
  EXPECT_EQ(map->unitATK.Get(), nullptr);
  // The tile's corner is still the unit's.
  engine::Vec2 corner = Centre(4, 4) + engine::Vec2(-23.5f, 23.5f);
  // The centre of (4, 4) is (216, 216), so the tapped point is (192.5, 239.5). The tile spans 192
  // to 240 on both axes, which leaves the point half a pixel inside.
  player->TouchEnded(corner);
  EXPECT_EQ(player->logicalState, LogicalStateMovable);
}

TEST_F(UnitCommandTest, TapsOutsideThePlayersTurnDoNothing) {
  map->playerTurn = OwnerEnemy;
  TapUnits(4, 4);
  EXPECT_EQ(player->logicalState, LogicalStateReady);
  // An empty journal shows that the tap does not even open the unit panel.
  EXPECT_TRUE(journal.empty());
}

// The second tap sets the unit to Action at once, while the walk still has to play. The back step
// then returns the state to Movable without stopping that walk, so the walk's end still brings up
// the menu.
TEST_F(UnitCommandTest, TappingTheOwnTileWhileMovableWalksOneTileAndTheMapsBackStepRepaints) {
  TapUnits(4, 4);
  TapUnits(4, 4);
  EXPECT_EQ(player->logicalState, LogicalStateAction);
  // The map's own share of the same tap takes the walking unit one step back, to where it stands.
  journal.clear();
  // Stands in for the map's part of the tap, since TapUnits reaches the units alone.
  EXPECT_TRUE(player->TryBackAction());
  EXPECT_EQ(player->logicalState, LogicalStateMovable);
  EXPECT_EQ(player->MyTileCoord(), engine::Vec2(4, 4));
  EXPECT_EQ(SelectedCoords().size(), 41u);
  // The order matters here: the menu is hidden before the unit panel is shown again. The list
  // given to ShowTileInfo holds 53 tiles, more than the 41 that are painted.
  EXPECT_EQ(journal, (HudJournal{"HideActionMenu", "DisplayInfoMenuWithUnit 3", "ShowTileInfo 53"}));
  // The walk's end opens the action menu.
  RunSeconds(0.5f);
  EXPECT_EQ(player->logicalState, LogicalStateAction);
  EXPECT_EQ(player->MyTileCoord(), engine::Vec2(4, 4));
  EXPECT_TRUE(SelectedCoords().empty());
  // The journal was emptied before the back step, so this counts the menu opened by the walk's end
  // and would catch a second opening.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "DisplayActionMenu"), 1);
}

TEST_F(UnitCommandTest, AFreeTileOfTheRangeStartsAWalkThere) {
  TapUnits(4, 4);
  TapUnits(6, 4);
  // Action is entered when the walk starts, not when it arrives, so this state alone does not tell
  // that the unit has reached its tile or that the menu is open.
  EXPECT_EQ(player->logicalState, LogicalStateAction);
  RunSeconds(0.5f);
  EXPECT_EQ(player->MyTileCoord(), engine::Vec2(6, 4));
  EXPECT_EQ(player->logicalState, LogicalStateAction);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "DisplayActionMenu"), 1);
}

TEST_F(UnitCommandTest, ATapOutsideTheRangeOrOnAnotherUnitDropsTheSelection) {
  Unit* other = Place(kOtherFootHero, 4, 6, OwnerPlayer);
  // Each tap fails for a different reason: (0, 0) is 8 steps away, (4, 6) is 2 steps away but
  // taken by the other unit, and (-1, 4) lies off the map.
  for (engine::Vec2 tapped : {engine::Vec2(0, 0), engine::Vec2(4, 6), engine::Vec2(-1, 4)}) {
    SCOPED_TRACE(tapped.x);
    // The pass before dropped the selection, so the unit has to be made movable again for each
    // tap.
    player->ToMovable();
    ASSERT_EQ(player->logicalState, LogicalStateMovable);
    // The tap goes to this unit alone. Through TapUnits the other unit would get the tap on (4, 6)
    // too and could be selected by it, which would hide whether the first one let go.
    player->TouchEnded(Centre(static_cast<int>(tapped.x), static_cast<int>(tapped.y)));
    EXPECT_EQ(player->logicalState, LogicalStateReady);
    EXPECT_EQ(map->unitATK.Get(), nullptr);
    EXPECT_TRUE(SelectedCoords().empty());
    // An empty path shows that the refused tap did not start a walk.
    EXPECT_TRUE(player->mySprite->movementPath.empty());
  }
  EXPECT_EQ(other->logicalState, LogicalStateReady);
}

TEST_F(UnitCommandTest, SelectingAnotherUnitCancelsTheMovableOneButNotAnOpenMenu) {
  Unit* other = Place(kOtherFootHero, 1, 1, OwnerPlayer);
  TapUnits(4, 4);
  TapUnits(1, 1);
  EXPECT_EQ(player->logicalState, LogicalStateReady);
  EXPECT_EQ(other->logicalState, LogicalStateMovable);
  EXPECT_EQ(map->unitATK.Get(), other);
  // (1, 5) is 4 steps from both units, so it must be painted again after the first range goes. (8,
  // 4) is 4 steps from the first unit but 10 from the second, so paint left there would be the old
  // range.
  EXPECT_TRUE(Tile(1, 5).selectedForMovement);
  EXPECT_FALSE(Tile(8, 4).selectedForMovement);

  // With the menu open, the same kind of tap that took over the selection above must leave unitATK
  // with the unit that is acting.
  other->ToActionMenu();
  TapUnits(4, 4);
  EXPECT_EQ(player->logicalState, LogicalStateReady);
  EXPECT_EQ(map->unitATK.Get(), other);
}

TEST_F(UnitCommandTest, ATapOnAComputerUnitRemovesThePaintedRange) {
  Place(kEnemyHero, 0, 0, OwnerEnemy);
  Unit* other = Place(kOtherFootHero, 8, 8, OwnerPlayer);
  // Paints a range directly, without selecting a unit, so its removal has to come from the tap on
  // the enemy and not from a selection being cancelled.
  other->moveCom->MarkPossibleMovementWithRange(2, true);
  ASSERT_FALSE(SelectedCoords().empty());
  TapUnits(0, 0);
  EXPECT_TRUE(SelectedCoords().empty());
}

TEST_F(UnitCommandTest, AUnitInChaosShowsText195AndIsNotSelected) {
  // The message box manager belongs to the first scene's objects, which the battle fixture does
  // not provide here. Without it there would be no list of shown texts to read.
  BuildFirstSceneObjects();
  ASSERT_TRUE(UIManager::Instance().uiMessageBoxManager);
  player->info->charState.chaos = 1;
  TapUnits(4, 4);
  EXPECT_EQ(player->logicalState, LogicalStateReady);
  const std::deque<std::string>& shown = UIManager::Instance().uiMessageBoxManager->infos;
  // Comparing the whole list also checks that the tap shows the text once and adds no other
  // message.
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.end()), std::vector<std::string>{UITools::GetText(195)});

  // Selected by other means, it is shown on the unit panel but not selected.
  engine::LogCapture log;
  // Calls the selection step directly and so goes past the tap. The state check must hold on this
  // way too, since a caller other than a tap can reach it.
  player->ToMovable();
  EXPECT_EQ(player->logicalState, LogicalStateReady);
  EXPECT_EQ(map->unitATK.Get(), nullptr);
  EXPECT_EQ(journal.back(), "DisplayInfoMenuWithUnit 3");
  EXPECT_TRUE(log.Contains("The Unit with chaos can't be controled"));
}

TEST_F(UnitCommandTest, AStoppedUnitIsSelectableWithItsOwnTileAsRange) {
  player->info->charState.stop = 1;
  TapUnits(4, 4);
  EXPECT_EQ(player->logicalState, LogicalStateMovable);
  // The stop state shrinks the range from 41 tiles to the unit's own tile, but it does not block
  // the selection as chaos does.
  EXPECT_EQ(SelectedCoords(), std::vector<engine::Vec2>{engine::Vec2(4, 4)});
}

TEST_F(UnitCommandTest, BackFromTheActionMenuReturnsToTheStartTile) {
  TapUnits(4, 4);
  // Moves the unit by hand in place of playing the walk. This comes after the selection, so the
  // start tile is still (4, 4) and the back step has 2 tiles to undo.
  player->transform().SetPosition({Centre(6, 4).x, Centre(6, 4).y, 0});  // where the walk ended
  player->ToActionMenu();
  journal.clear();
  player->DoBackAction();
  EXPECT_EQ(player->logicalState, LogicalStateMovable);
  EXPECT_EQ(player->MyTileCoord(), engine::Vec2(4, 4));
  EXPECT_EQ(journal, (HudJournal{"HideActionMenu", "DisplayInfoMenuWithUnit 3", "ShowTileInfo 53"}));
  EXPECT_EQ(SelectedCoords().size(), 41u);
}

TEST_F(UnitCommandTest, BackStepsFromEachState) {
  struct Case {
    const char* what;
    LogicalState from;
    // Choose is shared by attacks and items, and the state alone does not tell where to go back
    // to. The pending item decides: with one the step leads to the item list, without one to the
    // action menu.
    bool withItem;
    LogicalState to;
    HudJournal hud;
  };
  // Has no item data behind it. The back step needs just a pointer that is set, so that the choice
  // counts as one for an item.
  SundryUnit item(nullptr, 1);
  const Case cases[] = {
      {"sub-command list", LogicalStateSubAction, false, LogicalStateAction, {"HideSubMenu", "DisplayActionMenu"}},
      {"target of an attack", LogicalStateChoose, false, LogicalStateAction, {"HideSubMenu", "DisplayActionMenu"}},
      {"target of an item", LogicalStateChoose, true, LogicalStateSubAction, {"DisplaySkillMenu"}},
      {"ended", LogicalStateEnd, false, LogicalStateEnd, {}},
      {"attacking", LogicalStateATK, false, LogicalStateATK, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Unit* enemy = Place(kEnemyHero, 4, 5, OwnerEnemy);
    map->unitATK = player;
    player->logicalState = c.from;
    player->subActionItem = c.withItem ? SubActionItem{&item, nullptr} : SubActionItem{};
    // Marks the enemy in each case, also where the state is not a target choice. That shows which
    // states clear the marks and which leave them alone.
    player->moveCom->MarkPossibleAttackRangeWithType(MarkTypeCommon1, false, true);
    ASSERT_TRUE(enemy->isMarked);
    journal.clear();
    // The result is true even for the ended and attacking unit, whose state does not change. It
    // tells that the unit took the tap, not that a step back was made.
    EXPECT_TRUE(player->TryBackAction());
    EXPECT_EQ(player->logicalState, c.to);
    HudJournal hudCalls;
    // HP bar lines share the journal with the HUD calls. They are left out here so that the HUD
    // calls can be compared exactly, and the bar is checked on its own below.
    for (const std::string& line : journal)
      if (line.rfind("bar ", 0) != 0) hudCalls.push_back(line);
    EXPECT_EQ(hudCalls, c.hud);
    // Leaving a target choice removes the marks and resets the HP bars.
    EXPECT_EQ(enemy->isMarked, c.from != LogicalStateChoose);
    // Hero 5 is the enemy, and "1 0" means a full bar set without animation, which takes back a
    // damage preview.
    EXPECT_EQ(Logged(journal, "bar 5 SetHpValue 1 0"), c.from == LogicalStateChoose);
    // The next case puts a new enemy on (4, 5). If the old one stayed listed there, the new one
    // would be moved to a tile beside it. Clearing the lists forgets the units without destroying
    // their objects.
    map->enemyUnits.clear();
    map->markedUnits.clear();
  }
}

TEST_F(UnitCommandTest, OnlyAPlayerUnitPastReadyTakesTheMapsBackStep) {
  engine::LogCapture log;
  EXPECT_FALSE(player->TryBackAction());
  Unit* enemy = Place(kEnemyHero, 0, 0, OwnerEnemy);
  // Action is past Ready, so the refusal that follows can come just from the owner.
  enemy->logicalState = LogicalStateAction;
  EXPECT_FALSE(enemy->TryBackAction());
  // Both refusals must happen before the state is logged. The later check for this line proves
  // that the log does catch it when the step is taken.
  EXPECT_FALSE(log.Contains("unitATK.logicalState"));

  player->ToMovable();
  EXPECT_TRUE(player->TryBackAction());
  // Movable is left alone by this step: the map's tap does that through the unit's own tap.
  EXPECT_EQ(player->logicalState, LogicalStateMovable);
  EXPECT_TRUE(log.Contains("unitATK.logicalState LogicalStateMovable"));
}

TEST_F(UnitCommandTest, BackWhileMovableDropsTheSelection) {
  player->ToMovable();
  // DoBackAction drops a movable unit's selection, while TryBackAction leaves it in place. Calling
  // the wrong one from the map's tap would cancel a selection in the same tap that made it.
  player->DoBackAction();
  EXPECT_EQ(player->logicalState, LogicalStateReady);
  EXPECT_EQ(map->unitATK.Get(), nullptr);
  EXPECT_TRUE(SelectedCoords().empty());
}

TEST_F(UnitCommandTest, BackOutsideThePlayersTurnIsLoggedAndDoneAnyway) {
  player->ToMovable();
  map->playerTurn = OwnerEnemy;
  // Capturing starts after the selection, so the error count below covers the back step alone.
  engine::LogCapture log;
  player->DoBackAction();
  EXPECT_EQ(player->logicalState, LogicalStateReady);
  std::string expected = "Npc 回合 DoBackAction ???? OwnerEnemy   " + player->UnitName();
  ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(expected)) << log.All();
}

TEST_F(UnitCommandTest, CancelAndTheActionMenuRemoveTheRange) {
  player->ToMovable();
  player->ToCancel();
  EXPECT_EQ(player->logicalState, LogicalStateReady);
  EXPECT_TRUE(SelectedCoords().empty());
  // The pending item is held by pointer, and this one is a local. ClearSubAction lets go of it
  // before it goes out of scope.
  SundryUnit stack(nullptr, 1);
  player->subActionItem.sundry = &stack;
  player->ClearSubAction();
  EXPECT_TRUE(player->subActionItem.IsNone());
}

TEST_F(UnitCommandTest, TheEndOfAnActionRemovesADefeatedPlayerUnit) {
  Unit* other = Place(kOtherFootHero, 0, 0, OwnerPlayer);
  int exits = other->info->exitNum;
  // Set by hand so that its clearing below is the work of ToEnd.
  other->isAffected = true;
  other->info->SetCurrentHP(0);
  other->ToEnd(0);
  EXPECT_EQ(other->info->exitNum, exits + 1);
  EXPECT_EQ(std::count(map->playerUnits.begin(), map->playerUnits.end(), other), 0);
  // The unit is moved, not just removed: it leaves the player's list and enters the list of the
  // dead exactly once.
  EXPECT_EQ(std::count(map->deathUnits.begin(), map->deathUnits.end(), other), 1);
  EXPECT_FALSE(other->isAffected);
  // ToEnd itself does not end the unit's turn.
  EXPECT_NE(other->logicalState, LogicalStateEnd);

  // The counterpart with a living unit: the same call must neither count an exit nor take the unit
  // off its side.
  int playerExits = player->info->exitNum;
  player->ToEnd(0);
  EXPECT_EQ(player->info->exitNum, playerExits);
  EXPECT_EQ(std::count(map->playerUnits.begin(), map->playerUnits.end(), player), 1);
}

TEST_F(UnitCommandTest, EachSubCommandEntersItsTargetChoiceOrCastsAtOnce) {
  const DataCache& data = DataCache::GetInstance();
  Unit* enemy = Place(kEnemyHero, 4, 5, OwnerEnemy);
  Unit* ally = Place(kOtherFootHero, 5, 4, OwnerPlayer);
  SundryUnit item(data.SundryWithNum(0), 1);
  const MagicData* fire = data.MagicWithNum(1);    // on enemies
  const MagicData* heal = data.MagicWithNum(8);    // on the own side
  const MagicData* storm = data.MagicWithNum(36);  // without a target
  ASSERT_TRUE(fire && heal && storm);
  // Ample MP and a fixed weather keep the casts from depending on the hero's record or on the
  // weather the battle began with.
  player->info->maxMP = player->info->currentMP = 100;
  map->weather->weather = WeatherTypeSun;
  struct Case {
    const char* what;
    // The commands differ in their arguments and results, so each is wrapped in a call without
    // either. The strategies report success as a bool, which is checked inside the wrapper.
    std::function<void()> command;
    LogicalState to;
    Unit* marked;  // none: no target choice
  };
  // The enemy and the ally both stand next to the unit, so distance does not decide which of them
  // a command marks. Attack and fire must mark the enemy, the item and heal the ally.
  const Case cases[] = {
      {"attack", [&] { player->DoSubActionAttack(); }, LogicalStateChoose, enemy},
      {"item", [&] { player->DoSubActionSundryWith(item); }, LogicalStateChoose, ally},
      {"strategy on enemies", [&] { EXPECT_TRUE(player->DoSubActionMagicWith(*fire)); }, LogicalStateChoose, enemy},
      {"strategy on the own side", [&] { EXPECT_TRUE(player->DoSubActionMagicWith(*heal)); }, LogicalStateChoose, ally},
      {"strategy without a target", [&] { EXPECT_TRUE(player->DoSubActionMagicWith(*storm)); }, LogicalStateSubAction,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty queue, the acting unit and the sub-action state. The case
    // before has left the unit in another state, and old queue entries would spoil the check for
    // an empty queue.
    map->actionQueue->Clear();
    map->unitATK = player;
    player->logicalState = LogicalStateSubAction;
    c.command();
    EXPECT_EQ(player->logicalState, c.to);
    if (c.marked) {
      EXPECT_TRUE(c.marked->isMarked);
      EXPECT_TRUE(map->actionQueue->actions.empty());
      // Steps back to take the marks away. Otherwise the enemy marked by the attack would still be
      // marked when the strategy on enemies is tried, and that case would prove nothing.
      player->DoBackAction();
    } else {
      // Cast at once: its steps are queued and playing, touch is held until they end.
      EXPECT_FALSE(map->actionQueue->actions.empty());
      EXPECT_EQ(map->actionQueue->aqState, kAQStateExcute);
      // The lock is a count, so an unequal number of locks and releases would show as a value
      // other than 0 once the queue has ended.
      EXPECT_EQ(map->touchLocks, 1);
      PlayQueueToEnd();
      EXPECT_EQ(map->touchLocks, 0);
    }
  }
}

TEST_F(UnitCommandTest, DuringTheTargetChoiceOnlyAMarkedUnitIsChosen) {
  Unit* marked = Place(kEnemyHero, 4, 5, OwnerEnemy);
  // The same hero as the marked enemy but 4 tiles from the attacker, so the missing mark is a
  // matter of distance.
  Unit* outside = Place(kEnemyHero, 4, 8, OwnerEnemy);
  Unit* ready = Place(kOtherFootHero, 0, 0, OwnerPlayer);
  map->unitATK = player;
  player->logicalState = LogicalStateSubAction;
  player->DoSubActionAttack();
  ASSERT_TRUE(marked->isMarked);
  ASSERT_FALSE(outside->isMarked);
  journal.clear();
  // Neither an unmarked enemy nor a ready unit of the player's answers the tap.
  TapUnits(4, 8);
  TapUnits(0, 0);
  EXPECT_EQ(player->logicalState, LogicalStateChoose);
  // In other states this tap would select the unit. While a target is being chosen it must not, or
  // unitATK would change in the middle of an attack.
  EXPECT_EQ(ready->logicalState, LogicalStateReady);
  EXPECT_EQ(map->touchLocks, 0);
  EXPECT_TRUE(journal.empty());

  TapUnits(4, 5);
  // The tap starts the attack and holds touch at once, before a frame has run, so a second tap
  // cannot pick another target.
  EXPECT_EQ(player->logicalState, LogicalStateATK);
  EXPECT_EQ(map->touchLocks, 1);
  // The attacking unit takes no step back from the map's share of the tap.
  EXPECT_TRUE(player->TryBackAction());
  EXPECT_EQ(player->logicalState, LogicalStateATK);
  PlayQueueToEnd();
  // The end of the attack's queue is what brings the unit to End.
  EXPECT_EQ(player->logicalState, LogicalStateEnd);
  EXPECT_EQ(map->touchLocks, 0);
}

TEST_F(UnitCommandTest, BackFromAStrategysTargetChoiceReopensTheStrategyList) {
  const MagicData* fire = DataCache::GetInstance().MagicWithNum(1);
  ASSERT_NE(fire, nullptr);
  Unit* enemy = Place(kEnemyHero, 4, 5, OwnerEnemy);
  player->info->maxMP = player->info->currentMP = 100;
  map->weather->weather = WeatherTypeSun;
  map->unitATK = player;
  player->logicalState = LogicalStateSubAction;
  ASSERT_TRUE(player->DoSubActionMagicWith(*fire));
  ASSERT_TRUE(enemy->isMarked);
  journal.clear();
  EXPECT_TRUE(player->TryBackAction());
  EXPECT_EQ(player->logicalState, LogicalStateSubAction);
  // The chosen strategy stays pending after the step back. That is what sends this choice back to
  // the list, where a plain attack would return to the action menu.
  EXPECT_EQ(player->subActionItem.magic, fire);
  EXPECT_FALSE(enemy->isMarked);
  EXPECT_TRUE(Logged(journal, "DisplaySkillMenu"));
}

TEST_F(UnitCommandTest, AnAttackChosenAfterTakingBackAnItemPreviewsItsDamage) {
  Unit* enemy = Place(kEnemyHero, 4, 5, OwnerEnemy);
  SundryUnit item(DataCache::GetInstance().SundryWithNum(0), 1);
  map->unitATK = player;
  player->logicalState = LogicalStateSubAction;
  // Leaves an item pending on purpose. If it were still set when the attack is chosen, the attack
  // would be taken for the use of an item.
  player->DoSubActionSundryWith(item);
  player->DoBackAction();  // back to the item list
  player->DoBackAction();  // back to the action menu
  ASSERT_EQ(player->logicalState, LogicalStateAction);
  player->logicalState = LogicalStateSubAction;
  journal.clear();
  player->DoSubActionAttack();
  EXPECT_TRUE(player->subActionItem.IsNone());
  ASSERT_TRUE(enemy->isMarked);
  // Looks for a bar line of the enemy with a share other than full. A line such as "bar 5
  // SetHpValue 0.5 0" counts as a preview, while "bar 5 SetHpValue 1 0" is just the reset to full
  // HP.
  EXPECT_TRUE(std::any_of(journal.begin(), journal.end(), [](const std::string& line) {
    return line.rfind("bar 5 SetHpValue ", 0) == 0 && line != "bar 5 SetHpValue 1 0";
  }));
}

// Keeps the demo battle's own map and units, since the drawn marks are checked against the map's
// mark layer.
class UnitOnDemoBattleTest : public DemoBattleTest {
 protected:
  // The shown marks under the map's mark layer drawn in the colour.
  int MarksIn(engine::Color colour) {
    int count = 0;
    engine::Transform& layer = map->markAnimation->transform();
    for (int i = 0; i < layer.childCount(); ++i) {
      engine::GameObject* mark = layer.GetChild(i)->gameObject();
      // Hidden marks stay under the layer, so counting all children would include marks of an
      // earlier range.
      if (!mark->activeSelf()) continue;
      auto* renderer = mark->GetComponent<engine::SpriteRenderer>();
      // The renderer may sit on the mark or on a child of it. The true lets the search include
      // inactive children.
      if (!renderer) renderer = mark->GetComponentInChildren<engine::SpriteRenderer>(true);
      if (renderer && renderer->color == colour) ++count;
    }
    return count;
  }
};

TEST_F(UnitOnDemoBattleTest, ThePlayersRangeIsDrawnBlueAndOtherSidesGreenInThePlayersTurn) {
  const engine::Color blue{0, 0, 1, 1}, green{0, 1, 0, 1};
  ASSERT_NE(map->markAnimation, nullptr);
  Unit* player = map->playerUnits.front();
  player->moveCom->MarkPossibleMovementWithRange(player->info->AbilityCurMove(), true);
  int selected = static_cast<int>(SelectedCoordsOn(*map).size());
  // A range of just the unit's own tile would make the colour counts below say little.
  EXPECT_GT(selected, 1);
  EXPECT_EQ(MarksIn(blue), selected);
  EXPECT_EQ(MarksIn(green), 0);

  ASSERT_FALSE(map->enemyUnits.empty());
  Unit* enemy = map->enemyUnits.front();
  enemy->moveCom->MarkPossibleMovementWithRange(enemy->info->AbilityCurMove(), true);
  // Marking a second range replaces the first, so no blue mark may remain beside the green ones.
  EXPECT_EQ(MarksIn(blue), 0);
  EXPECT_EQ(MarksIn(green), static_cast<int>(SelectedCoordsOn(*map).size()));

  // Outside the player's turn ranges are computed but not drawn, and without isAnim never.
  enemy->moveCom->MarkPossibleMovementWithRange(enemy->info->AbilityCurMove(), false);
  EXPECT_EQ(MarksIn(green), 0);
  // Tiles are selected even when nothing is drawn. Code that reads the range must therefore use
  // the tiles' flags and not the marks.
  EXPECT_FALSE(SelectedCoordsOn(*map).empty());
  map->playerTurn = OwnerEnemy;
  enemy->moveCom->MarkPossibleMovementWithRange(enemy->info->AbilityCurMove(), true);
  EXPECT_EQ(MarksIn(green), 0);
}

TEST_F(UnitOnDemoBattleTest, TappingTheOwnTileWalksOneTileThenOpensTheActionMenu) {
  ASSERT_EQ(map->playerTurn, OwnerPlayer);
  ASSERT_FALSE(map->playerUnits.empty());
  Unit* unit = map->playerUnits.front();
  engine::Vec2 tile = unit->MyTileCoord();
  engine::Vec2 centre = map->PositionForTileCoord(tile);
  // The units get the tap before the map does. The order matters: the unit starts its walk first,
  // and the map's part then takes that same unit one step back.
  auto tap = [&] {
    for (Unit* each : map->AllDisplayUnits()) each->TouchEnded(centre);
    map->TouchEnded(centre);
  };

  tap();
  ASSERT_EQ(unit->logicalState, LogicalStateMovable);
  // The computed range is the yardstick for the painted one: each tile the computation returns
  // must carry the selection flag after the painting.
  FloodResult range = unit->moveCom->ComputerPossibleMovementWithRange(unit->info->AbilityCurMove());
  unit->moveCom->MarkPossibleMovementWithRange(unit->info->AbilityCurMove(), true);
  for (TileData* td : range.tiles) EXPECT_TRUE(td->selectedForMovement);

  journal.clear();
  tap();
  // The map's share of the tap took the walking unit back: its range is painted again.
  EXPECT_EQ(unit->logicalState, LogicalStateMovable);
  EXPECT_TRUE(map->GetTileData(tile)->selectedForMovement);
  RunSeconds(1);
  EXPECT_EQ(unit->logicalState, LogicalStateAction);
  EXPECT_EQ(unit->MyTileCoord(), tile);
  // Two handlers see each tap, and this makes sure that together they lead to a single opening of
  // the menu.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "DisplayActionMenu"), 1);
  EXPECT_TRUE(SelectedCoordsOn(*map).empty());
}

}  // namespace

#endif
