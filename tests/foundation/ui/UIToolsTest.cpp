/*
 * Pins down the exact strings UITools produces: texts looked up by number, filled placeholders,
 * colour and size markup, and shortened numbers, along with layer changes, path cutting and the
 * clipboard. The fixture replaces the game's tables with a reader that finds nothing and fills the
 * language table by hand, so the lookups depend on the entries set here alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/GameReset.h"
#include "foundation/ui/UITools.h"

using namespace engine;

namespace {

class UIToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameForTests();
    // Set before GetInstance is called, so that the data cache is built from this reader and not
    // from real tables.
    DataCache::BuildNextWith([](const std::string&, const std::string&) { return std::optional<std::string>(); });
    // Held by reference, since the entries must land in the shared table that GetText reads.
    auto& texts = DataCache::GetInstance().languageDic;
    texts.clear();
    // Entry 5 holds a backslash and the letter n as two characters, while entry 6 holds a real
    // line break; GetText must return the same text for both.
    texts["5"] = "a\\nb";
    texts["6"] = "a\nb";
    texts["7"] = "x{0}y";
    texts["8"] = "x{1}";
    texts["9"] = "{0} of {1}, {{literal}} {a} {";
    texts["1001081"] = "万";
    texts["1001082"] = "亿";
  }
  void TearDown() override { ResetGameForTests(); }
};

TEST_F(UIToolsTest, GetTextTurnsEscapedBreaksIntoLineBreaksAndFallsBackToTheNumber) {
  EXPECT_EQ(UITools::GetText(5), "a\nb");
  EXPECT_EQ(UITools::GetText(6), "a\nb");
  // No entry 141 exists, so the number itself is the text, with or without arguments.
  EXPECT_EQ(UITools::GetText(141), "141");
  EXPECT_EQ(UITools::GetText(141, {"3"}), "141");
  EXPECT_EQ(UITools::GetText(-3), "-3");
}

TEST_F(UIToolsTest, FormattingFillsPlaceholdersAndLeavesSlipsAsWritten) {
  EXPECT_EQ(UITools::GetText(7, {"3"}), "x3y");
  // One argument fills index 0 only, so {1} has no value and stays as written.
  EXPECT_EQ(UITools::GetText(8, {"3"}), "x{1}");
  EXPECT_EQ(UITools::GetText(7, {}), "x{0}y");
  EXPECT_EQ(UITools::GetText(9, {"A", "B"}), "A of B, {literal} {a} {");
  // The index is too large for a 32-bit integer and must stay as text instead of failing; the
  // stray closing brace in front is kept too.
  EXPECT_EQ(UITools::FormatText("}{0}{99999999999}", {"z"}), "}z{99999999999}");
}

// Widths count characters, not bytes: 甲 takes three bytes in UTF-8 yet gets one space to reach
// width 2. A positive width pads on the left, a negative one on the right. "D3" counts digits
// without the sign, so -7 becomes -007, and 2.5 ignores "D2" because it is not whole.
TEST_F(UIToolsTest, CompositeFormatItemsAlignAndFormatWholeNumbers) {
  struct Case {
    const char* format;
    const char* expected;
  };
  // As composite formatting does: the alignment pads, a whole number takes "D" and "F" formats, a
  // format string does nothing to other texts, and a malformed item stays as written.
  const std::vector<Case> cases = {
      {"{0:D2}", "05"},       {"{0,3}", "  5"},     {"{0,-3}|", "5  |"},   {"{0,4:D2}", "  05"},
      {"{3:D3}", "-007"},     {"{4:d2}", "12"},     {"{0:F1}", "5.0"},     {"{0:F}", "5.00"},
      {"{1:D2}", "甲"},       {"{5:D2}", "2.5"},    {"{0:X2}", "5"},       {"{0:D2x}", "5"},
      {"{0 , 4 }", "   5"},   {"[{1,2}]", "[ 甲]"}, {"{2,-3}|", "甲乙 |"}, {"{0,1}", "5"},
      {"{0:}", "5"},          {"{0,}", "{0,}"},     {"{0,x}", "{0,x}"},    {"{ 0}", "{ 0}"},
      {"{0:a{b}", "{0:a{b}"}, {"{9,3}", "{9,3}"},   {"{0,-}", "{0,-}"},    {"{0,99999999}", "{0,99999999}"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UITools::FormatText(c.format, {"5", "甲", "甲乙", "-7", "12", "2.5"}), c.expected) << c.format;
}

TEST_F(UIToolsTest, ColourCodesAndMarkup) {
  // Channels are cut down, not rounded: 0.5 * 255 = 127.5 gives 7F.
  EXPECT_EQ(UITools::ConvertToHex(Color(1, 0.5f, 0, 1)), "#FF7F00");
  EXPECT_EQ(UITools::SetYellow("x"), "<color=#FFEB04>x</color>");
  EXPECT_EQ(UITools::SetGrey("x"), "<color=#7F7F7F>x</color>");
  // A packed colour comes out slightly darker, as if each byte were divided by 256 before being
  // scaled by 255: 255 / 256 * 255 is about 254.004, hence FE, and 0x80 gives 127.5, hence 7F.
  EXPECT_EQ(UITools::SetColor("x", 0xFFFFFF), "<color=#FEFEFE>x</color>");
  EXPECT_EQ(UITools::SetColor("x", 0x800000), "<color=#7F0000>x</color>");
  EXPECT_EQ(UITools::GetQualityColor("x", 1), "<color=#c4c3c3>x</color>");
  // Quality 8 gets the same grey as quality 1.
  EXPECT_EQ(UITools::GetQualityColor("x", 8), "<color=#c4c3c3>x</color>");
  EXPECT_EQ(UITools::GetQualityColor("x", 2), "<color=#5da750>x</color>");
  EXPECT_EQ(UITools::GetPlayerTitleColor("x", 4), "<color=#ff7f2a>x</color>");
  EXPECT_EQ(UITools::SetColor("a", "b", "c", "d"), "<color=b>a</color>/<color=d>c</color>");
  EXPECT_EQ(UITools::SetSize("x", 12), "<size=12>x</size>");
  EXPECT_EQ(UITools::SetBold(UITools::SetItalic("x")), "<b><i>x</i></b>");
  EXPECT_EQ(UITools::SetOrange("x"), "<color=#FF7F00>x</color>");
  EXPECT_EQ(UITools::GetItemQualityBack(9), "Sprites/Common/common_grey");
  EXPECT_EQ(UITools::GetForceColor(4), Color(1, 0, 0, 1));
}

// The Chinese units are 万 for ten thousand and 亿 for a hundred million, so 9999 is still written
// out. 1234567 / 10000 = 123.4567 loses its decimals, while 10050 / 10000 = 1.005 keeps two and
// ends as 1.00.
TEST_F(UIToolsTest, NumToString) {
  struct Case {
    double value;
    bool chinese;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {999, false, "999"},      {1500, false, "1.5K"},   {12000, false, "12K"},     {1234, false, "1.23K"},
      {100000, false, "100K"},  {3000000, false, "3M"},  {2500000, false, "2.50M"}, {1250000, false, "1.25M"},
      {2e9, false, "2.00B"},    {0, false, "0"},         {9999, true, "9999"},      {15000, true, "1.5万"},
      {1234567, true, "123万"}, {10050, true, "1.00万"}, {2.5e8, true, "2.50亿"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UITools::NumToString(c.value, c.chinese), c.expected) << c.value << (c.chinese ? " zh" : "");
}

TEST_F(UIToolsTest, ChangeLayerReachesEveryDescendantAndRefusesLayersOutOfRange) {
  GameObject* root = CreateGameObject("root");
  GameObject* child = CreateGameObject("child", &root->transform());
  GameObject* grandChild = CreateGameObject("grand", &child->transform());
  UITools::ChangeLayer(&root->transform(), 5);
  EXPECT_EQ(grandChild->layer(), 5);
  LogCapture log;
  // A refused layer must leave the whole tree alone, so root and child still have the 5 set
  // before.
  UITools::ChangeLayer(&root->transform(), 32);
  EXPECT_TRUE(log.Contains("Layer中不存在 ========= 32"));
  EXPECT_EQ(root->layer(), 5);
  EXPECT_EQ(child->layer(), 5);
}

TEST_F(UIToolsTest, CutUITypeAndClipboard) {
  EXPECT_EQ(UITools::CutUIType("Prefab/UI/BeginGameUI"), "BeginGameUI");
  // Without a slash there is nothing to cut, and the name comes back whole.
  EXPECT_EQ(UITools::CutUIType("BeginGameUI"), "BeginGameUI");
  UITools::CopyBuffer("backup");
  EXPECT_EQ(Engine::Get().clipboard().GetText(), "backup");
}

}  // namespace
