// What a general's record needs of its unit on the battle map. The battle's unit implements it;
// a record outside a battle has no unit and every rule still works without one.
#pragma once
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "foundation/data/TableRecords.h"

class RecordUnit {
 public:
  virtual ~RecordUnit() = default;
  // Redraws the unit's HP bar, with its animation or at once.
  virtual void SetHp(bool animated) = 0;
  // Learns what troop class `teamNum` teaches up to `level`; returns the newly learned strategies.
  virtual std::vector<const MagicData*> LearnNewMagicWithLv(int teamNum, int level) = 0;
  // Forgets every strategy (before a class change teaches the new list).
  virtual void ClearMagics() = 0;
  // Lets the unit act again this turn.
  virtual void TurnBegin() = 0;
};

// The record's non-owning link to its unit: reads null once the unit's object is destroyed, so a
// record never reaches a freed unit.
class UnitLink {
 public:
  // `life` is the unit object's life token; none means the caller clears the link itself.
  void Set(RecordUnit* unit, std::shared_ptr<engine::Life> life = nullptr) {
    unit_ = unit;
    life_ = std::move(life);
  }
  void Reset() { Set(nullptr); }
  RecordUnit* Get() const { return unit_ && (!life_ || life_->alive) ? unit_ : nullptr; }
  RecordUnit* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  RecordUnit* unit_ = nullptr;
  std::shared_ptr<engine::Life> life_;
};
