// Row mapping: the member search and the list fields.
#include "foundation/data/RowMapper.h"

#include <cstring>

// An entry that is no list still takes its place as an empty row, so later rows keep their
// positions. A value that is no list gives no rows at all.
std::vector<std::vector<int>> ToIntRows(const engine::Json& value) {
  std::vector<std::vector<int>> rows;
  if (!value.is_array()) return rows;
  rows.reserve(value.size());
  for (const auto& item : value) {
    std::vector<int> row;
    if (item.is_array()) {
      row.reserve(item.size());
      for (const auto& number : item) row.push_back(engine::ToInt(number));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// An object's keys are unique, so wherever the search starts it finds the same member.
const engine::Json& RowMapper::Member(const char* key) const {
  // Static, because callers receive a reference that must outlive this call.
  static const engine::Json missing;
  if (!row_.is_object()) return missing;
  const auto& members = row_.get_ref<const engine::Json::object_t&>();
  const size_t count = members.size();
  const size_t length = std::strlen(key);
  for (size_t step = 0; step < count; ++step) {
    // Wraps round without a division: with 5 members and a start at 3, step 3 gives 6 - 5 = 1.
    // This relies on next_ staying below the count.
    size_t at = next_ + step < count ? next_ + step : next_ + step - count;
    const auto& [name, value] = *(members.begin() + static_cast<std::ptrdiff_t>(at));
    if (name.size() == length && std::memcmp(name.data(), key, length) == 0) {
      // After the last member the next search begins at 0. A miss leaves the starting point
      // unchanged.
      next_ = at + 1 < count ? at + 1 : 0;
      return value;
    }
  }
  return missing;
}

void RowMapper::operator()(const char* key, std::vector<int>& field) const {
  const engine::Json& value = Member(key);
  // Cleared before the check, so a missing list cannot leave old numbers behind.
  field.clear();
  if (!value.is_array()) return;
  field.reserve(value.size());
  for (const auto& item : value) field.push_back(engine::ToInt(item));
}

void RowMapper::operator()(const char* key, std::vector<std::vector<int>>& field) const {
  field = ToIntRows(Member(key));
}
