// The drama script record loaders: one reader driven by each record's field list, with the few
// rules the field types cannot say (required keys, the instruction's "Value" flag, dictionaries).
#include "drama/script/DramaRecordLoaders.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace {

using engine::Json;

// Where a value stands in the script ("Trigger[2].Dramas[4]"); written out only for a fault.
struct KeyPath {
  // Borrowed from the caller's stack, as key borrows its characters, so a path is good only during
  // the read that made it.
  const KeyPath* parent = nullptr;
  std::string_view key;  // empty for a list element
  // 0 or more for a list element; -1 for a key and for the root.
  int index = -1;

  KeyPath Key(std::string_view name) const { return {this, name, -1}; }
  KeyPath Index(int i) const { return {this, {}, i}; }

  // Recurses up to the root, which yields an empty text, then adds one step per level on the way
  // back: "Trigger", "Trigger[2]", "Trigger[2].Dramas". A top-level key gets no leading dot.
  std::string Text() const {
    std::string text = parent ? parent->Text() : "";
    if (index >= 0) return text + "[" + std::to_string(index) + "]";
    if (key.empty()) return text;
    return text.empty() ? std::string(key) : text + "." + std::string(key);
  }
};

// The record kinds that IsRequired refuses without a "Dramas" key.
template <class R>
constexpr bool kDramaList = std::is_same_v<R, TriggerData> || std::is_same_v<R, StoryData> ||
                            std::is_same_v<R, LastSettingData> || std::is_same_v<R, CouncilData>;

// Keys a record cannot do without; the script is refused when one is missing.
template <class R>
bool IsRequired(std::string_view key) {
  if constexpr (std::is_same_v<R, SDramaData>) return key == "LastSetting";
  if constexpr (kDramaList<R>) return key == "Dramas";
  return false;
}

// Slots in the value table of Reader::Object, one per field. FieldIndex aborts for a record with
// more fields, so raise this before a record outgrows it.
constexpr size_t kMostFields = 96;

// The position of each key in the record's field list, built once per record kind.
template <class R>
const std::unordered_map<std::string_view, int>& FieldIndex() {
  // A probe record's VisitFields supplies the names, numbered in visiting order. The map holds
  // views, so those names must live as long as the program. A name listed twice keeps its first
  // number while count still advances, which leaves the later fields aligned.
  static const std::unordered_map<std::string_view, int> index = [] {
    std::unordered_map<std::string_view, int> keys;
    R probe;
    int count = 0;
    auto collect = [&](const char* key, auto&) { keys.emplace(key, count++); };
    probe.VisitFields(collect);
    if (count > static_cast<int>(kMostFields)) std::abort();  // a record grew past the reader's table
    return keys;
  }();
  return index;
}

// Fills records by recursion: Object hands each member to the Field overload for its type, and
// Field returns to Object, List or Dictionary for nested data. The first fault writes its path and
// reason, and false then travels up through every level. The target may be half filled by then, so
// the Read helpers below throw it away.
class Reader {
 public:
  explicit Reader(std::string* error) : error_(error) {}

  // Returns false so that a caller can report and leave in one statement. With a null error_ no
  // path text is built.
  bool Fail(const KeyPath& at, const std::string& reason) {
    if (error_) {
      std::string where = at.Text();
      *error_ = where.empty() ? reason : where + ": " + reason;
    }
    return false;
  }

