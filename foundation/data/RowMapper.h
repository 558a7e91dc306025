// Maps one table row (a JSON object) onto a record by field name. Numbers read into int fields
// truncate toward zero and saturate; a missing number reads 0, a missing list empty. Row keys that
// name no field are ignored.
#pragma once
#include <string>
#include <vector>

#include "engine/Json.h"

class RowMapper {
 public:
  explicit RowMapper(const engine::Json& row) : row_(row) {}

  void operator()(const char* key, int& field) const { field = engine::ReadInt(row_, key); }
  void operator()(const char* key, float& field) const { field = engine::ReadFloat(row_, key); }
  void operator()(const char* key, std::string& field) const { field = engine::ReadText(row_, key); }
  void operator()(const char* key, std::vector<int>& field) const { field = engine::ReadIntList(row_, key); }
  // Rows of numbers; an entry that is not a list reads as an empty row.
  void operator()(const char* key, std::vector<std::vector<int>>& field) const;

  // A record of type T from `row`; every record type lists its fields in VisitFields.
  template <class T>
  static T Map(const engine::Json& row) {
    T record;
    RowMapper mapper(row);
    record.VisitFields(mapper);
    return record;
  }

 private:
  const engine::Json& row_;
};

// Nested int lists of a JSON value ("WeatherData", "learnMagicLevel").
std::vector<std::vector<int>> ToIntRows(const engine::Json& value);
