// The data hub's script loaders on the program's first scene: the fixture scripts with their
// tables, the table each language reads, and scripts that cannot be used (null, an empty record,
// the texts kept and the player told).
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "drama/script/DramaScriptReader.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/DramaRecords.h"
#include "foundation/data/GameReset.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/kit/KitComponents.h"
#include "foundation/shell/FirstScene.h"
#include "foundation/shell/ResManager.h"
#include "foundation/shell/ResManagerAssetSource.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UIMessageBox.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/fixtures/dramas/FixtureDramas.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Runs the data hub's script loaders in a built first scene, with text requests answered by a
// function of the fixture. A load fetches the script, has the hooked DramaScriptReader parse it,
// stores the record in rDdata or sDdata and then reads the table for the current language. A
// script that cannot be used gives null, a logged reason, a message box and an empty record in the
// hub. The tests check all of these from outside.
constexpr int kUnreadableScriptText = 4911;

// The framework's messages, but no title screen.
struct MessagesOnly : UIManagerPanels {
  void OpenUI(const std::string&) override {}
};

class DramaScriptLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine& engine = ResetGameForTests();
    engine.folders().builtin = WARBANNER_DEMO_RESOURCES;
    engine.folders().persistent = persistent.Path();
    engine.systemLanguage = engine::SystemLanguage::ChineseSimplified;
    engine.SetAssets(std::make_unique<ResManagerAssetSource>(ResManager::Instance()));
    // A url is looked up in `texts` first, so a test can add or replace a script, then in the
    // fixtures, then in the demo resources. It is noted before the lookup, so misses are listed
    // too.
    DataCache::BuildNextWith([this](const std::string& url, const std::string& format) -> std::optional<std::string> {
      requested.push_back(url);
      if (auto it = texts.find(url); it != texts.end()) return it->second;
      if (auto text = FixtureDramaText(url, format)) return text;
      return ResManager::Instance()->LoadText(url, format);
    });
    // The hooks are filled before the scene is built and the first frame runs, so whatever starts
    // there finds them.
    GameHooks::Current().panels = &panels;
    GameHooks::Current().dramaParser = &reader;
    RegisterKitComponents();
    BuildFirstScene();
    engine.RunFrame();
  }
  // The loader captures `this` and the hooks point at `panels` and `reader`, so the reset has to
  // come while these members still exist.
  void TearDown() override { ResetGameForTests(); }

  static DataCache& Data() { return DataCache::GetInstance(); }
  static std::vector<std::string> ShownMessages() {
    // Runs two frames before looking, so asking for the messages also moves the game on. Boxes in
    // the scene that are not in use are left out.
    engine::Engine::Get().RunFrames(2);
    std::vector<std::string> shown;
    for (UIMessageBox* box : engine::CurrentScene().FindObjectsOfType<UIMessageBox>())
      if (box->IsInUse() && box->info) shown.push_back(box->info->text);
    return shown;
  }

  std::map<std::string, std::string> texts;  // by url, before the fixture scripts and the demo's
  std::vector<std::string> requested;

 private:
  DramaScriptReader reader;
  MessagesOnly panels;
  TempFolder persistent;
};

// Every instruction code and condition kind a list of records uses, branches and all.
void Collect(const std::vector<DramasData>& records, std::set<int>& codes, std::set<int>& kinds) {
  for (const DramasData& record : records) {
    codes.insert(record.instructType);
    for (const ConditionData& condition : record.condition) kinds.insert(condition.testType);
    // A branch is itself a list of records, so nested branches are gathered at any depth; an empty
    // list ends the recursion.
    for (const auto* branch : {&record.subDrama1, &record.subDrama2, &record.subDrama3}) Collect(*branch, codes, kinds);
  }
}