  // One record from a JSON object, key by key of its field list; absent keys keep their defaults.
  template <class R>
  bool Object(const Json& value, R& record, const KeyPath& at) {
    if (!value.is_object()) return Fail(at, "is not an object");
    const auto& index = FieldIndex<R>();
    std::array<const Json*, kMostFields> values{};
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (it.value().is_null()) continue;  // null reads as absent
      auto found = index.find(it.key());
      // A key the record does not list is passed over without a fault.
      if (found != index.end()) values[static_cast<size_t>(found->second)] = &it.value();
    }
    size_t field = 0;
    bool ok = true;
    auto read = [&](const char* key, auto& member) {
      // Advances before any return, so the slot stays in step with the field being visited.
      const Json* present = values[field++];
      // After a fault the remaining visits do nothing, which keeps the first reason from being
      // overwritten.
      if (!ok) return;
      if (!present) {
        if (IsRequired<R>(key)) ok = Fail(at.Key(key), "is missing");
        return;
      }
      // Only an instruction's "Value" takes a flag as a number.
      const bool flagAsNumber = std::is_same_v<R, DramasData> && std::string_view(key) == "Value";
      ok = Field(*present, member, at.Key(key), flagAsNumber);
    };
    // Has to visit the fields in the same order as the probe in FieldIndex, or values would land
    // in the wrong members.
    record.VisitFields(read);
    return ok;
  }

  // A list of records from a JSON array, in array order.
  template <class R>
  bool List(const Json& value, std::vector<R>& list, const KeyPath& at) {
    if (!value.is_array()) return Fail(at, "is not an array");
    list.clear();
    list.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
      const KeyPath element = at.Index(static_cast<int>(i));
      R record;
      // These records have a reader of their own, which knows nothing of the path; Fail puts the
      // element's place in front of its reason.
      if constexpr (std::is_same_v<R, PreSettingData>) {
        std::string why;
        auto setting = ReadPreSettingData(value[i], &why);
        if (!setting) return Fail(element, why);
        record = std::move(*setting);
      } else {
        if (!Object(value[i], record, element)) return false;
      }
      // The position in the array, from 0, set after the read so that it wins over anything read
      // into the field.
      if constexpr (std::is_same_v<R, TriggerData>) record.index = static_cast<int>(i);
      list.push_back(std::move(record));
    }
    return true;
  }

  // A dictionary object: one entry per key, in file order.
  template <class R>
  bool Dictionary(const Json& value, std::vector<R>& list, const KeyPath& at) {
    if (!value.is_object()) return Fail(at, "is not an object");
    list.clear();
    list.reserve(value.size());
    for (auto it = value.begin(); it != value.end(); ++it) {
      const KeyPath entry = at.Key(it.key());
      R record;
      // Units have their own reader too, and their key serves only the path of a fault.
      if constexpr (std::is_same_v<R, UnitData>) {
        std::string why;
        auto unit = ReadUnitData(it.value(), &why);
        if (!unit) return Fail(entry, why);
        record = std::move(*unit);
      } else {
        if (!Object(it.value(), record, entry)) return false;
        // The key is part of the entry's data: an entry under "12" gets unit "12", whatever its
        // own fields set.
        if constexpr (std::is_same_v<R, DataDicData>) record.unit = it.key();
        if constexpr (std::is_same_v<R, ItemDicData>) record.name = it.key();
      }
      list.push_back(std::move(record));
    }
    return true;
  }

 private:
  // A number truncates toward zero and saturates; any other kind reads 0.
  bool Field(const Json& value, int& field, const KeyPath&, bool flagAsNumber) {
    if (value.is_number() || (flagAsNumber && value.is_boolean()))
      field = engine::ToInt(value);
    else
      field = 0;
    // A scalar of the wrong kind is no fault: a quoted "5" reads as 0. Lists and nested records do
    // fail on the wrong kind.
    return true;
  }
  bool Field(const Json& value, bool& field, const KeyPath&, bool) {
    // The kind is tested first, so get runs on a boolean only; a 1 in the script reads as false.
    field = value.is_boolean() && value.get<bool>();
    return true;
  }
  bool Field(const Json& value, std::string& field, const KeyPath&, bool) {
    field = value.is_string() ? value.get<std::string>() : std::string();
    return true;
  }
  // Not a template, so C++ prefers it to the vector template below and number lists never reach
  // List.
  bool Field(const Json& value, std::vector<int>& field, const KeyPath& at, bool) {
    if (!value.is_array()) return Fail(at, "is not an array");
    field.clear();
    field.reserve(value.size());
    // A wrong element becomes 0 and is not dropped, so the others keep their positions: [3, "x",
    // 5] reads as 3, 0, 5.
    for (const Json& number : value) field.push_back(number.is_number() ? engine::ToInt(number) : 0);
    return true;
  }
  // "Data": kept as parsed; its instructions read their own keys.
  bool Field(const Json& value, Json& field, const KeyPath& at, bool) {
    if (!value.is_object()) return Fail(at, "is not an object");
    field = value;
    return true;
  }
  template <class R>
  bool Field(const Json& value, std::vector<R>& field, const KeyPath& at, bool) {
    // The element type decides the JSON shape: these three kinds are keyed objects, the rest
    // arrays. A new dictionary record has to be named here, or its object is refused as not an
    // array.
    if constexpr (std::is_same_v<R, DataDicData> || std::is_same_v<R, ItemDicData> || std::is_same_v<R, UnitData>)
      return Dictionary(value, field, at);
    else
      return List(value, field, at);
  }
  template <class R>
  bool Field(const Json& value, std::optional<R>& field, const KeyPath& at, bool) {
    // Read aside, so a fault leaves the member untouched. An absent key also leaves it as it was,
    // while a present object fills it even if all its fields keep their defaults.
    R read;
    if (!Object(value, read, at)) return false;
    field = std::move(read);
    return true;
  }
  // Takes the types no overload above matches, as nested records read in place; such a type needs
  // VisitFields to compile.
  template <class R>
  bool Field(const Json& value, R& field, const KeyPath& at, bool) {
    return Object(value, field, at);
  }

  // Borrowed from the caller; may be null.
  std::string* error_;
};

