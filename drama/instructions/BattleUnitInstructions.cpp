// Battle-script unit instructions: armies, sortie, showing, hiding, moving, reviving and changing units.
#include "drama/instructions/BattleUnitInstructions.h"

#include "battle/rules/BattleUnits.h"
#include "drama/interpreter/BattleMap.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "drama/script/InstructType.h"

// Until the family's steps exist, the unit set-ups (47 friends, 48 enemies) place their units at
// once, as the battle's own stand-in host does, so battles keep their armies.
bool LoadBattleUnitInstruct(DramaMessageControl& dmc, const DramasData& dramasData) {
  (void)dmc;
  int kind = dramasData.instructType;
  if (kind != kInstructTypeSetFriendBattle && kind != kInstructTypeSetEnemyBattle) return false;
  if (DramaBattleMap* map = DramaBattleMap::Current())
    map->LoadAIUnitsWithUnitsDic(dramasData.unitDatas, kind == kInstructTypeSetFriendBattle ? OwnerFriend : OwnerEnemy);
  return true;
}
