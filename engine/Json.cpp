// JSON reading helpers.
#include "engine/Json.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

const Json& NullJson() {
  static const Json null;
  return null;
}

// Deeper documents are refused: copying and writing a value recurse once per level, so a hostile
// file could otherwise exhaust the stack. No file of the game nests anywhere near this deep.
constexpr int kMaxJsonDepth = 256;

int SaturatingInt(double value) {
  if (std::isnan(value)) return 0;
  double truncated = std::trunc(value);
  if (truncated >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (truncated <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(truncated);
}

}  // namespace

bool NestsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

int ToInt(const Json& value) {
  if (value.is_number_integer()) {
    if (value.is_number_unsigned()) {
      auto u = value.get<std::uint64_t>();
      return u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                             : static_cast<int>(u);
    }
    auto i = value.get<std::int64_t>();
    if (i > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (i < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(i);
  }
  if (value.is_number_float()) return SaturatingInt(value.get<double>());
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  return 0;
}

double ToDouble(const Json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_boolean()) return value.get<bool>() ? 1.0 : 0.0;
  return 0.0;
}

float ToFloat(const Json& value) { return static_cast<float>(ToDouble(value)); }

std::string ToText(const Json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }

bool ToBool(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() != 0.0;
  return false;
}

const Json& Member(const Json& object, std::string_view key) {
  if (!object.is_object()) return NullJson();
  auto it = object.find(key);
  return it == object.end() ? NullJson() : *it;
}

int ReadInt(const Json& object, std::string_view key) { return ToInt(Member(object, key)); }
float ReadFloat(const Json& object, std::string_view key) { return ToFloat(Member(object, key)); }
double ReadDouble(const Json& object, std::string_view key) { return ToDouble(Member(object, key)); }
std::string ReadText(const Json& object, std::string_view key) { return ToText(Member(object, key)); }
bool ReadBool(const Json& object, std::string_view key) { return ToBool(Member(object, key)); }

std::vector<int> ReadIntList(const Json& object, std::string_view key) {
  std::vector<int> list;
  const Json& value = Member(object, key);
  if (value.is_array())
    for (auto& item : value) list.push_back(ToInt(item));
  return list;
}

std::vector<float> ReadFloatList(const Json& object, std::string_view key) {
  std::vector<float> list;
  const Json& value = Member(object, key);
  if (value.is_array())
    for (auto& item : value) list.push_back(ToFloat(item));
  return list;
}

std::vector<std::string> ReadTextList(const Json& object, std::string_view key) {
  std::vector<std::string> list;
  const Json& value = Member(object, key);
  if (value.is_array())
    for (auto& item : value) list.push_back(ToText(item));
  return list;
}

std::optional<Json> ParseJson(std::string_view text) {
  if (NestsTooDeep(text)) return std::nullopt;
  Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  return parsed;
}

std::optional<Json> ParseNested(const Json& value) {
  if (value.is_string()) return ParseJson(value.get_ref<const std::string&>());
  if (value.is_null()) return std::nullopt;
  return value;
}

std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace engine
