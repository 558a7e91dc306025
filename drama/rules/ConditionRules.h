// The condition tests of the triggers and of the condition-test instruction, as plain functions
// over a snapshot of the battle map. The interpreter builds the snapshot; these never reach a global.
#pragma once
#include <array>
#include <functional>
#include <vector>

#include "foundation/data/DramaRecords.h"

// The condition kinds (ConditionData::testType).
enum kLogicalTestType {
  kLogicalTestTypeLocationOfCoord = 0,
  kLogicalTestTypeLocationOfRange = 1,
  kLogicalTestTypeNeightbour = 2,
  kLogicalTestTypeState = 3,
  kLogicalTestTypeAmount = 4,
  kLogicalTestTypeTurn = 5,
  kLogicalTestTypeOwner = 6,
  kLogicalTestTypeVariable = 7,
  kLogicalTestTypeWin = 8,
  kLogicalTestTypeLose = 9,
  kLogicalTestTypeMoneyDramaAmbition = 10,
  kLogicalTestTypePlaceholder = 11,
};

struct ConditionTile {
  int x = 0;
  int y = 0;
};

// Corners included; dstX and dstY both -1 is the whole map.
struct ConditionRect {
  int originX = 0;
  int originY = 0;
  int dstX = 0;
  int dstY = 0;
};

// One unit on the map as the tests see it.
struct ConditionUnit {
  int heroNum = 0;
  int owner = 0;  // Owner
  bool isEnemyHelper = false;
  ConditionTile tile;
  std::array<int, 16> attributes{};  // by kAttributeType
};

// The battle map at the moment of a test.
struct ConditionMap {
  int width = 0;
  int height = 0;
  // Displayed units: player, enemy and friend, in that order; then the hidden ones.
  std::vector<ConditionUnit> playerUnits, enemyUnits, friendUnits, hiddenUnits;
  int actingHero = -1;  // hero number of GameLayer::unitATK, -1 for none
  int turns = 0;
  int maxTurns = 0;
  int playerTurn = 0;
};

// What the loss test reads besides the map.
struct LoseRuleInput {
  bool isPlayerLose = false;  // the battle is lost only with the whole side
  int firstSortieHero = -1;   // hero number of the first sortie general, -1 with an empty sortie
};

// What the money-drama-ambition test reads.
struct PurseInput {
  int money = 0;
  int dramaIndex = 0;  // currentSDrama in a battle, else currentRDrama
  int ambition = 0;
};

bool TileInRect(ConditionTile tile, const ConditionRect& rect);
// The displayed units a selector names, in the order the tests walk them.
std::vector<const ConditionUnit*> UnitsWithTestUnitIDType(const ConditionMap& map, int unitID);
bool TestLocationWithUnit(const ConditionMap& map, int unitID, ConditionTile coord);
bool TestLocationWithUnit(const ConditionMap& map, int unitID, const ConditionRect& rect);
bool TestNeightbourWithUnit1(const ConditionMap& map, int unitID1, int unitID2);
bool TestStateWithUnit(const ConditionMap& map, int unitID, int attributeType, int symbolType, int value);
bool TestAmountOfUnitsWithOwner(const ConditionMap& map, int ownerType, const ConditionRect& rect, int symbolType,
                                int value);
bool TestTurnWithValue(const ConditionMap& map, int value, int symbolType);
// flagValue(i) reads story flag i.
bool TestVariableWithTureValueVars(const std::vector<int>& trueVars, const std::vector<int>& falseVars,
                                   const std::function<bool(int)>& flagValue);
bool TestBattleWin(const ConditionMap& map);
bool TestBattleLose(const ConditionMap& map, const LoseRuleInput& rule);
bool TestMoneyDramaAmbitionWithType(int propertyType, int value, int symbolType, const PurseInput& purse);
