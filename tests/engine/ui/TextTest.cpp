/*
 * Follows text from markup to measured lines. ParseRichText cuts a tagged string into styled runs,
 * BreakLines wraps those runs to a width using text metrics, and the Text component derives its
 * preferred size from the resulting lines. The last test covers the UTF-8 helpers. Only the
 * component test needs an engine and a canvas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "UiTestSupport.h"
#include "engine/Utf8.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

using namespace uitest;

namespace {

// Writes each run in brackets with only what differs from the default style of size 14 in white,
// so an unstyled run is just its text. Alpha is left out: #00FF0080 shows as 0,255,0.
std::string Describe(const std::vector<TextRun>& runs) {
  std::ostringstream out;
  for (auto& run : runs) {
    out << "[" << run.text;
    if (run.style.bold) out << "|b";
    if (run.style.italic) out << "|i";
    if (run.style.size != 14) out << "|" << run.style.size;
    if (run.style.color != Color::White())
      out << "|" << std::lround(run.style.color.r * 255) << "," << std::lround(run.style.color.g * 255) << ","
          << std::lround(run.style.color.b * 255);
    out << "]";
  }
  return out.str();
}

}  // namespace

TEST(RichText, TagsStyleRunsAndMalformedOnesStayPlain) {
  struct Case {
    const char* text;
    const char* runs;
  } cases[] = {
      {"攻击<color=#FF0000>+5</color>", "[攻击][+5|255,0,0]"},
      {"<b>粗<i>斜</i></b>平", "[粗|b][斜|b|i][平]"},
      {"<size=20>大</size>小", "[大|20][小]"},
      {"第一行\n第二行", "[第一行][\n][第二行]"},
      {"<color=red>x</color>", "[<color=red>x</color>]"},
      {"a</b>b", "[a</b>b]"},
      {"<b>a</i>b</b>", "[a</i>b|b]"},
      {"<size=0>x", "[<size=0>x]"},
      {"1 < 2 > 0", "[1 < 2 > 0]"},
      {"<color=#00FF0080>半</color>", "[半|0,255,0]"},
  };
  for (const Case& c : cases) EXPECT_EQ(Describe(ParseRichText(c.text, TextStyle{})), c.runs) << c.text;
  // With the last argument false, tags are not read at all and stay in the text.
  EXPECT_EQ(Describe(ParseRichText("<b>x</b>", TextStyle{}, false)), "[<b>x</b>]");
}

TEST(RichText, LinesBreakAtSpacesOrBetweenWideCharacters) {
  HeadlessTextMetrics metrics;  // wide characters 1 em, others half
  auto plain = [&](const std::string& text, float width) {
    std::vector<std::string> lines;
    for (auto& line : BreakLines(ParseRichText(text, TextStyle{}), width, metrics, 1, 14))
      lines.push_back(line.Plain());
    return lines;
  };
  // At 10 units an em, 40 units hold four Chinese characters or eight latin ones.
  auto tenUnits = [&](const std::string& text, float width) {
    std::vector<std::string> lines;
    TextStyle style;
    style.size = 10;
    for (auto& line : BreakLines(ParseRichText(text, style), width, metrics, 1, 10)) lines.push_back(line.Plain());
    return lines;
  };
  // Four characters of 10 fill the 40 exactly; a fifth would need 50.
  EXPECT_EQ(tenUnits("关羽张飞赵云马超", 40), (std::vector<std::string>{"关羽张飞", "赵云马超"}));
  // Eight characters of 5 make 40, so "move the" just fits, and the space at the break belongs to
  // neither line.
  EXPECT_EQ(tenUnits("move the army", 40), (std::vector<std::string>{"move the", "army"}));
  // Without a space to break at, the word itself is cut where it is full.
  EXPECT_EQ(tenUnits("abcdefghij", 40), (std::vector<std::string>{"abcdefgh", "ij"}));
  EXPECT_EQ(tenUnits("甲乙\n丙", 100), (std::vector<std::string>{"甲乙", "丙"}));
  // Empty text still gives one empty line, not an empty list.
  EXPECT_EQ(plain("", -1), std::vector<std::string>{""});
}

TEST(TextComponent, PreferredSizeFollowsSizeSpacingAndLines) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  GameObject* object = MakeRect("Label", &canvas->transform(), {40, 10});
  auto* text = object->AddComponent<Text>();
  text->fontSize = 10;
  text->text = "关羽张飞赵云";
  RefreshLayout(object->transform());
  // One line unwrapped is 60 wide; wrapped at 40 there are two lines of 12.5.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 60);
  EXPECT_FLOAT_EQ(text->preferredHeight(), 25);
  text->lineSpacing = 2;
  // Spacing multiplies the line height: 2 lines × 12.5 × 2.
  EXPECT_FLOAT_EQ(text->preferredHeight(), 50);
  text->horizontalOverflow = Text::HorizontalOverflow::Overflow;
  // Overflowing text ignores the width of 40 and is not wrapped.
  EXPECT_EQ(text->Lines().size(), 1u);
  text->lineSpacing = 1;
  text->text = "<size=20>大</size>小";
  // One character of 20 and one of 10.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 30);
  // The largest run sets the line's height: 20 × 1.25 = 25.
  EXPECT_FLOAT_EQ(text->preferredHeight(), 25);
  // A fitter sizes the label to its text.
  auto* fitter = object->AddComponent<ContentSizeFitter>();
  fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  RefreshLayout(object->transform());
  EXPECT_EQ(object->transform().layout.size, (Vec2{30, 25}));
}

TEST(Utf8Text, EditingKeepsWholeCharacters) {
  std::string text = "赵云a😀";
  // Eleven bytes, but four characters; the emoji alone takes four bytes.
  EXPECT_EQ(CodePointCount(text), 4u);
  RemoveLastCodePoint(text);
  EXPECT_EQ(text, "赵云a");
  EXPECT_EQ(FirstCodePoints("关羽张飞", 2), "关羽");
  // E8 announces three bytes and only two are there; each becomes its own replacement character.
  EXPECT_EQ(DecodeUtf8("\xE8\xB5"), (std::u32string{U'\uFFFD', U'\uFFFD'})) << "a cut sequence";
  // These two bytes would spell "/", which must be written as a single byte.
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::u32string{U'\uFFFD', U'\uFFFD'})) << "an overlong form";
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("繁體字")), "繁體字");
}
