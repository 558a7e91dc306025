// Language choice, language tables, drama texts, code tables and the display-text helpers.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "tests/foundation/data/MemoryTexts.h"

namespace {

// Checks how the hub picks a language, loads the matching text table and turns codes into display
// text. The language number selects a file suffix, and the loaded table then supplies the names
// that the code tables refer to by number. Texts and settings have to be in place before Hub() or
// GetInstance() builds the hub, because the first choice and load happen there. Read counts on the
// in-memory texts show whether a table was loaded again.
class LanguageTest : public DataHubTest {
 protected:
  void SetUp() override {
    DataHubTest::SetUp();
    // Text 1 carries the suffix of its table, so a test can tell from the text which file was
    // loaded.
    for (const char* suffix : {"zh", "zhtw", "kr", "jp"})
      texts->Set(std::string("Data/Language_") + suffix,
                 std::string(R"({"1": "text-)") + suffix + R"(", "2": "a\\nb"})");
  }
};

struct LanguageCase {
  std::optional<int> stored;
  engine::SystemLanguage system;
  int expected;
  const char* suffix;
};

TEST_F(LanguageTest, FirstChoiceFromStoredValueAndSystemLanguage) {
  using engine::SystemLanguage;
  // A stored 0 counts as no choice, so the system language decides: simplified Chinese gives 1 and
  // the other languages here give 2. A stored 7 is kept as 7, although its texts come from the
  // zhtw table.
  const LanguageCase cases[] = {
      {std::nullopt, SystemLanguage::ChineseSimplified, 1, "zh"},
      {0, SystemLanguage::ChineseSimplified, 1, "zh"},
      {std::nullopt, SystemLanguage::ChineseTraditional, 2, "zhtw"},
      {std::nullopt, SystemLanguage::English, 2, "zhtw"},
      {0, SystemLanguage::Korean, 2, "zhtw"},
      {3, SystemLanguage::ChineseSimplified, 3, "kr"},
      {4, SystemLanguage::ChineseSimplified, 4, "jp"},
      {7, SystemLanguage::ChineseSimplified, 7, "zhtw"},
      {2, SystemLanguage::ChineseSimplified, 2, "zhtw"},
  };
  for (const LanguageCase& c : cases) {
    SCOPED_TRACE(std::string("stored ") + (c.stored ? std::to_string(*c.stored) : "absent") + ", expected " + c.suffix);
    // Each case needs a newly built hub. The setting and the system language go in between this
    // reset and GetInstance, and the copied texts keep read counts separate between cases.
    ResetGameForTests();
    auto memory = std::make_shared<MemoryTexts>(*texts);
    engine::Engine::Get().systemLanguage = c.system;
    // This tests whether a value is present, not whether it is nonzero, so the stored 0 case
    // really writes 0.
    if (c.stored) engine::Engine::Get().settings().SetInt("language", *c.stored);
    DataCache::BuildNextWith(memory->Loader());
    DataCache& hub = DataCache::GetInstance();
    EXPECT_EQ(hub.nowLanguage, c.expected);
    EXPECT_EQ(hub.GetLanguage(), c.expected);
    EXPECT_EQ(hub.languageDic.at("1"), std::string("text-") + c.suffix);
    EXPECT_EQ(memory->Reads(std::string("Data/Language_") + c.suffix), 1);
    // The choice is written back to the settings even when nothing was stored. The fallback of −99
    // would expose a missing value.
    EXPECT_EQ(engine::Engine::Get().settings().GetInt("language", -99), c.expected);
  }
}

TEST_F(LanguageTest, SetLanguageSwitchesLoadsAndStores) {
  engine::Engine::Get().systemLanguage = engine::SystemLanguage::ChineseSimplified;
  DataCache& hub = Hub();
  ASSERT_EQ(hub.nowLanguage, DataCache::zh);
  hub.SetLanguage(DataCache::zh);
  EXPECT_EQ(texts->Reads("Data/Language_zh"), 1);  // the current language loads nothing
  hub.SetLanguage(DataCache::zhtw);
  EXPECT_EQ(hub.nowLanguage, DataCache::zhtw);
  EXPECT_EQ(hub.languageDic.at("1"), "text-zhtw");
  EXPECT_EQ(engine::Engine::Get().settings().GetInt("language"), 2);
  hub.SetLanguage(DataCache::zhtw);
  EXPECT_EQ(texts->Reads("Data/Language_zhtw"), 1);
}

TEST_F(LanguageTest, MissingLanguageTableKeepsTheShownTexts) {
  engine::Engine::Get().systemLanguage = engine::SystemLanguage::ChineseSimplified;
  texts->files.erase("Data/Language_kr.json");
  DataCache& hub = Hub();
  engine::LogCapture log;
  hub.SetLanguage(DataCache::kr);
  // The language changes even though its table is missing, while the texts loaded before stay in
  // use so that the screen does not lose its words.
  EXPECT_EQ(hub.nowLanguage, DataCache::kr);
  EXPECT_EQ(hub.languageDic.at("1"), "text-zh");
  EXPECT_TRUE(log.Contains("Data/Language_kr"));
}

TEST_F(LanguageTest, DramaTexts) {
  // The flag picks the file prefix: true reads RL3, false reads SL4. Here the JSON text decodes to
  // a backslash followed by n, which drama texts keep as two characters.
  texts->Set("Data/DramasLanguage/RL3_zhtw", R"({"10": "line\\none", "11": "two"})");
  texts->Set("Data/DramasLanguage/SL4_zhtw", R"({"20": "battle"})");
  DataCache& hub = Hub();
  hub.LoadDramaLanguage(3, true);
  EXPECT_EQ(hub.GetDramaLanguage(10), "line\\none");  // unchanged: no line-break conversion
  // A number without a text comes back as its own digits, negative ones included, so a gap stays
  // visible.
  EXPECT_EQ(hub.GetDramaLanguage(12), "12");
  hub.LoadDramaLanguage(4, false);
  EXPECT_EQ(hub.GetDramaLanguage(20), "battle");
  EXPECT_EQ(hub.GetDramaLanguage(11), "11");  // the previous script's texts are gone
  EXPECT_EQ(hub.GetDramaLanguage(-5), "-5");
}

TEST_F(LanguageTest, CodeTablesAndDisplayTexts) {
  texts->Set("Data/Language_zhtw",
             R"({"600": "Sword", "601": "Bow", "602": "", "610": "Chest", "620": "Heal\\nmore"})");
  // Each dspt is a number in the language table: code 0 leads to text 600, which is "Sword". Code
  // 5 leads to an empty text.
  texts->Set("Data/ConstantWeaponType",
             R"([{"num": 0, "dspt": 600}, {"num": 4, "dspt": 601}, {"num": 5, "dspt": 602}])");
  texts->Set("Data/ConstantArmorType", R"([{"num": 0, "dspt": 610}, {"dspt": 611}])");
  texts->Set("Data/ConstantEquipEffectCode", R"([{"num": 46, "dspt": 620}, {"num": 47, "dspt": 999}])");
  DataCache& hub = Hub();
  hub.LoadConstant();
  // The second argument chooses the separator: 1 joins with a semicolon, 0 with a line break.
  EXPECT_EQ(hub.StringByWeaponType({0, 4}, 1), "Sword;Bow");
  EXPECT_EQ(hub.StringByWeaponType({0, 4}, 0), "Sword\nBow");
  EXPECT_EQ(hub.StringByWeaponType({}, 1), "");
  // Codes without a name (7) or with an empty one (5) leave no empty slot between separators.
  EXPECT_EQ(hub.StringByWeaponType({7, 0, 5, 4, 7}, 1), "Sword;Bow");
  EXPECT_EQ(hub.StringByWeaponType({5, 7}, 0), "");
  // The second armour row falls on code 0 as well, yet the first row's "Chest" remains.
  EXPECT_EQ(hub.StringByArmorType({0}, 0), "Chest");
  EXPECT_EQ(hub.constantArmorType.size(), 1u);  // a missing "num" reads 0 and repeats code 0
  EXPECT_EQ(hub.StringByEquipmentEffectType(0), " ");
  // Unlike drama texts, the language table has its backslash and n pair turned into a real line
  // break.
  EXPECT_EQ(hub.StringByEquipmentEffectType(46), "Heal\nmore");
  EXPECT_EQ(hub.StringByEquipmentEffectType(47), "999");  // a text the table lacks shows its number
}

TEST_F(LanguageTest, AbilityGrades) {
  // Grades 1 to 4 have letters. The values just outside, 0 and 5, give "Error" instead of failing.
  const std::pair<int, const char*> grades[] = {{0, "Error"}, {1, "C"}, {2, "B"}, {3, "A"}, {4, "S"}, {5, "Error"}};
  for (const auto& [grade, text] : grades) EXPECT_EQ(DataCache::StringByAbilityLevel(grade), text) << grade;
}

TEST_F(LanguageTest, LanguageSuffixes) {
  // Numbers without a table of their own, such as 0 and 7, fall back to the same suffix as
  // language 2.
  const std::pair<int, const char*> suffixes[] = {{0, "zhtw"}, {1, "zh"}, {2, "zhtw"},
                                                  {3, "kr"},   {4, "jp"}, {7, "zhtw"}};
  for (const auto& [language, suffix] : suffixes) EXPECT_EQ(DataCache::LanguageSuffix(language), suffix) << language;
}

}  // namespace
