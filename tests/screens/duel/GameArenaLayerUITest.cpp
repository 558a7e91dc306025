// The duel overlay on its real template: what each opening resets, the versus card's second, the
// speech boxes' lines and faces, one stage for both fighters, and a layout whose texts fit.
#include <gtest/gtest.h>

#include <string>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/TemplateLoader.h"
#include "foundation/ui/UITools.h"
#include "tests/screens/TextLayoutChecks.h"
#include "tests/screens/duel/DuelFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Drives the duel overlay through its opening, its versus card and its speech boxes, then reads
// back the scene objects instead of calling into their logic. Building an animation changes
// nothing on screen by itself: the tests step the engine before they expect a box or the card to
// appear or go. The fighters, boxes and panel are the same objects across openings, so state left
// by one duel can reach the next. The last test rebuilds the panel from an altered template and
// looks for the logged complaint.
class GameArenaLayerUITest : public DuelFixture {
 protected:
  DramaDialogItemUI& Up() { return *overlay->dialogUp.Get(); }
  DramaDialogItemUI& Down() { return *overlay->dialogDown.Get(); }
  static bool ShownSelf(engine::Component& component) { return component.gameObject()->activeSelf(); }
  // Returns a reference to one static object that each call clears and refills. Read the result
  // before calling again: two references held together would both show the later general. A number
  // without a table row keeps the default name and head.
  static const HeroInfoData& Hero(int num) {
    static HeroInfoData hero;
    hero = HeroInfoData();
    hero.num = num;
    if (const HeroData* row = DataCache::GetInstance().HeroWithNum(num)) {
      hero.name = row->name;
      hero.numHead = row->numHead;
    }
    return hero;
  }
};

// The player starts one unit length right of the middle and the enemy one to the left, so the
// midpoint is (96 + -96) / 2 = 0. Both holders carry the same 1.5 scale, which keeps distances
// equal for the two fighters.
TEST_F(GameArenaLayerUITest, FightersAndBoxesAreMadeOnceUnderOneStage) {
  EXPECT_EQ(overlay->playerUnit, overlay->playerFighter.Get());
  EXPECT_EQ(overlay->enemyUnit, overlay->enemyFighter.Get());
  EXPECT_EQ(overlay->dramaDialogUpItemUI, overlay->dialogUp.Get());
  EXPECT_EQ(overlay->dramaDialogDownItemUI, overlay->dialogDown.Get());
  EXPECT_EQ(Player().transform().parent(), &overlay->player->transform());
  EXPECT_EQ(Enemy().transform().parent(), &overlay->enemy->transform());
  EXPECT_FLOAT_EQ(overlay->player->transform().localScale().x, 1.5f);
  EXPECT_FLOAT_EQ(overlay->enemy->transform().localScale().y, 1.5f);
  EXPECT_FLOAT_EQ(Player().unitLength, 96);
  EXPECT_FLOAT_EQ(X(Player()), 96);
  EXPECT_FLOAT_EQ(X(Enemy()), -96);
  EXPECT_EQ(overlay->MidLogPosForUnits().x, 0);
  EXPECT_EQ(overlay->midPointOfUnits.y, 0);
}

TEST_F(GameArenaLayerUITest, ReopeningPutsTheFightersBackAndHidesTheBoxesButKeepsAGreyFighter) {
  BindBoth();
  Up().DialogAnimWithHero(Hero(14), "a", true);
  Down().DialogAnimWithHero(Hero(0), "b", false);
  // The death greys the enemy and the next line moves the player off his mark, so the reopening
  // has both a position to restore and a colour to leave alone.
  Enemy().AnimOfDead();
  Player().transform().SetLocalPosition({-192, 0, 0});
  Step();
  Step(1.0f);
  // Without a visible box here, the check after reopening that it is hidden would prove nothing.
  ASSERT_TRUE(ShownSelf(Up()));
  overlay->Close();
  // Another panel in between, as a battle's turn would open; then the next duel.
  OpenPop<UIBase>(kWinRewardUIPath);
  // The same pointer must come back: a newly built overlay would have default positions and hidden
  // boxes anyway, and the reset would go untested.
  ASSERT_EQ(OpenPop<GameArenaLayerUI>(kGameArenaLayerUIPath), overlay);
  EXPECT_FLOAT_EQ(X(Player()), 96);
  EXPECT_FLOAT_EQ(X(Enemy()), -96);
  EXPECT_FALSE(ShownSelf(Up()));
  EXPECT_FALSE(ShownSelf(Down()));
  EXPECT_NEAR(Sprite(Enemy()).color.r, 0.5f, 0.001f) << "grey until displayed again";
}

