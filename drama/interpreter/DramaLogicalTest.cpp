// The trigger tester.
#include "drama/interpreter/DramaLogicalTest.h"

#include <string>

#include "battle/rules/BattleUnits.h"
#include "drama/interpreter/BattleMap.h"
#include "drama/interpreter/DramaLogicalTestUnit.h"
#include "engine/Engine.h"
#include "engine/Log.h"

// Builds one child object per trigger and scans them in list order, running the drama of each
// trigger that passes. A started drama stops the scan with nowIndex still on its trigger; Update
// polls that drama and resumes one position later. When the list is exhausted, the scan clears the
// map's testing flag and lets the battle close the acting unit or the turn. SetData must come
// before a scan, since positions refer to its list.
void DramaLogicalTest::SetData(const SDramaData& sDramaData) {
  testUnits.clear();
  currenTestUnit = nullptr;
  for (const TriggerData& trigger : sDramaData.trigger) {
    std::string name = "DramaLogicalTestUnit-" + std::to_string(trigger.index) + trigger.information;
    engine::GameObject* object = engine::CreateGameObject(name, &gameObject()->transform());
    auto* unit = object->AddComponent<DramaLogicalTestUnit>();
    unit->Init(trigger.dramas, trigger.condition);
    testUnits.push_back(unit);
  }
}

bool DramaLogicalTest::BeginTestCondition(TestType testType, int checkIndex) {
  nowIndex = checkIndex;
  return TestCondition(testType);
}

bool DramaLogicalTest::TestCondition(TestType testType) {
  nowTestType = testType;
  while (nowIndex < static_cast<int>(testUnits.size())) {
    DramaLogicalTestUnit* unit = testUnits[nowIndex].Get();
    if (unit && DramaLogicalTestUnit::IsPassTestWithConditions(nowTestType, unit->conditionDatasArray)) {
      engine::Log::Info("TestCondition ================ " + std::to_string(nowIndex));
      currenTestUnit = unit;
      unit->ExcuteDrama();
      return true;
    }
    ++nowIndex;
  }
  // Without a battle map there is no queue or turn to hand back.
  DramaBattleMap* map = DramaBattleMap::Current();
  if (!map) return false;
  kActionQueueState queueState = map->AqState();
  map->SetLogicalTesting(false);
  if (queueState == kAQStateWaitLastProc) {
    // An exit waited for this scan: its closing step is rebuilt and its scans resume here, at the end.
    map->RestartBattleLast(nowIndex);
    return false;
  }
  if (map->UnitATK()) {
    map->EndActingUnit();
    map->CheckTurnOver();
  }
  if (!map->HasFriendUnits() && map->PlayerTurn() == OwnerFriend) map->TurnOver();
  return false;
}

// currenTestUnit is cleared before the scan resumes, because TestCondition may set it to the next
// trigger. If trigger 2 has just ended, the scan goes on at 3 with the same test type.
void DramaLogicalTest::Update() {
  DramaLogicalTestUnit* unit = currenTestUnit.Get();
  if (!unit || unit->CurrentDMCState() != kDMCStateEnd) return;
  currenTestUnit = nullptr;
  ++nowIndex;
  TestCondition(nowTestType);
}
