// Record dispatch to the instruction families.
#include "drama/instructions/InstructionDispatch.h"

#include "battle/rules/BattleUnits.h"
#include "drama/interpreter/BattleMap.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "drama/script/InstructType.h"

bool DramaMessageControl::LoadInstructWithDictionary(const DramasData& dramasData) {
  loadRInstructWithDictionary(*this, dramasData);
  loadSInstructWithDictionary(*this, dramasData);
  loadUnivisalDramaWithObject(*this, dramasData);
  return true;
}

void loadRInstructWithDictionary(DramaMessageControl& dmc, const DramasData& dramasData) {}

// Until the battle-script family arrives, the unit set-ups (47 friends, 48 enemies) place their
// units at once, as the battle's own stand-in host does, so battles keep their armies.
void loadSInstructWithDictionary(DramaMessageControl& dmc, const DramasData& dramasData) {
  int kind = dramasData.instructType;
  if (kind != kInstructTypeSetFriendBattle && kind != kInstructTypeSetEnemyBattle) return;
  if (DramaBattleMap* map = DramaBattleMap::Current())
    map->LoadAIUnitsWithUnitsDic(dramasData.unitDatas, kind == kInstructTypeSetFriendBattle ? OwnerFriend : OwnerEnemy);
}

void loadUnivisalDramaWithObject(DramaMessageControl& dmc, const DramasData& dramasData) {}
