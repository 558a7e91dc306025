// JSON through nlohmann's ordered_json (insertion order kept) and tolerant reading helpers.
#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Json = nlohmann::ordered_json;

// A number read into an int truncates toward zero and saturates at the int range; a missing or
// non-numeric value reads 0 (booleans read 0 or 1).
int ToInt(const Json& value);
float ToFloat(const Json& value);
double ToDouble(const Json& value);
// A missing value or null reads ""; numbers are not turned into text.
std::string ToText(const Json& value);
bool ToBool(const Json& value);

int ReadInt(const Json& object, std::string_view key);
float ReadFloat(const Json& object, std::string_view key);
double ReadDouble(const Json& object, std::string_view key);
std::string ReadText(const Json& object, std::string_view key);
bool ReadBool(const Json& object, std::string_view key);
std::vector<int> ReadIntList(const Json& object, std::string_view key);
std::vector<float> ReadFloatList(const Json& object, std::string_view key);
std::vector<std::string> ReadTextList(const Json& object, std::string_view key);
// The member, or a shared null when the object lacks it (or is not an object).
const Json& Member(const Json& object, std::string_view key);

// Parses text; nothing on malformed input or nesting deeper than 256 levels (never throws).
std::optional<Json> ParseJson(std::string_view text);
// Whether arrays and objects in the text nest deeper than ParseJson takes.
bool NestsTooDeep(std::string_view text);
// A JSON text held inside a text value, parsed again; a value that already is structured is
// returned as it is.
std::optional<Json> ParseNested(const Json& value);
// Compact output, UTF-8 kept as is.
std::string Dump(const Json& value);

}  // namespace engine
