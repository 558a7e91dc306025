// The save reader's plain fields: each must be present with the kind the game writes.
#include "foundation/data/SaveFields.h"

// In record "Units[2]", key "Hero" with "is missing" gives: Units[2]: "Hero" is missing. An empty
// key drops the quotes and the colon, as in: Units[2] is not an object.
void SaveReader::Note(const std::string& key, const std::string& what) {
  std::string text = key.empty() ? what : "\"" + key + "\" " + what;
  faults_.push_back(where_.empty() ? text : where_ + (key.empty() ? " " : ": ") + text);
}

// An explicit null counts as missing, just like an absent key. On nullptr the callers skip their
// assignment, so the field keeps its earlier value.
const engine::Json* SaveReader::Take(const char* key, bool (engine::Json::*is)() const noexcept, const char* kind) {
  const engine::Json& value = engine::Member(object_, key);
  if (value.is_null()) {
    Note(key, "is missing");
    return nullptr;
  }
  if (!(value.*is)()) {
    Note(key, std::string("is not ") + kind);
    return nullptr;
  }
  return &value;
}

void SaveReader::operator()(const char* key, int& field) {
  if (const engine::Json* value = Take(key, &engine::Json::is_number, "a number")) field = engine::ToInt(*value);
}

void SaveReader::operator()(const char* key, int& field, SaveKey) {
  // Absence alone is excused: a value of another kind goes on to the plain int overload and is
  // noted there.
  if (engine::Member(object_, key).is_null()) return;
  (*this)(key, field);
}

void SaveReader::operator()(const char* key, bool& field) {
  if (const engine::Json* value = Take(key, &engine::Json::is_boolean, "true or false")) field = value->get<bool>();
}

void SaveReader::operator()(const char* key, std::string& field) {
  if (const engine::Json* value = Take(key, &engine::Json::is_string, "a text")) field = value->get<std::string>();
}

// Any kind except null is accepted here.
void SaveReader::operator()(const char* key, engine::Json& field) {
  const engine::Json& value = engine::Member(object_, key);
  if (value.is_null())
    Note(key, "is missing");
  else
    field = value;
}

void SaveReader::operator()(const char* key, std::optional<engine::Json>& field) {
  const engine::Json& value = engine::Member(object_, key);
  // Null or absent notes no fault and does not clear the field, so a value set beforehand
  // survives.
  if (!value.is_null()) field = value;
}
