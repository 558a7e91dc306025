// Dialogue pages and place, chapter texts and message looks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/MessageBoxType.h"
#include "screens/boxes/BoxRules.h"

namespace {

using Pages = std::vector<std::string>;

// A page with three lines has no break after its last line, while each line of a shorter page
// keeps one: four lines give "a\nb\nc" and "d\n". A break at the very end starts no further page,
// and an empty text still gives one empty page. A backslash counts as a break only before an n.
TEST(DialogPages, CutsLinesIntoPagesOfThree) {
  struct Case {
    std::string text;
    Pages pages;
  };
  // "\\n" is the two characters a script writes; "\n" a real break. Both break a line.
  const std::vector<Case> cases = {
      {"a", {"a\n"}},
      {"a\\nb\\nc", {"a\nb\nc"}},
      {"a\nb\nc", {"a\nb\nc"}},
      {"a\\nb\\nc\\nd", {"a\nb\nc", "d\n"}},
      {"a\nb\\nc\nd\\ne", {"a\nb\nc", "d\ne\n"}},
      {"a\\nb\\nc\\nd\\ne\\nf\\ng", {"a\nb\nc", "d\ne\nf", "g\n"}},
      {"a\\n", {"a\n"}},
      {"a\n", {"a\n"}},
      {"a\\n\\n", {"a\n\n"}},
      {"a\\n\\nb", {"a\n\nb"}},
      {"a\\nb\\nc\\n", {"a\nb\nc"}},
      {"", {""}},
      {"\\n", {"\n"}},
      {"back\\slash n", {"back\\slash n\n"}},
  };
  for (const Case& c : cases) EXPECT_EQ(DialogPages(c.text), c.pages) << c.text;
}

// Either flag alone is enough for the low place, and both together change nothing more.
TEST(DialogBoxPlace, LowWhenAskedOrFixedLowElseHigh) {
  EXPECT_EQ(DialogBoxY(false, false), 260);
  EXPECT_EQ(DialogBoxY(true, false), -260);
  EXPECT_EQ(DialogBoxY(false, true), -260);
  EXPECT_EQ(DialogBoxY(true, true), -260);
}

// Adding 230 to the largest int would overflow, so such a number falls back to the base text, 230,
// as chapter 0 does.
TEST(ChapterText, IsTwoHundredThirtyPlusTheChapter) {
  EXPECT_EQ(ChapterTextNumber(0), 230);
  EXPECT_EQ(ChapterTextNumber(5), 235);
  EXPECT_EQ(ChapterTextNumber(2147483647), 230) << "no overflow from a script's number";
}

TEST(MessageBoxLook, NarrationAndMapHaveTheirOwnBoxesEveryOtherKindTheNormalOne) {
  EXPECT_EQ(MessageBoxLookOf(kMessageBoxTypeMagicName), MessageBoxLook::Normal);
  EXPECT_EQ(MessageBoxLookOf(kMessageBoxTypeHeroLvUp), MessageBoxLook::Normal);
  EXPECT_EQ(MessageBoxLookOf(kMessageBoxTypeEquipLvUp), MessageBoxLook::Normal);
  EXPECT_EQ(MessageBoxLookOf(kMessageBoxTypeMassWord), MessageBoxLook::Narration);
  EXPECT_EQ(MessageBoxLookOf(kMessageBoxTypeMapMsg), MessageBoxLook::Map);
  // A bare number outside the named constants used above gets the normal box too, so an unexpected
  // kind still has a look.
  EXPECT_EQ(MessageBoxLookOf(9), MessageBoxLook::Normal);
}

}  // namespace
