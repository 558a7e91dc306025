// The content sources read from a content folder: every JSON document the build turns into
// resources, with the faults found while reading them.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace datatool {

// One content fault: where it is (file relative to the content folder, row, field) and what.
struct ContentFault {
  std::string file;
  std::string row;    // e.g. "row 3 (num 7)"; empty when the fault concerns the whole file
  std::string field;  // empty when the fault concerns the whole row or file
  std::string message;

  std::string Text() const;
};

enum class SourceKind { DataText, Template };

struct ContentSource {
  std::string file;       // relative to the content folder, with '/' separators
  std::string builtPath;  // relative to the resource folder
  SourceKind kind = SourceKind::DataText;
  engine::Json document;
};

// Sources by their relative file name, so iteration (and the build) is in a fixed order.
struct ContentSet {
  std::map<std::string, ContentSource> sources;
  engine::Json artRecipe;  // art/recipe.json: the names of the generated music and backgrounds; null without one

  const engine::Json* Find(const std::string& file) const;
};

// Where a source file goes in the resource folder: data tables under data/, language tables
// as data/language_<suffix>, maps as data/map/map<n>, drama scripts under data/dramas/ and
// their language tables (dramas/lang/) under data/dramaslanguage/, templates as lower-cased
// .json files.
// Empty for files the content build does not take.
std::string BuiltPathOf(const std::string& relativeFile, SourceKind* kind = nullptr);

// Reads data/, lang/, maps/, dramas/ and templates/ under `root`. Unreadable or malformed JSON is a fault
// naming the file; such a file is left out of the set.
ContentSet ReadContentFolder(const std::filesystem::path& root, std::vector<ContentFault>& faults);

}  // namespace datatool
