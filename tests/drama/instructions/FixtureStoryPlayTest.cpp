// The fixture story scene played to its end by the interpreter, through the real data hub,
// inventory and audio facade, with stand-in panels that close themselves (the choice box picks
// its first answer): the story's flags, money, bag, roster and music, and the panels it opened.
#include <gtest/gtest.h>

#include "drama/script/DramaScriptReader.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/ui/UITools.h"
#include "tests/drama/instructions/InstructionFixture.h"
#include "tests/fixtures/dramas/FixtureDramas.h"

namespace {

class FixtureStoryPlay : public InstructionFixture {
 protected:
  void SetUp() override {
    extraTexts = FixtureDramaText;
    InstructionFixture::SetUp();
    GameHooks::Current().dramaParser = &reader;
    PanelsCloseThemselves() = true;
  }
  DramaScriptReader reader;
};

std::string Describe(const PanelOpening& opening) {
  std::string text = opening.panel;
  for (const UIArg& arg : opening.args) {
    text += " | ";
    if (arg.Is<std::string>()) text += arg.Get<std::string>();
    if (arg.Is<int>()) text += std::to_string(arg.Get<int>());
    if (arg.Is<bool>()) text += arg.Get<bool>() ? "true" : "false";
    if (arg.Is<float>()) text += std::to_string(static_cast<int>(arg.Get<float>()));
  }
  return text;
}

TEST_F(FixtureStoryPlay, TheStoryPlaysToItsEnd) {
  std::shared_ptr<RDramaData> script = Data().LoadRDramaData(kFixtureDramaNumber);
  ASSERT_NE(script, nullptr);
  ASSERT_FALSE(script->story.empty());
  DramaMessageControl* story = NewController("rdrama", kDramaTypeR);
  story->SetData(script->story[0].dramas, nullptr, kDramaTypeR);
  ASSERT_TRUE(story->Excute());
  for (int frame = 0; frame < 1200 && story->dmcState != kDMCStateEnd; ++frame) RunFrames(1);
  ASSERT_EQ(story->dmcState, kDMCStateEnd);
  RunFrames(2);

  DataCache& data = Data();
  EXPECT_EQ(data.placeName, "柳溪营");
  EXPECT_TRUE(data.VarValueWith(10));
  EXPECT_FALSE(data.VarValueWith(11));
  EXPECT_TRUE(data.VarValueWith(12)) << "the first answer's branch";
  EXPECT_FALSE(data.VarValueWith(13));
  EXPECT_EQ(Purse().money, 700);
  EXPECT_EQ(Purse().ambition, 60);
  ASSERT_FALSE(Purse().weaponUnits.empty());
  EXPECT_EQ(Purse().weaponUnits.back()->equipment->num, 1);
  auto joined = data.UnitInfoWithNum(3);
  EXPECT_TRUE(joined->isPlayer);
  EXPECT_EQ(joined->level, 2);
  EXPECT_EQ(data.BGMName, "AudioTrack-21");

  std::vector<std::string> sounds;
  // A stop while nothing plays (the facade stops before it starts a track) is no sound of the story.
  for (const auto& call : audio->calls)
    if (call.op == "music" || call.op == "play" || (call.op == "stop-music" && !call.clip.empty()))
      sounds.push_back(call.op + " " + call.clip);
  EXPECT_EQ(sounds, (std::vector<std::string>{"music Sound/track21", "play Sound/se1", "stop-music Sound/track21"}));

  std::string joinText =
      UITools::SetGreen(UITools::GetText(joined->hero.name)) + UITools::GetText(167) + UITools::GetText(168);
  std::string itemText = UITools::GetText(106, {UITools::GetText(data.WeaponWithNum(1)->name)});
  std::vector<std::string> panels;
  for (const PanelOpening& opening : PanelOpenings()) panels.push_back(Describe(opening));
  EXPECT_EQ(panels, (std::vector<std::string>{
                        "DialogUI | 1 | 天色将晚，先在营中歇一夜。 | true",
                        "DialogUI | 2 | 旗已备好，明早渡河。 | true",
                        "HeroLvUpMessageUI | 众人士气高涨。 | 3 | 99999",
                        "InteractionUI | 今夜出发 | 等到天明 | ",
                        "HeroLvUpMessageUI | " + joinText + " | 1 | 99999",
                        "HeroLvUpMessageUI | " + itemText + " | 1 | 99999",
                    }));
}

}  // namespace
