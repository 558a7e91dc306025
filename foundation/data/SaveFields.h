// Save records list their keys once, in a static VisitSaveFields(self, v), in the order the file
// holds them. SaveWriter writes a record by that list; SaveReader reads it back and notes every key
// the game always writes that is missing or holds another kind of value, so that a damaged save is
// refused instead of reading as zeros.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Json.h"

// How a key stands in files written before it existed.
enum class SaveKey {
  AddedLater,  // older saves lack it: a missing key leaves the field as it is
};

// Counts a record's keys, so the writer can make room for them at once.
struct SaveKeyCounter {
  size_t keys = 0;
  template <class... Args>
  void operator()(const char*, Args&&...) {
    ++keys;
  }
};

class SaveWriter {
 public:
  template <class R>
  static engine::Json Write(const R& record) {
    SaveWriter writer;
    writer.Reserve(record);
    R::VisitSaveFields(record, writer);
    return std::move(writer.json_);
  }
  // Appends the record's keys to an object that holds others already.
  template <class R>
  static void WriteInto(engine::Json& object, const R& record) {
    SaveWriter writer;
    writer.json_ = std::move(object);
    writer.Reserve(record);
    R::VisitSaveFields(record, writer);
    object = std::move(writer.json_);
  }

  void operator()(const char* key, int value) { Put(key, value); }
  void operator()(const char* key, int value, SaveKey) { Put(key, value); }
  void operator()(const char* key, bool value) { Put(key, value); }
  void operator()(const char* key, const std::string& value) { Put(key, value); }
  // A record its owner writes (the inventory, the battle map's state).
  void operator()(const char* key, const engine::Json& value) { Put(key, value); }
  void operator()(const char* key, const std::optional<engine::Json>& value) {
    if (value) Put(key, *value);
  }
  template <size_t N>
  void operator()(const char* key, const bool (&flags)[N]) {
    engine::Json list = engine::Json::array();
    list.get_ref<engine::Json::array_t&>().reserve(N);
    for (bool flag : flags) list.push_back(flag);
    Put(key, std::move(list));
  }
  template <class R>
  auto operator()(const char* key, const R& record) -> decltype(R::VisitSaveFields(record, *this), void()) {
    Put(key, Write(record));
  }
  // A value that is no plain field (see SaveAdapters.h): it writes itself, or nothing.
  template <class A>
  auto operator()(const char* key, const A& adapter) -> decltype(std::optional<engine::Json>(adapter.Write()), void()) {
    if (std::optional<engine::Json> value = adapter.Write()) Put(key, std::move(*value));
  }

 private:
  template <class R>
  void Reserve(const R& record) {
    SaveKeyCounter counter;
    R::VisitSaveFields(record, counter);
    auto& members = json_.get_ref<engine::Json::object_t&>();
    members.reserve(members.size() + counter.keys);
  }
  // A record's list names each key once, so a key is appended without looking for an earlier one.
  void Put(const char* key, engine::Json value) {
    json_.get_ref<engine::Json::object_t&>().emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                                                          std::forward_as_tuple(std::move(value)));
  }

  engine::Json json_ = engine::Json::object();
};

// Writes a record straight to compact JSON text, the same bytes as engine::Dump(SaveWriter::Write(
// record)), without building and freeing a document: a save holds thousands of values, and building
// them costs more than writing the file. Keys are the records' own literals and need no escaping.
class SaveTextWriter {
 public:
  explicit SaveTextWriter(std::string& out) : out_(out) {}

  template <class R>
  static void Append(std::string& out, const R& record) {
    out += '{';
    SaveTextWriter writer(out);
    R::VisitSaveFields(record, writer);
    out += '}';
  }

