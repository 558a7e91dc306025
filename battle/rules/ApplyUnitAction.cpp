// Applies a battle record to a general's roster record.
#include "battle/rules/ApplyUnitAction.h"

#include "foundation/data/InfoComponent.h"

AppliedAction ApplyUnitAction(const UnitAction&, InfoComponent&, int) { return {}; }