// The start of each path. Its text is empty, so a fault in the outermost value reports the reason
// alone.
const KeyPath kRoot;

// Returns none on a fault, so a partly read list never gets out.
template <class R>
std::optional<std::vector<R>> ReadList(const Json& array, std::string* error) {
  std::vector<R> list;
  if (!Reader(error).List(array, list, kRoot)) return std::nullopt;
  return list;
}

template <class R>
std::optional<R> ReadObject(const Json& object, std::string* error) {
  R record;
  if (!Reader(error).Object(object, record, kRoot)) return std::nullopt;
  return record;
}

template <class R>
std::optional<std::vector<R>> ReadDictionary(const Json& object, std::string* error) {
  std::vector<R> list;
  if (!Reader(error).Dictionary(object, list, kRoot)) return std::nullopt;
  return list;
}

}  // namespace

// Without "LastSetting" this gives none, and the reason reads "LastSetting: is missing".
std::optional<SDramaData> LoadSDramaRecord(const engine::Json& script, std::string* error) {
  return ReadObject<SDramaData>(script, error);
}
// No top-level key is required here, so an empty object gives a record of defaults.
std::optional<RDramaData> LoadRDramaRecord(const engine::Json& script, std::string* error) {
  return ReadObject<RDramaData>(script, error);
}

std::optional<std::vector<TriggerData>> LoadTrigger(const engine::Json& array, std::string* error) {
  return ReadList<TriggerData>(array, error);
}
std::optional<TriggerData> LoadTrigger(const engine::Json& object, int index, std::string* error) {
  auto trigger = ReadObject<TriggerData>(object, error);
  // A single object has no place in an array, so the caller supplies the index.
  if (trigger) trigger->index = index;
  return trigger;
}
std::optional<std::vector<StoryData>> LoadStoryData(const engine::Json& array, std::string* error) {
  return ReadList<StoryData>(array, error);
}
std::optional<StoryData> LoadStoryDataObject(const engine::Json& object, std::string* error) {
  return ReadObject<StoryData>(object, error);
}
std::optional<std::vector<CouncilData>> LoadCouncilData(const engine::Json& array, std::string* error) {
  return ReadList<CouncilData>(array, error);
}
std::optional<CouncilData> LoadCouncilDataObject(const engine::Json& object, std::string* error) {
  return ReadObject<CouncilData>(object, error);
}
std::optional<LastSettingData> LoadLastSettingData(const engine::Json& object, std::string* error) {
  return ReadObject<LastSettingData>(object, error);
}
std::optional<std::vector<DramasData>> LoadDramasData(const engine::Json& array, std::string* error) {
  return ReadList<DramasData>(array, error);
}
std::optional<DramasData> LoadDramasDataObject(const engine::Json& object, std::string* error) {
  return ReadObject<DramasData>(object, error);
}
std::optional<std::vector<ConditionData>> LoadConditionData(const engine::Json& array, std::string* error) {
  return ReadList<ConditionData>(array, error);
}
std::optional<ConditionData> LoadConditionDataObject(const engine::Json& object, std::string* error) {
  return ReadObject<ConditionData>(object, error);
}
std::optional<UnitDicData> LoadUnitDicData(const engine::Json& object, std::string* error) {
  return ReadObject<UnitDicData>(object, error);
}
std::optional<TargetDicData> LoadTargetDicData(const engine::Json& object, std::string* error) {
  return ReadObject<TargetDicData>(object, error);
}
// Expects a keyed object, not an array. An empty object gives an empty list, which is distinct
// from none.
std::optional<std::vector<DataDicData>> LoadDataDicData(const engine::Json& object, std::string* error) {
  return ReadDictionary<DataDicData>(object, error);
}
std::optional<std::vector<ItemDicData>> LoadItemDicData(const engine::Json& object, std::string* error) {
  return ReadDictionary<ItemDicData>(object, error);
}
