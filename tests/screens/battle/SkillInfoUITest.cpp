// The strategy detail card on its real template: its lines and pictures, a missing effect code,
// closing, and its texts fitting.
#include <string>

#include "foundation/ui/UITools.h"
#include "screens/battle/SkillInfoUI.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/screens/TextLayoutChecks.h"
#include "tests/screens/battle/InfoScreenshot.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Shows the card for a copy of the first strategy in the data, with distinct numbers written in so
// that a picture or text taken from the wrong field is noticed. Tests alter the copy and pass it
// to Show.
class SkillInfoUITest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    ASSERT_FALSE(Data().magicDic.empty());
    // A copy, so the changes below leave the data table as it is.
    magic = Data().magicDic.rows().front();
    magic.consume = 12;
    magic.numIcon = 3;
    magic.numRangeAttack = 4;
    magic.numRangeEffect = 2;
    ASSERT_FALSE(Data().constantMagicEffectCode.empty());
    // Takes the first code in the table, whichever it is, so the effect lookup is sure to find a
    // text.
    magic.numEffect = Data().constantMagicEffectCode.begin()->first;
  }
  // A card that is still open is closed first, so every call goes through a full opening. The card
  // receives the address of the caller's data, which therefore has to be alive during the opening.
  SkillInfoUI& Show(const MagicData& shown) {
    if (auto* open = dynamic_cast<SkillInfoUI*>(Manager().GetUI(kSkillInfoUIPath));
        open && open->gameObject()->activeSelf())
      open->Close();
    SkillInfoUI* card = OpenPop<SkillInfoUI>(kSkillInfoUIPath, {UIArg(&shown)});
    EXPECT_NE(card, nullptr);
    return *card;
  }
  // A missing image and a missing sprite both give a readable placeholder, so a comparison fails
  // with a message and does not crash.
  static std::string SpriteOf(const engine::Ref<engine::Image>& image) {
    return image.Get() && image->sprite ? image->sprite->name : "<none>";
  }
  MagicData magic;
};

TEST_F(SkillInfoUITest, ShowsTheStrategysLinesAndPictures) {
  SkillInfoUI& card = Show(magic);
  EXPECT_EQ(card.title->text, UITools::GetText(220));
  EXPECT_EQ(card.shifang->text, UITools::GetText(161));
  EXPECT_EQ(card.zuoyong->text, UITools::GetText(162));
  EXPECT_EQ(card.mp->text, UITools::GetText(magic.name) + "  " + UITools::GetText(159, {"12"}));
  // The effect takes two lookups: the strategy's code gives a text number, and that number gives
  // the words placed into text 160.
  const int effectText = Data().constantMagicEffectCode.at(magic.numEffect);
  EXPECT_EQ(card.effe->text, UITools::GetText(160, {UITools::GetText(effectText)}));
  EXPECT_EQ(card.des->text, UITools::GetText(magic.dspt));
  // The digit at the end of each picture's name comes from the strategy: icon 3, attack range 4
  // and effect range 2.
  EXPECT_EQ(SpriteOf(card.icon), "Image/Others/Magic/Magic3");
  EXPECT_EQ(SpriteOf(card.shifangImg), "Image/Others/HitEffArea/HitArea4");
  EXPECT_EQ(SpriteOf(card.zuoyongImg), "Image/Others/HitEffArea/EffArea2");
  RunFrames(1);
  for (const std::string& problem : TextLayoutProblems(*card.gameObject())) ADD_FAILURE() << problem;
  InfoScreenshot("skillinfo");

  card.close->onClick.Invoke();
  EXPECT_FALSE(card.gameObject()->activeSelf());
}

TEST_F(SkillInfoUITest, AnUnknownEffectCodeShowsAnEmptyEffect) {
  // A number expected to be missing from the effect table. The line keeps its wording with an
  // empty insert, and the other lines are still filled.
  magic.numEffect = 987654;
  SkillInfoUI& card = Show(magic);
  EXPECT_EQ(card.effe->text, UITools::GetText(160, {""}));
  EXPECT_EQ(card.mp->text, UITools::GetText(magic.name) + "  " + UITools::GetText(159, {"12"}));
}

TEST_F(SkillInfoUITest, ASecondStrategyReplacesTheFirst) {
  // Leaves the card open on purpose; the second Show finds it, closes it and opens it with the
  // other strategy.
  Show(magic);
  // The name stays the same, so the changed cost and icon alone show that the second strategy was
  // read.
  MagicData other = magic;
  other.consume = 3;
  other.numIcon = 7;
  SkillInfoUI& card = Show(other);
  EXPECT_EQ(card.mp->text, UITools::GetText(other.name) + "  " + UITools::GetText(159, {"3"}));
  EXPECT_EQ(SpriteOf(card.icon), "Image/Others/Magic/Magic7");
}

}  // namespace

#endif
