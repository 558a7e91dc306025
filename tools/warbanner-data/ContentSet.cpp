// Reading the content folder into documents and naming where each one is built.
#include "tools/warbanner-data/ContentSet.h"

#include <algorithm>

#include "engine/AssetSource.h"
#include "engine/FileIO.h"

namespace datatool {

namespace fs = std::filesystem;

// Turns a content folder into a ContentSet and renders faults as text. ReadContentFolder walks the
// source folders, asks BuiltPathOf for each file's target, and stores the parsed document under
// its relative name, the key that Find looks up. A file that fails is added to the caller's fault
// list and the reading goes on. Text joins only the parts that are filled, as in "maps/Map3.json:
// is not valid JSON".
std::string ContentFault::Text() const {
  std::string text = file;
  if (!row.empty()) text += ": " + row;
  if (!field.empty()) text += ": " + field;
  return text + ": " + message;
}

// The pointer leads into the set and holds only while that entry stays in it. The name must match
// exactly, including case.
const engine::Json* ContentSet::Find(const std::string& file) const {
  auto it = sources.find(file);
  return it == sources.end() ? nullptr : &it->second.document;
}

namespace {

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// Needs at least one character before the extension, so a bare ".json" fails.
bool EndsWithJson(const std::string& text) {
  return text.size() > 5 && engine::LowerCase(text.substr(text.size() - 5)) == ".json";
}

// Cuts five characters unchecked, so EndsWithJson must have accepted the text first.
std::string WithoutExtension(const std::string& text) { return text.substr(0, text.size() - 5); }

}  // namespace

// The ".." test looks at the whole name, so "data/a..b.json" is turned down too. On such an early
// return kind is left untouched.
std::string BuiltPathOf(const std::string& relativeFile, SourceKind* kind) {
  if (!EndsWithJson(relativeFile) || relativeFile.find("..") != std::string::npos) return "";
  SourceKind found = SourceKind::DataText;
  std::string built;
  if (StartsWith(relativeFile, "data/")) {
    built = engine::AssetKey(relativeFile);
  } else if (StartsWith(relativeFile, "lang/")) {
    built = "data/" + engine::AssetKey(relativeFile.substr(5));
  } else if (StartsWith(relativeFile, "maps/")) {
    built = "data/map/" + engine::AssetKey(relativeFile.substr(5));
  } else if (StartsWith(relativeFile, "dramas/lang/")) {
    // This branch must stay ahead of the plain dramas/ one, whose prefix also fits these files.
    built = "data/dramaslanguage/" + engine::AssetKey(relativeFile.substr(12));
  } else if (StartsWith(relativeFile, "dramas/")) {
    built = "data/dramas/" + engine::AssetKey(relativeFile.substr(7));
  } else if (StartsWith(relativeFile, "templates/")) {
    found = SourceKind::Template;
    // "templates/Shop/Main.JSON" becomes "shop/main.json", with no data/ in front.
    built = engine::LowerCase(WithoutExtension(relativeFile.substr(10))) + ".json";
  }
  if (kind) *kind = found;
  return built;
}

ContentSet ReadContentFolder(const fs::path& root, std::vector<ContentFault>& faults) {
  ContentSet set;
  // Passing an error_code selects the filesystem overloads that report failures through it instead
  // of throwing.
  std::error_code error;
  if (!fs::is_directory(root, error)) {
    faults.push_back({root.string(), "", "", "is not a content folder"});
    return set;
  }
  for (const char* folder : {"data", "lang", "maps", "dramas", "templates"}) {
    fs::path dir = root / folder;
    if (!fs::is_directory(dir, error)) continue;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(dir, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
      if (it->is_regular_file(error)) files.push_back(it->path());
    }
    // Directory iteration has no specified order; sorting keeps the faults in the same order from
    // run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
      std::string relative = fs::relative(path, root, error).generic_string();
      ContentSource source;
      source.file = relative;
      source.builtPath = BuiltPathOf(relative, &source.kind);
      // Decided before the file is read, so a stray text file among the sources causes no fault.
      if (source.builtPath.empty()) continue;
      auto bytes = engine::ReadFile(path);
      if (!bytes) {
        faults.push_back({relative, "", "", "cannot be read"});
        continue;
      }
      auto document = engine::ParseJson(*bytes);
      if (!document) {
        faults.push_back({relative, "", "", "is not valid JSON"});
        continue;
      }
      source.document = std::move(*document);
      set.sources[relative] = std::move(source);
    }
  }
  fs::path recipe = root / "art" / "recipe.json";
  // A folder without a recipe is no fault; artRecipe then stays null.
  if (fs::is_regular_file(recipe, error)) {
    auto bytes = engine::ReadFile(recipe);
    auto document = bytes ? engine::ParseJson(*bytes) : std::nullopt;
    if (document)
      set.artRecipe = std::move(*document);
    else
      faults.push_back({"art/recipe.json", "", "", "is not valid JSON"});
  }
  return set;
}

}  // namespace datatool
