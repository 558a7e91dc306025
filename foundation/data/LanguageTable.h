// A language table (an object of text number → text) read straight from its text, without a
// document in between: the tables hold hundreds of keys, and an insertion-ordered document
// compares each new key with every key before it.
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

struct LanguageTable {
  bool isJson = false;    // false for malformed text and for text nested deeper than ParseJson allows
  bool isObject = false;  // the top-level value is an object; `texts` is filled only then
  std::unordered_map<std::string, std::string> texts;
};

// The same texts as engine::ParseJson followed by engine::ToText of every member: of two equal
// keys the later value wins, and a value that is no text reads "".
LanguageTable ReadLanguageTable(std::string_view text);
