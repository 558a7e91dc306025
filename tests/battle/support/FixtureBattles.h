// The six battles that tests and benchmarks start by name: the demo's scripts SDrama0-2 and the
// fixture's bigger Map1-3 (tests/fixtures/battles), each with the sortie it sends.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "tests/battle/support/BattleProgram.h"

struct SortieEntry {
  int hero = 0;
  int level = 1;
};

struct FixtureBattle {
  std::string name;  // "SDrama0" ... "Map3"
  int script = 0;    // the battle script's number
  std::vector<SortieEntry> sortie;
};

// The six battles in the order of tests/fixtures/battles/Battles.json.
const std::vector<FixtureBattle>& FixtureBattles();
const FixtureBattle* FindFixtureBattle(std::string_view name);

// The fixture's sources laid over the demo content's, by file relative to a content folder: the hero
// table and both language tables with the fixture's officers and their texts added, and the
// fixture's battle scripts with their language tables. Unreadable files are logged and left out.
const std::map<std::string, engine::Json>& FixtureContentFiles();

// The url the game reads a content file by: "dramas/SDrama901.json" is "Data/Dramas/SDrama901".
std::string DataUrlOf(const std::string& contentFile);

// Lays the fixture's sources into the program's texts. Before Start: the data hub reads the hero
// table at start-up.
void LayFixtureContent(BattleProgram& program);

// In a started program: both random streams seeded as the program's --seed does, a new game at the
// difficulty (0 normal) whose sortie is the battle's at its levels, the battle built and its opening
// played, so every unit stands. Null, logged, when the battle is unknown or cannot be started.
GameLayer* StartFixtureBattle(std::string_view name, std::uint64_t seed, int difficulty = 0);