TEST_F(DramaScriptLoadTest, FixtureScriptsLoadWithTheirTablesAndCoverTheUniversalInstructions) {
  Data().nowLanguage = DataCache::zh;
  std::shared_ptr<RDramaData> story = Data().LoadRDramaData(kFixtureDramaNumber);
  ASSERT_NE(story, nullptr);
  // The loader returns the record it stored, not a second copy.
  EXPECT_EQ(story, Data().rDdata);
  ASSERT_EQ(story->council.size(), 1u);
  EXPECT_EQ(story->council[0].heroID, 2);
  EXPECT_EQ(Data().GetDramaLanguage(1001), "柳溪营");
  // A number without a text in the table comes back as its own digits.
  EXPECT_EQ(Data().GetDramaLanguage(1203), "1203");

  // Set before the load, since loading picks the table: the texts below are the traditional ones.
  Data().nowLanguage = DataCache::zhtw;
  std::shared_ptr<SDramaData> battle = Data().LoadSDramaData(kFixtureDramaNumber);
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle, Data().sDdata);
  // Loading a battle leaves the story's record in place; only the texts are replaced.
  EXPECT_EQ(story, Data().rDdata);
  // One table at a time: the story's texts are gone.
  EXPECT_EQ(Data().GetDramaLanguage(1001), "1001");
  EXPECT_EQ(Data().GetDramaLanguage(1), "淺灘");
  ASSERT_EQ(battle->trigger.size(), 8u);
  EXPECT_EQ(battle->trigger[7].index, 7);
  ASSERT_EQ(battle->preSetting.size(), 3u);
  EXPECT_EQ(battle->preSetting[2].unitData->at(0).coordX, 3);  // slot 0 first

  std::set<int> codes, kinds;
  for (const auto* lists : {&story->story, &story->specialStory, &battle->story})
    for (const StoryData& entry : *lists) Collect(entry.dramas, codes, kinds);
  for (const CouncilData& talk : story->council) Collect(talk.dramas, codes, kinds);
  for (const TriggerData& trigger : battle->trigger) {
    Collect(trigger.dramas, codes, kinds);
    // A trigger's own conditions lie outside its records, where Collect does not see them.
    for (const ConditionData& condition : trigger.condition) kinds.insert(condition.testType);
  }
  Collect(battle->lastSetting.dramas, codes, kinds);
  // Guards the fixtures: removing the last use of one of these codes from the scripts fails here.
  for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 23, 29, 43, 45})
    EXPECT_TRUE(codes.count(code)) << "instruction " << code;
  for (int kind = 0; kind <= 11; ++kind) EXPECT_TRUE(kinds.count(kind)) << "condition " << kind;
}

TEST_F(DramaScriptLoadTest, EachLanguageReadsItsOwnTable) {
  // About the smallest battle script that loads: without LastSetting it would be refused.
  texts["Data/Dramas/SDrama7"] = R"({"LastSetting": {"Dramas": []}})";
  // Languages 0 and 2 share the zhtw table.
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "SL7_zhtw"}, {1, "SL7_zh"}, {2, "SL7_zhtw"}, {3, "SL7_kr"}, {4, "SL7_jp"}};
  // Text 5 of each table is the table's own name, so the text that comes back tells which table
  // was read.
  for (const auto& [language, table] : cases) texts["Data/DramasLanguage/" + table] = R"({"5": ")" + table + R"("})";
  for (const auto& [language, table] : cases) {
    SCOPED_TRACE(language);
    Data().nowLanguage = static_cast<DataCache::Language>(language);
    // Cleared for each language, so the last url belongs to this load; the table is requested
    // after the script.
    requested.clear();
    ASSERT_NE(Data().LoadSDramaData(7), nullptr);
    EXPECT_EQ(requested.back(), "Data/DramasLanguage/" + table);
    EXPECT_EQ(Data().GetDramaLanguage(5), table);
  }
  // An empty object will do for a story, which needs no closing drama. The language is still 4
  // from the loop, hence the jp table.
  texts["Data/Dramas/RDrama7"] = "{}";
  texts["Data/DramasLanguage/RL7_jp"] = R"({"5": "story"})";
  ASSERT_NE(Data().LoadRDramaData(7), nullptr);
  EXPECT_EQ(Data().GetDramaLanguage(5), "story");
}

struct Unusable {
  const char* what;
  const char* text;  // none: the script is missing
  const char* logged;
};