  void operator()(const char* key, int value) {
    Key(key);
    out_ += std::to_string(value);
  }
  void operator()(const char* key, int value, SaveKey) { (*this)(key, value); }
  void operator()(const char* key, bool value) {
    Key(key);
    out_ += value ? "true" : "false";
  }
  void operator()(const char* key, const std::string& value) {
    Key(key);
    out_ += engine::Dump(engine::Json(value));  // the dumper's own escaping and UTF-8 repair
  }
  void operator()(const char* key, const engine::Json& value) {
    Key(key);
    out_ += engine::Dump(value);
  }
  void operator()(const char* key, const std::optional<engine::Json>& value) {
    if (value) (*this)(key, *value);
  }
  template <size_t N>
  void operator()(const char* key, const bool (&flags)[N]) {
    Key(key);
    out_ += '[';
    for (size_t i = 0; i < N; ++i) {
      if (i > 0) out_ += ',';
      out_ += flags[i] ? "true" : "false";
    }
    out_ += ']';
  }
  template <class R>
  auto operator()(const char* key, const R& record) -> decltype(R::VisitSaveFields(record, *this), void()) {
    Key(key);
    Append(out_, record);
  }
  // An adapter that can write its text (WriteText appends it, false when it writes nothing), or
  // else the document it writes.
  template <class A>
  auto operator()(const char* key, const A& adapter) -> decltype(std::optional<engine::Json>(adapter.Write()), void()) {
    if constexpr (requires(std::string & out) { adapter.WriteText(out); }) {
      const size_t mark = out_.size();
      const bool wasFirst = first_;
      Key(key);
      if (!adapter.WriteText(out_)) {
        out_.resize(mark);
        first_ = wasFirst;
      }
    } else if (std::optional<engine::Json> value = adapter.Write()) {
      (*this)(key, *value);
    }
  }

 private:
  void Key(const char* key) {
    if (!first_) out_ += ',';
    first_ = false;
    out_ += '"';
    out_ += key;
    out_ += "\":";
  }

  std::string& out_;
  bool first_ = true;
};

class SaveReader {
 public:
  // `where` names the record in the fault texts ("Units[2]").
  explicit SaveReader(const engine::Json& object, std::string where = {}) : object_(object), where_(std::move(where)) {}

  // Reads every field present; false when the object is none or a key it needs is wrong (in this
  // or an earlier Read on the same reader).
  template <class R>
  bool Read(R&& record) {
    if (!object_.is_object())
      Note("", "is not an object");
    else
      std::remove_cvref_t<R>::VisitSaveFields(record, *this);
    return faults_.empty();
  }

  // What was wrong, one text per fault, each naming the record and key.
  const std::vector<std::string>& Faults() const { return faults_; }
  std::string FirstFault() const { return faults_.empty() ? std::string() : faults_.front(); }
  // A fault of `key` in this record ("" for the record itself).
  void Note(const std::string& key, const std::string& what);
  // A fault text that names its record already, and the faults of a nested reader.
  void Add(std::string fault) { faults_.push_back(std::move(fault)); }
  void Merge(const SaveReader& nested) { faults_.insert(faults_.end(), nested.faults_.begin(), nested.faults_.end()); }
  // The path of a record nested under `key` ("Units[2].Hero").
  std::string Where(const std::string& key) const { return where_.empty() ? key : where_ + "." + key; }

  void operator()(const char* key, int& field);
  void operator()(const char* key, int& field, SaveKey presence);
  void operator()(const char* key, bool& field);
  void operator()(const char* key, std::string& field);
  // Present; its owner checks the rest.
  void operator()(const char* key, engine::Json& field);
  void operator()(const char* key, std::optional<engine::Json>& field);
  template <size_t N>
  void operator()(const char* key, bool (&flags)[N]) {
    const engine::Json* list = Take(key, &engine::Json::is_array, "a list");
    if (!list) return;
    for (size_t i = 0; i < list->size() && i < N; ++i) flags[i] = engine::ToBool((*list)[i]);
  }
  template <class R>
  auto operator()(const char* key, R& record) -> decltype(R::VisitSaveFields(record, *this), void()) {
    const engine::Json* value = Take(key, &engine::Json::is_object, "an object");
    if (!value) return;
    SaveReader nested(*value, Where(key));
    nested.Read(record);
    Merge(nested);
  }
  template <class A>
  auto operator()(const char* key, A&& adapter)
      -> decltype(adapter.Read(std::declval<const engine::Json&>(), std::declval<SaveReader&>(), ""), void()) {
    adapter.Read(engine::Member(object_, key), *this, key);
  }

  // The value under `key` when it is present and of the kind `is` tests; else nothing, noted.
  const engine::Json* Take(const char* key, bool (engine::Json::*is)() const noexcept, const char* kind);

 private:
  const engine::Json& object_;
  std::string where_;
  std::vector<std::string> faults_;
};
