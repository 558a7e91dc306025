// The art and sound generator: reads the recipe, the content tables and maps, and writes every
// picture, sound and the audio controller template into the resource folder.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "tools/artgen/Recipe.h"

namespace artgen {

struct GenerateOptions {
  std::filesystem::path outputDir;     // the built-in resource folder
  std::filesystem::path contentDir;    // content/ (may lack any of its folders)
  std::filesystem::path contactSheet;  // empty: none
  std::string fontFile;                // empty: search
  int threads = 0;                     // 0: up to 6
  bool placeholderDefaults = true;     // false: only what is fixed and what the content names
};

struct GenerateResult {
  std::vector<std::string> errors;
  std::vector<std::string> written;  // lower-cased relative paths with extensions, sorted
  bool Ok() const { return errors.empty(); }
};

// The recipe after the recipe file and the content tables were read.
ArtRecipe BuildRecipe(const std::filesystem::path& contentDir, bool placeholderDefaults,
                      std::vector<std::string>& errors);
GenerateResult Generate(const GenerateOptions& options);

}  // namespace artgen
