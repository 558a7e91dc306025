// What to generate: the numbered families of sprites and sounds, from built-in defaults, the
// art recipe file and the numbers the content tables use.
#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace artgen {

enum class Side { Player, Friend, Enemy, Hero };

// How one battle sprite set looks.
struct UnitLook {
  int troopType = 1;  // TeamTypeCode
  Side side = Side::Player;
  int level = 1;  // class level: higher classes get more trim
};

// What an item icon's table row says it is.
struct ItemLook {
  int itemType = 0;  // 0 consumable, 1 weapon, 2 armour, 3 assist item
  int kind = 0;      // the row's "type": the weapon or armour kind
};

struct ArtRecipe {
  // Sets at or below this share one troop look in three colourings (n, n + 1, n + 2).
  static constexpr int kNormalSpriteSetLimit = 128;

  std::map<int, UnitLook> unitSets;
  std::set<int> figureBases;  // story figures: set n faces down-left, n + 1 up-right
  std::set<int> heads, items, magics, gates;
  std::map<int, ItemLook> itemLooks;  // item icons an item row names; the others are drawn by number
  std::set<int> hitAreas, effAreas;
  std::map<int, std::set<int>> meffFrames;  // "Meff<k>" → its frame numbers
  std::map<int, std::set<int>> seffFrames;  // "Seff<n>" → its frame numbers
  std::set<int> seffSingles;                // "Seff<n>" single pictures
  std::map<int, int> mcallFrames;           // call animation → frame count
  std::set<int> sounds, magicSounds;        // "Se<n>", "Se_m_<n>"
  std::vector<std::string> music, backgrounds;

  // Adds the three colourings of a troop set, or a hero's own set above the limit.
  void AddTroopSet(int base, int troopType, int level);
  void AddFigurePair(int base);
};

// What the game always loads whatever the content: every range code, state icon, weather
// change, numbered unit sound and the title music.
ArtRecipe FixedRecipe();
// Placeholder sets for the usual numbering (troop sets 1, 4, … 82 in three colourings, heroes'
// own sets 129..136, figures, portraits, icons, effects, music), so content that follows it has
// art before its tables name every number.
void AddPlaceholderDefaults(ArtRecipe& recipe);

// Adds what the optional recipe file lists; errors name the file.
void ReadRecipeFile(const std::filesystem::path& file, ArtRecipe& recipe, std::vector<std::string>& errors);
// Walks every JSON file under `dataDir` and adds the sprite and sound numbers its rows use.
void ScanContentTables(const std::filesystem::path& dataDir, ArtRecipe& recipe, std::vector<std::string>& errors);
// Adds every "Se<n>" and "Se_m_<n>" named as a text anywhere under `dir` (scripts play them by
// name) and the gate pictures that scripts place.
void ScanScripts(const std::filesystem::path& dir, ArtRecipe& recipe, std::vector<std::string>& errors);

}  // namespace artgen
