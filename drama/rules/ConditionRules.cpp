// The condition tests.
#include "drama/rules/ConditionRules.h"

bool TileInRect(ConditionTile tile, const ConditionRect& rect) { return false; }

std::vector<const ConditionUnit*> UnitsWithTestUnitIDType(const ConditionMap& map, int unitID) { return {}; }

bool TestLocationWithUnit(const ConditionMap& map, int unitID, ConditionTile coord) { return false; }

bool TestLocationWithUnit(const ConditionMap& map, int unitID, const ConditionRect& rect) { return false; }

bool TestNeightbourWithUnit1(const ConditionMap& map, int unitID1, int unitID2) { return false; }

bool TestStateWithUnit(const ConditionMap& map, int unitID, int attributeType, int symbolType, int value) {
  return false;
}

bool TestAmountOfUnitsWithOwner(const ConditionMap& map, int ownerType, const ConditionRect& rect, int symbolType,
                                int value) {
  return false;
}

bool TestTurnWithValue(const ConditionMap& map, int value, int symbolType) { return false; }

bool TestVariableWithTureValueVars(const std::vector<int>& trueVars, const std::vector<int>& falseVars,
                                   const std::function<bool(int)>& flagValue) {
  return false;
}

bool TestBattleWin(const ConditionMap& map) { return false; }

bool TestBattleLose(const ConditionMap& map, const LoseRuleInput& rule) { return false; }

bool TestMoneyDramaAmbitionWithType(int propertyType, int value, int symbolType, const PurseInput& purse) {
  return false;
}
