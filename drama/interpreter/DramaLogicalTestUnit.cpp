// A trigger unit and the condition evaluator.
#include "drama/interpreter/DramaLogicalTestUnit.h"

#include <string>

#include "drama/interpreter/BattleMap.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "drama/rules/ConditionRules.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/InfoComponent.h"

namespace {

// Runs a trigger's records in an interpreter of its own and evaluates conditions against the
// battle map, the story flags and the bag. The evaluator is static and keeps no state, so a
// condition step in any drama can use it as well as the trigger scan. Each condition is checked
// for a known kind and for a map where one is needed, then passed to the matching rule with a
// snapshot of the values it reads. The names are looked up by kind for the log, so their order
// must follow the kind values.
const char* const kLogicalTestTypeNames[] = {
    "kLogicalTestTypeLocationOfCoord",
    "kLogicalTestTypeLocationOfRange",
    "kLogicalTestTypeNeightbour",
    "kLogicalTestTypeState",
    "kLogicalTestTypeAmount",
    "kLogicalTestTypeTurn",
    "kLogicalTestTypeOwner",
    "kLogicalTestTypeVariable",
    "kLogicalTestTypeWin",
    "kLogicalTestTypeLose",
    "kLogicalTestTypeMoneyDramaAmbition",
    "kLogicalTestTypePlaceholder",
};

ConditionRect RectOf(const ConditionData& obj) { return {obj.originX, obj.originY, obj.dstX, obj.dstY}; }

// When the sortie list is empty or its first entry is null, firstSortieHero keeps its default.
LoseRuleInput LoseRuleOf(const DataCache& data) {
  LoseRuleInput rule;
  rule.isPlayerLose = data.IsPlayerLose();
  if (!data.battlePlayerUnits.empty() && data.battlePlayerUnits.front())
    rule.firstSortieHero = data.battlePlayerUnits.front()->hero.num;
  return rule;
}

// Whether the kind reads the battle map.
bool NeedsMap(int testType) {
  // These three kinds can be decided in a story scene, where no battle map stands. A new kind
  // counts as needing the map unless it is added here.
  return testType != kLogicalTestTypeVariable && testType != kLogicalTestTypeMoneyDramaAmbition &&
         testType != kLogicalTestTypePlaceholder;
}

}  // namespace

void DramaLogicalTestUnit::Init(const std::vector<DramasData>& dramaDatas,
                                const std::vector<ConditionData>& conditionDatas) {
  dramaDatasArray = dramaDatas;
  conditionDatasArray = conditionDatas;
  // With no interpreter, CurrentDMCState answers kDMCNone until the trigger runs.
  dmc = nullptr;
}

// The interpreter works on a copy of the records, so the trigger keeps its list and can run again.
// The new object hangs under the trigger's object, which is not a drama, so the interpreter has no
// parent drama: it stays in place after ending, and the tester can still read its end state.
void DramaLogicalTestUnit::ExcuteDrama() {
  engine::GameObject* object = engine::CreateGameObject("DramaMessageControl", &gameObject()->transform());
  auto* control = object->AddComponent<DramaMessageControl>();
  dmc = control;
  control->SetData(dramaDatasArray, nullptr, kDramaTypeS);
  control->Excute();
}

kDMCState DramaLogicalTestUnit::CurrentDMCState() const {
  DramaMessageControl* control = dmc.Get();
  // Also kDMCNone once the interpreter has been destroyed.
  return control ? control->dmcState : kDMCNone;
}

void DramaLogicalTestUnit::ContinueDrama() {
  DramaMessageControl* control = dmc.Get();
  if (!control || control->dmcState != kDMCStateExcute) return;
  control->ContinueDrama();
  if (DramaMessageControl* child = control->subDMCs.Get()) child->ContinueDrama();
}

bool DramaLogicalTestUnit::IsPassTestWithConditions(TestType testType, const std::vector<ConditionData>& conditions) {
  for (const ConditionData& condition : conditions)
    if (!LogicalTestWithConditionDic(testType, condition)) return false;
  return true;
}

bool DramaLogicalTestUnit::LogicalTestWithConditionDic(TestType, const ConditionData& obj) {
  DataCache& data = DataCache::GetInstance();
  DramaBattleMap* battle = DramaBattleMap::Current();
  int kind = obj.testType;
  // The range check comes first because kind indexes the name table below.
  if (kind < 0 || kind > kLogicalTestTypePlaceholder) {
    engine::Log::Error("The type hasn't been definded " + std::to_string(kind));
    return false;
  }
  if (NeedsMap(kind) && !battle) {
    engine::Log::Error(std::string(kLogicalTestTypeNames[kind]) + " needs a battle map; none stands, so it fails");
    return false;
  }
  // The snapshot is taken afresh for each condition that needs it; the other kinds get an empty
  // one they never read.
  ConditionMap map = battle && NeedsMap(kind) ? battle->ConditionView() : ConditionMap{};
  bool pass = false;
  switch (kind) {
    case kLogicalTestTypeLocationOfCoord:
      pass = TestLocationWithUnit(map, obj.unitID, ConditionTile{obj.coordX, obj.coordY});
      break;
    case kLogicalTestTypeLocationOfRange: pass = TestLocationWithUnit(map, obj.unitID, RectOf(obj)); break;
    case kLogicalTestTypeNeightbour: pass = TestNeightbourWithUnit1(map, obj.unitID1, obj.unitID2); break;
    case kLogicalTestTypeState:
      pass = TestStateWithUnit(map, obj.unitID, obj.attributeType, obj.symbolType, obj.value);
      break;
    case kLogicalTestTypeAmount:
      pass = TestAmountOfUnitsWithOwner(map, obj.owner, RectOf(obj), obj.symbolType, obj.value);
      break;
    case kLogicalTestTypeTurn: pass = TestTurnWithValue(map, obj.value, obj.symbolType); break;
    // Holds while it is the given owner's turn.
    case kLogicalTestTypeOwner: pass = obj.owner == map.playerTurn; break;
    case kLogicalTestTypeVariable:
      pass = TestVariableWithTureValueVars(obj.trueVariables, obj.falseVariables,
                                           [&data](int flag) { return data.VarValueWith(flag); });
      break;
    case kLogicalTestTypeWin: pass = TestBattleWin(map); break;
    case kLogicalTestTypeLose: pass = TestBattleLose(map, LoseRuleOf(data)); break;
    case kLogicalTestTypeMoneyDramaAmbition: {
      Bag& bag = Bag::GetInstance();
      // The drama number depends on where the test runs: with a battle map it is the current S
      // drama, otherwise the current R drama. With currentSDrama 12 and currentRDrama 7, a battle
      // compares 12 and a story scene 7.
      PurseInput purse{bag.money, battle ? data.currentSDrama : data.currentRDrama, bag.ambition};
      pass = TestMoneyDramaAmbitionWithType(obj.propertyType, obj.value, obj.symbolType, purse);
      break;
    }
    // A placeholder holds without reading anything, so it never blocks the other conditions in its
    // list.
    case kLogicalTestTypePlaceholder: pass = true; break;
    default: break;
  }
  if (pass) engine::Log::Info(std::string("LogicalTestWithConditionDic ======  ") + kLogicalTestTypeNames[kind]);
  return pass;
}
