// What the end-to-end tests share beside the harness: the screens' root paths, the demo's files and
// texts as the tests read them, and lookups over a run's dumps.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "tests/e2e/ProgramRun.h"

namespace e2e {

inline const std::string kNormal = "Canvas/DisplayArea/Normal/";
inline const std::string kPop = "Canvas/DisplayArea/Pop/";
inline const std::string kTitle = kNormal + "BeginGameUI/";
inline const std::string kStoryHud = kNormal + "DramaLayerUI/";
inline const std::string kBattleHud = kNormal + "GameLayerUI/";
inline const std::string kInfoMenu = kNormal + "BattleInfoMenuUI/";
inline const std::string kArena = kPop + "GameArenaLayerUI/";

// The file's bytes; empty when it cannot be read.
std::string ReadWhole(const std::filesystem::path& file);
// The file parsed; null when it is missing or holds no JSON.
engine::Json ReadJsonFile(const std::filesystem::path& file);

// Texts of the demo content by number: the game's language table ("zh" simplified, "zhtw"
// traditional, the one a fresh data folder speaks), and a story scene's or battle's own table
// ("RL0", "SL0", …) in that language.
std::string GameText(int number, const std::string& table = "zh");
std::string SceneText(const std::string& scene, int number, const std::string& table = "zh");
std::string HeroName(int hero, const std::string& table = "zh");
// The record of a demo data table ("HeroData", …) by its number; an empty object when there is none.
engine::Json DataRow(const std::string& table, int num);
// The text with its {0}, {1}, … marks replaced by the values.
std::string Filled(std::string text, const std::vector<std::string>& values);

// The dump the script asked for at `time` on its clock; an empty object when there is none.
const engine::Json& DumpAt(const ProgramRun& run, double time);
// The first dump at `time` or later; an empty object when there is none.
const engine::Json& FirstDumpFrom(const ProgramRun& run, double time);
// The top panel's template path; empty when none is open.
std::string Top(const engine::Json& dump);
bool IsOpen(const engine::Json& dump, const std::string& panel);
// Each text the widget showed over the run, in order, repeats and blanks dropped.
std::vector<std::string> Shown(const ProgramRun& run, const std::string& path);

// A test suite whose tests share one run of the program, played before the first of them:
// `Suite::Script()` with `Suite::Options()`.
template <class Suite>
class SharedRunSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { run_ = new ProgramRun(RunProgram(Suite::Script(), Suite::Options())); }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }
  static const ProgramRun& Run() { return *run_; }

 private:
  static inline ProgramRun* run_ = nullptr;
};

// A save file as the data tool (`warbanner-data decrypt`) deciphers it; null when it fails.
engine::Json Decipher(const std::filesystem::path& file);

}  // namespace e2e