TEST_F(DramaScriptLoadTest, AScriptThatCannotBeUsedGivesNullAnEmptyRecordAndKeepsTheTexts) {
  const std::vector<Unusable> cases = {
      {"missing", nullptr, "Data/Dramas/SDrama9 cannot be read"},
      {"not JSON", "{\"LastSetting\": ", "Data/Dramas/SDrama9 is not valid JSON"},
      {"no closing drama", R"({"Story": []})", "Data/Dramas/SDrama9 is refused: LastSetting: is missing"},
      {"a broken branch", R"({"LastSetting": {"Dramas": [{"SubDrama1": 4}]}})",
       "Data/Dramas/SDrama9 is refused: LastSetting.Dramas[0].SubDrama1: is not an array"},
  };
  // Makes sure the message has a real text; otherwise the comparison below could pass on the bare
  // number.
  ASSERT_NE(Data().LanguageText(kUnreadableScriptText), std::to_string(kUnreadableScriptText));
  for (const Unusable& c : cases) {
    SCOPED_TRACE(c.what);
    Data().nowLanguage = DataCache::zh;
    // Each round starts from a good battle, so the empty record and the kept texts checked below
    // are the work of the failed load.
    ASSERT_NE(Data().LoadSDramaData(kFixtureDramaNumber), nullptr);
    if (c.text)
      texts["Data/Dramas/SDrama9"] = c.text;
    else
      texts.erase("Data/Dramas/SDrama9");
    engine::LogCapture log;
    EXPECT_EQ(Data().LoadSDramaData(9), nullptr);
    // The hub holds an empty record rather than null, so code that walks its triggers finds none
    // instead of a null pointer.
    ASSERT_NE(Data().sDdata, nullptr);
    EXPECT_TRUE(Data().sDdata->trigger.empty());
    EXPECT_TRUE(Data().sDdata->lastSetting.dramas.empty());
    EXPECT_EQ(Data().GetDramaLanguage(1), "浅滩");
    EXPECT_TRUE(log.Contains(c.logged)) << log.All();
    // Exactly one box must be showing, so the previous round's box has to be closed by now.
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{Data().LanguageText(kUnreadableScriptText)});
    engine::Engine::Get().RunFrames(600);  // the message box has closed
  }
}

TEST_F(DramaScriptLoadTest, AStoryScriptThatCannotBeUsedIsRefusedTheSameWay) {
  Data().nowLanguage = DataCache::zh;
  ASSERT_NE(Data().LoadRDramaData(kFixtureDramaNumber), nullptr);
  // Holding the old record keeps it alive, so the new one cannot reuse its address and the
  // inequality below means something.
  std::shared_ptr<RDramaData> before = Data().rDdata;
  // One story entry without Dramas refuses the whole script, and the log names the place as
  // Story[0].Dramas.
  texts["Data/Dramas/RDrama9"] = R"({"Story": [{"Information": "no dramas"}]})";
  engine::LogCapture log;
  EXPECT_EQ(Data().LoadRDramaData(9), nullptr);
  ASSERT_NE(Data().rDdata, nullptr);
  EXPECT_NE(Data().rDdata, before);
  EXPECT_TRUE(Data().rDdata->story.empty());
  EXPECT_EQ(Data().GetDramaLanguage(1001), "柳溪营");
  EXPECT_TRUE(log.Contains("Data/Dramas/RDrama9 is refused: Story[0].Dramas: is missing")) << log.All();
  EXPECT_EQ(ShownMessages(), std::vector<std::string>{Data().LanguageText(kUnreadableScriptText)});
  // A look at a script leaves the loaded one and its texts alone.
  std::string error;
  EXPECT_NE(Data().ReadSDramaData(kFixtureDramaNumber, &error), nullptr);
  // No battle was loaded in this test, so null shows that ReadSDramaData hands out its record
  // without storing it.
  EXPECT_EQ(Data().sDdata, nullptr);
  EXPECT_EQ(Data().GetDramaLanguage(1001), "柳溪营");
}

}  // namespace

#endif
