// Row mapping for the nested list fields; the flat ones are inline.
#include "foundation/data/RowMapper.h"

std::vector<std::vector<int>> ToIntRows(const engine::Json& value) {
  std::vector<std::vector<int>> rows;
  if (!value.is_array()) return rows;
  for (const auto& item : value) {
    std::vector<int> row;
    if (item.is_array())
      for (const auto& number : item) row.push_back(engine::ToInt(number));
    rows.push_back(std::move(row));
  }
  return rows;
}

void RowMapper::operator()(const char* key, std::vector<std::vector<int>>& field) const {
  field = ToIntRows(engine::Member(row_, key));
}
