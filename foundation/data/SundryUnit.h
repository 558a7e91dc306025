// A stack of one consumable item.
#pragma once
#include <memory>

#include "foundation/data/EquipmentData.h"
#include "foundation/data/StatRules.h"

class SundryUnit {
 public:
  SundryUnit(const EquipmentData* sundryData, int sum) : sundry(sundryData), sum(sum) {}

  // A loaded count may stand at the int limits: the count stops there instead of wrapping.
  void AddBy(int num) { sum = StatRules::Saturate(static_cast<long long>(sum) + num); }
  void SubBy(int num) { sum = StatRules::Saturate(static_cast<long long>(sum) - num); }

  const EquipmentData* sundry;  // row of the consumable table
  int sum;
};

using SundryUnitPtr = std::shared_ptr<SundryUnit>;
