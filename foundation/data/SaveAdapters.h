// Save fields that are no plain value: an equipment slot, an inventory list of owned items and the
// consumable stacks. Each writes itself and reads itself back through the save visitors.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/data/SaveFields.h"
#include "foundation/data/SundryUnit.h"

// An owned item from its record, or null with a fault noted: a key missing, a type other than the
// list's or slot's, or a number the table lacks.
EquipmentUnitPtr ReadEquipment(const engine::Json& record, SaveReader& reader, const std::string& where,
                               const char* type);
void ReadSundries(const engine::Json& value, SaveReader& reader, const char* key, std::vector<SundryUnitPtr>& stacks);

// A worn item of one table, written only while the slot holds one.
template <class Slot>
struct EquipmentSlot {
  Slot& slot;
  const char* type;

  std::optional<engine::Json> Write() const {
    if (!slot) return std::nullopt;
    return SaveWriter::Write(slot->Record(type));
  }
  bool WriteText(std::string& out) const {
    if (!slot) return false;
    SaveTextWriter::Append(out, slot->Record(type));
    return true;
  }
  void Read(const engine::Json& value, SaveReader& reader, const char* key) {
    slot = value.is_null() ? nullptr : ReadEquipment(value, reader, reader.Where(key), type);
  }
};
template <class Slot>
EquipmentSlot(Slot&, const char*) -> EquipmentSlot<Slot>;

// Owned items of one table, keyed by the table's type and the list index ("Weapon0", "Weapon1").
template <class List>
struct EquipmentList {
  List& units;
  const char* type;

  std::optional<engine::Json> Write() const {
    engine::Json list = engine::Json::object();
    for (size_t i = 0; i < units.size(); ++i)
      list[type + std::to_string(i)] = SaveWriter::Write(units[i]->Record(type));
    return list;
  }
  bool WriteText(std::string& out) const {
    out += '{';
    for (size_t i = 0; i < units.size(); ++i) {
      if (i > 0) out += ',';
      out += '"';
      out += type + std::to_string(i);
      out += "\":";
      SaveTextWriter::Append(out, units[i]->Record(type));
    }
    out += '}';
    return true;
  }
  void Read(const engine::Json& value, SaveReader& reader, const char* key) {
    if (!value.is_object()) {
      reader.Note(key, value.is_null() ? "is missing" : "is not an object");
      return;
    }
    // Member keys are not interpreted; the records keep their document order.
    for (auto& [name, record] : value.items())
      if (EquipmentUnitPtr unit = ReadEquipment(record, reader, reader.Where(key) + "." + name, type))
        units.push_back(std::move(unit));
  }
};
template <class List>
EquipmentList(List&, const char*) -> EquipmentList<List>;

// Consumable stacks: the consumable's number as decimal text to the count.
template <class List>
struct SundryStacks {
  List& stacks;

  std::optional<engine::Json> Write() const {
    engine::Json counts = engine::Json::object();
    for (const auto& su : stacks) counts[std::to_string(su->sundry->num)] = su->sum;
    return counts;
  }
  void Read(const engine::Json& value, SaveReader& reader, const char* key) {
    ReadSundries(value, reader, key, stacks);
  }
};
template <class List>
SundryStacks(List&) -> SundryStacks<List>;