TEST_F(GameArenaLayerUITest, TheVersusCardShowsBothGeneralsForOneSecondAlone) {
  BindBoth();
  // Gives the card a line already on its way to the lower box, which it has to keep hidden.
  Down().DialogAnimWithHero(Hero(0), "b", false);
  engine::SequencePtr card = overlay->AnimOfDisplayArenaStartWithEnemyID();
  EXPECT_NEAR(card->Duration(), 1.0f, 0.001f);
  // The bare step starts the sequence and uses practically none of its second: after 0.99 more the
  // card still stands, and the final 0.01 takes it away.
  Step();
  Step(0.99f);
  EXPECT_FALSE(ShownSelf(Player()));
  EXPECT_FALSE(ShownSelf(Enemy()));
  EXPECT_FALSE(ShownSelf(Up()));
  EXPECT_FALSE(ShownSelf(Down()));
  EXPECT_TRUE(overlay->vs->activeSelf());
  EXPECT_TRUE(ShownSelf(*overlay->phead.Get()));
  EXPECT_TRUE(ShownSelf(*overlay->ehead.Get()));
  EXPECT_EQ(overlay->pname->text, UITools::GetText(Hero(0).name));
  EXPECT_EQ(overlay->ename->text, UITools::GetText(Hero(14).name));
  ASSERT_TRUE(overlay->phead->sprite);
  // The layout is measured while the card is up, because its names are hidden again a step later.
  for (const std::string& problem : TextLayoutProblems(*overlay->gameObject())) ADD_FAILURE() << problem;
  Step(0.01f);
  EXPECT_FALSE(overlay->vs->activeSelf());
  EXPECT_FALSE(ShownSelf(*overlay->phead.Get()));
  EXPECT_FALSE(ShownSelf(*overlay->ehead.Get()));
}

TEST_F(GameArenaLayerUITest, LinesBreakAtBackslashNAndAFallenFaceStaysGreyUntilShownAgain) {
  // The source text holds a backslash and the letter n as two characters, and the box must turn
  // them into one real line break. The sequence lasts no time at all, yet its changes still wait
  // for the next step.
  engine::SequencePtr shown = Up().DialogAnimWithHero(Hero(14), "看刀\\n接招", true);
  EXPECT_EQ(shown->Duration(), 0);
  EXPECT_FALSE(ShownSelf(Up())) << "built, not yet run";
  Step();
  EXPECT_TRUE(ShownSelf(Up()));
  EXPECT_EQ(Up().dialog->text, "看刀\n接招");
  EXPECT_EQ(Up().heroName->text, UITools::GetText(Hero(14).name));
  EXPECT_TRUE(Up().head->sprite);
  for (const std::string& problem : TextLayoutProblems(*overlay->gameObject())) ADD_FAILURE() << problem;

  // The grey halves the colour but leaves alpha at 1, so the face darkens without fading. A plain
  // change of talk must not undo it; only showing the general anew brings the red channel back to
  // 1.
  Up().FaceDeadAnim();
  Up().SetTalk("败了\\n撤");
  EXPECT_EQ(Up().dialog->text, "败了\n撤");
  EXPECT_NEAR(Up().head->color.r, 0.5f, 0.001f);
  EXPECT_EQ(Up().head->color.a, 1);
  Up().DialogAnimWithHero(Hero(14), "再来", true);
  Step();
  EXPECT_EQ(Up().head->color.r, 1);

  // A hidden box takes the line invisibly.
  Down().SetTalk("x");
  EXPECT_FALSE(ShownSelf(Down()));
  EXPECT_EQ(Down().dialog->text, "x");
}

// Moves the enemy's holder in the template so that the two fighters no longer share an origin,
// which the overlay must report when it is created.
TEST_F(GameArenaLayerUITest, HoldersAtTwoPlacesAreReportedWhenThePanelIsMade) {
  std::string text = *assets->Read(kGameArenaLayerUIPath);
  engine::Json doc = engine::Json::parse(text);
  for (auto& child : doc["children"])
    if (child["name"] == "enemy_obj") child["rect"]["anchoredPosition"] = {-200, -60};
  // The finished panel and the cached template both have to go, or the next opening would reuse
  // them and never see the altered text. Nothing below uses `overlay` after this release.
  Manager().ReleaseUI(kGameArenaLayerUIPath);
  assets->Add(kGameArenaLayerUIPath, doc.dump());
  engine::Engine::Get().templates().ClearCache();
  // Capturing starts before the panel is opened because the message is written while it is being
  // made.
  engine::LogCapture log;
  OpenPop<GameArenaLayerUI>(kGameArenaLayerUIPath);
  EXPECT_TRUE(log.Contains("not at one place")) << log.All();
}

}  // namespace

#endif
