// A stack of one consumable item.
#pragma once
#include <memory>

#include "foundation/data/EquipmentData.h"

class SundryUnit {
 public:
  SundryUnit(const EquipmentData* sundryData, int sum) : sundry(sundryData), sum(sum) {}

  void AddBy(int num) { sum += num; }
  void SubBy(int num) { sum -= num; }

  const EquipmentData* sundry;  // row of the consumable table
  int sum;
};

using SundryUnitPtr = std::shared_ptr<SundryUnit>;
