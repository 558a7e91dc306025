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

  void operator()(const char* key, int& field) const { field = engine::ToInt(Member(key)); }
  void operator()(const char* key, float& field) const { field = engine::ToFloat(Member(key)); }
  void operator()(const char* key, std::string& field) const { field = engine::ToText(Member(key)); }
  void operator()(const char* key, std::vector<int>& field) const;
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
  // The member named `key`, or null (as engine::Member gives it).
  const engine::Json& Member(const char* key) const;

  const engine::Json& row_;
  // Where the next search starts: just after the member found last. Rows list their keys in the
  // record's field order, so each field is found at the first try and a row maps in one pass.
  mutable size_t next_ = 0;
};

// Nested int lists of a JSON value ("WeatherData", "learnMagicLevel").
std::vector<std::vector<int>> ToIntRows(const engine::Json& value);
