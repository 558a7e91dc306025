// Weapon-kind tests of an item record.
#include "foundation/data/EquipmentData.h"

#include "foundation/data/CodeTables.h"

bool EquipmentData::IsFan() const { return type == WTFan || type == WTSPFan; }

bool EquipmentData::IsDSword() const { return type == WTDSword || type == WTSPDSword; }
