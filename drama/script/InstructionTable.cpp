// The instruction table's rows.
#include "drama/script/InstructionTable.h"

#include "drama/script/InstructType.h"

// Keeps the instruction rows in a function-local static, built on the first call and shared by
// later ones. FindInstruction searches those rows and returns a pointer into them, so callers may
// hold the pointer without owning it while the program runs. The table is const and does not
// change once built.
const std::vector<InstructionInfo>& InstructionTable() {
  static const std::vector<InstructionInfo> table = {
      {kInstructTypeWait, "kInstructTypeWait", InstructFamily::Universal, {{"Seconds", JsonKind::Number, false}}},
      {kInstructTypeDialog,
       "kInstructTypeDialog",
       InstructFamily::Universal,
       {{"UnitID", JsonKind::Number, true}, {"Message", JsonKind::Number, true}}},
      {kInstructTypeSynchronization,
       "kInstructTypeSynchronization",
       InstructFamily::Universal,
       {{"Nums", JsonKind::Number, true}}},
      {kInstructTypeDramaBegin, "kInstructTypeDramaBegin", InstructFamily::Universal, {}},
      {kInstructTypeDramaOver, "kInstructTypeDramaOver", InstructFamily::Universal, {}},
      {kInstructTypeSetGlobalVar, "kInstructTypeSetGlobalVar", InstructFamily::None, {}},
      {kInstructTypeSetFriendBattle,
       "kInstructTypeSetFriendBattle",
       InstructFamily::Battle,
       {{"UnitDataDic", JsonKind::Object, true}}},
      {kInstructTypeSetEnemyBattle,
       "kInstructTypeSetEnemyBattle",
       InstructFamily::Battle,
       {{"UnitDataDic", JsonKind::Object, true}}},
  };
  return table;
}

// Scans from the top and returns the first match, so a second row with the same code would never
// be found.
const InstructionInfo* FindInstruction(int code) {
  for (const InstructionInfo& row : InstructionTable())
    if (row.code == code) return &row;
  return nullptr;
}
