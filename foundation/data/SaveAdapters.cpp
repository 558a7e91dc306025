// Reading owned items and consumable stacks back from a save, checked against the tables.
#include "foundation/data/SaveAdapters.h"

#include <charconv>

#include "foundation/data/DataCache.h"

// A null result always comes with an entry in `reader` saying why; the caller decides what becomes
// of the save.
EquipmentUnitPtr ReadEquipment(const engine::Json& json, SaveReader& reader, const std::string& where,
                               const char* type) {
  EquipmentRecord record;
  // Faults are collected under this item's own `where` and handed over only if reading fails.
  SaveReader nested(json, where);
  if (!nested.Read(record)) {
    reader.Merge(nested);
    return nullptr;
  }
  // The next save would write it under this list's type, turning it into another item.
  if (record.type != type) {
    reader.Add(where + " holds a \"" + record.type + "\" record where \"" + type + "\" belongs");
    return nullptr;
  }
  auto unit = std::make_shared<EquipmentUnit>(record);
  // The record may be well formed and still carry a number the tables do not know; the unit then
  // has no row.
  if (!unit->equipment) {
    reader.Add(where + " names no " + std::string(type) + " " + std::to_string(record.numEquipment));
    return nullptr;
  }
  return unit;
}

// A faulty entry is reported and skipped while the rest are still read. Stacks are appended to
// whatever the list already holds.
void ReadSundries(const engine::Json& value, SaveReader& reader, const char* key, std::vector<SundryUnitPtr>& stacks) {
  if (!value.is_object()) {
    reader.Note(key, value.is_null() ? "is missing" : "is not an object");
    return;
  }
  for (auto& [name, count] : value.items()) {
    int num = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), num);
    // The whole key must be a number: "12" passes, while "12a" and an empty key do not. Without
    // the end check "12a" would be read as 12.
    bool decimal = error == std::errc() && end == name.data() + name.size() && !name.empty();
    const EquipmentData* row = decimal ? DataCache::GetInstance().SundryWithNum(num) : nullptr;
    if (!row) {
      reader.Add(reader.Where(key) + " names no consumable " + name);
    } else if (!count.is_number()) {
      reader.Add(reader.Where(key) + "." + name + " is not a number");
    } else {
      stacks.push_back(std::make_shared<SundryUnit>(row, engine::ToInt(count)));
    }
  }
}
