// A read-only data table: rows in file order plus an index by `num`. Several rules search "in
// table order", so the order is kept; lookups by number stay constant-time.
#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

template <class Row>
class NumberedTable {
 public:
  void Clear() {
    rows_.clear();
    index_.clear();
  }
  void Reserve(size_t count) {
    rows_.reserve(count);
    index_.reserve(count);
  }
  // False (and nothing added) when the number is already taken: the first row keeps it.
  bool Add(Row row) {
    if (index_.count(row.num)) return false;
    index_.emplace(row.num, rows_.size());
    rows_.push_back(std::move(row));
    return true;
  }
  // The row with that number, or null. Valid until the table is reloaded.
  const Row* Find(int num) const {
    auto found = index_.find(num);
    return found == index_.end() ? nullptr : &rows_[found->second];
  }
  bool Contains(int num) const { return index_.count(num) != 0; }

  size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  const std::vector<Row>& rows() const { return rows_; }
  typename std::vector<Row>::const_iterator begin() const { return rows_.begin(); }
  typename std::vector<Row>::const_iterator end() const { return rows_.end(); }

 private:
  std::vector<Row> rows_;
  std::unordered_map<int, size_t> index_;
};
