// The content build: checks the sources and writes the built-in resource folder.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/warbanner-data/ContentSet.h"

namespace datatool {

// Turns a data text's bytes into what the game reads (the data-key cipher); nothing on failure.
using Encipher = std::function<std::optional<std::string>(std::string_view plain)>;

struct BuildReport {
  std::vector<ContentFault> faults;  // any fault means nothing was written
  int written = 0;
  int unchanged = 0;
  std::vector<std::string> errors;  // files that could not be enciphered or written
  bool Ok() const { return faults.empty() && errors.empty(); }
};

// The bytes a source becomes before enciphering: compact JSON, insertion order kept, so the
// same sources always give the same bytes.
std::string BuiltText(const ContentSource& source);

// Reads and checks `contentRoot`; when clean, writes every source under `outDir` (data texts
// enciphered, templates as they are). A file whose bytes are already there is left untouched,
// so an unchanged build rewrites nothing; files of other producers in `outDir` are kept.
BuildReport BuildContent(const std::filesystem::path& contentRoot, const std::filesystem::path& outDir,
                         const Encipher& encipher);

}  // namespace datatool
