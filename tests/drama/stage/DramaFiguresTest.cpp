// The story stage's figures and heads: projection, facing, picture sets, walks, poses, depth,
// speech marks, save entries, and the heads' size, fade and glide.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/AssetSource.h"
#include "engine/Log.h"
#include "tests/drama/stage/StageFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

class DramaFigures : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    // A stage in the menu state: no scene runs, so nothing moves the figures but the test.
    stage = OpenStage(kNoSceneScript);
    ASSERT_NE(stage, nullptr);
  }
  // Makes the figure on the first request and returns the same one afterwards. EXPECT is used
  // because an ASSERT cannot stand in a function that returns a value.
  DramaObject& Figure(int hero) {
    DramaObject* figure = stage->DramaObjectWithUnitID(hero);
    EXPECT_NE(figure, nullptr) << hero;
    return *figure;
  }
  // A figure without a sprite gives an empty string, which matches no picture path.
  static std::string Picture(const DramaObject& figure) {
    const auto& sprite = figure.spriteRender->sprite;
    return sprite ? sprite->texture : "";
  }
  // Pictures are named by their lower-cased asset path.
  static std::string Path(const std::string& path) { return engine::LowerCase(path); }
  // Set 4, frame 1 gives image/rdrama/pmapobj/pmapobj4/1 once lower-cased, the form in which
  // textures are named.
  static std::string SetPicture(int set, int frame) {
    return Path("Image/RDrama/PMapObj/PMapObj" + std::to_string(set) + "/" + std::to_string(frame));
  }
  DramaLayer* stage = nullptr;
};

TEST_F(DramaFigures, ProjectionMatchesTheDiagonalViewAndItsClosedForm) {
  struct Case {
    engine::Vec2 grid, pixel;
  };
  for (const Case& c :
       {Case{{0, 0}, {-10, 386}}, Case{{49, 48}, {-2, -2}}, Case{{60, 40}, {150, -14}}, Case{{50, 50}, {-10, -14}}}) {
    // For (60, 40) the closed form gives x = 8 * 20 - 10 = 150 and y = 586 - 400 - 200 = -14, the
    // pixel in the table.
    engine::Vec2 at = DramaObject::PixelCoordWithShearCoord(c.grid);
    EXPECT_NEAR(at.x, c.pixel.x, 1e-3) << c.grid.x << "," << c.grid.y;
    EXPECT_NEAR(at.y, c.pixel.y, 1e-3) << c.grid.x << "," << c.grid.y;
  }
  // The steps 7.5 and 6.25 are exact in binary, so the loop variables gather no rounding error and
  // y does reach 80.
  for (float x = -20; x <= 80; x += 7.5f)
    for (float y = -20; y <= 80; y += 6.25f) {
      engine::Vec2 at = DramaObject::PixelCoordWithShearCoord({x, y});
      // Screen x depends on x - y alone and screen y on x + y alone. A step of one along both axes
      // therefore goes straight down by 8 pixels, which the walk times below build on.
      EXPECT_NEAR(at.x, 8 * (x - y) + 310 - 320, 2e-3) << x << "," << y;
      EXPECT_NEAR(at.y, 586 - 4 * (x + y) - 200, 2e-3) << x << "," << y;
    }
}

TEST_F(DramaFigures, AWalkFacesTheWayOfItsLongerLeg) {
  struct Case {
    engine::Vec2 from, to;
    RDramaObjectDirectionTag facing;
  };
  // Grid y grows to the south. Legs of equal length go to the x axis, so (2, 2) is East and (-2,
  // 2) is West. Without any movement the result is West, as only a positive x step gives East.
  for (const Case& c :
       {Case{{0, 0}, {3, 1}, RDramaObjectDirectionTagEast}, Case{{0, 0}, {1, -3}, RDramaObjectDirectionTagNorth},
        Case{{0, 0}, {-2, 2}, RDramaObjectDirectionTagWest}, Case{{0, 0}, {2, 2}, RDramaObjectDirectionTagEast},
        Case{{0, 0}, {0, 2}, RDramaObjectDirectionTagSouth}, Case{{2, 2}, {2, 2}, RDramaObjectDirectionTagWest}})
    EXPECT_EQ(DramaObject::DirectionFromCoord1(c.from, c.to), c.facing) << c.to.x << "," << c.to.y;
}

TEST_F(DramaFigures, AZeroWalkTakesNoTimeAndEndsInTheGivenFacing) {
  DramaObject& figure = Figure(1);
  figure.DisplayAnimationWithCoord({2, 2}, RDramaObjectDirectionTagEast, RDramaActionTagNone);
  engine::SequencePtr walk = figure.MoveToCoord({2, 2}, RDramaObjectDirectionTagSouth);
  EXPECT_FLOAT_EQ(walk->Duration(), 0);
  RunFrames(3);
  EXPECT_TRUE(walk->IsComplete());
  // The path rule gives West for a walk from (2, 2) to (2, 2), so South here comes from the
  // requested end facing.
  EXPECT_EQ(figure.currentDir, RDramaObjectDirectionTagSouth);
  EXPECT_FALSE(figure.spriteRender->flipX);
  EXPECT_FALSE(figure.frameAnimator->isPlay) << "the walk loop is paused at the goal";
}

TEST_F(DramaFigures, EachFacingShowsItsPictureSetAndMirroring) {
  DramaObject& figure = Figure(1);
  int n = figure.imageNum;
  ASSERT_EQ(n, Data().UnitInfoWithNum(1)->hero.numRAnim);
  struct Case {
    RDramaObjectDirectionTag facing;
    int set;
    bool mirrored;
  };
  // Two picture sets serve four facings: set n shows South and, mirrored, East; set n + 1 shows
  // North and, mirrored, West.
  for (const Case& c :
       {Case{RDramaObjectDirectionTagEast, n, true}, Case{RDramaObjectDirectionTagWest, n + 1, true},
        Case{RDramaObjectDirectionTagSouth, n, false}, Case{RDramaObjectDirectionTagNorth, n + 1, false}}) {
    figure.DisplayAnimationWithCoord({49, 48}, c.facing, RDramaActionTagNone);
    EXPECT_EQ(Picture(figure), SetPicture(c.set, 1)) << c.facing;
    EXPECT_EQ(figure.spriteRender->flipX, c.mirrored) << c.facing;
  }
}

TEST_F(DramaFigures, ANorthFacingFigureOfSetFourAsksForSetFive) {
  // The picture has to be added first, or the figure would have no sprite whose name could be
  // checked.
  assets->Add("Image/RDrama/PMapObj/PMapObj5/1", MemoryAssets::PngHeader(48, 64));
  // Changed before Figure(2) makes the figure, because the figure keeps the set number in its own
  // imageNum.
  Data().UnitInfoWithNum(2)->hero.numRAnim = 4;
  DramaObject& figure = Figure(2);
  figure.DisplayAnimationWithCoord({49, 48}, RDramaObjectDirectionTagNorth, RDramaActionTagNone);
  EXPECT_EQ(Picture(figure), SetPicture(5, 1));
}

TEST_F(DramaFigures, ANewFigureIsHiddenUntilDisplayed) {
  DramaObject& figure = Figure(1);
  EXPECT_TRUE(figure.gameObject()->activeSelf());
  // The root object is active while the sprite's object is off. That is why a figure made but
  // never shown still counts for a story save.
  EXPECT_FALSE(figure.spriteRender->gameObject()->activeSelf());
  EXPECT_EQ(figure.currentDir, RDramaObjectDirectionTagNorth);
  EXPECT_EQ(&Figure(1), &figure) << "one figure a hero";
  figure.DisplayAnimationWithCoord({49, 48}, RDramaObjectDirectionTagSouth, RDramaActionTagNone);
  EXPECT_TRUE(figure.spriteRender->gameObject()->activeInHierarchy());
  engine::Vec3 at = figure.transform().localPosition();
  // (49, 48) projects to x = 8 * 1 - 10 = -2 and y = 586 - 388 - 200 = -2.
  EXPECT_NEAR(at.x, -2, 1e-3);
  EXPECT_NEAR(at.y, -2, 1e-3);
}

TEST_F(DramaFigures, WalkTimesFollowTheProjectedLengthAndTheDeviceScale) {
  DramaObject& figure = Figure(1);
  figure.DisplayAnimationWithCoord({0, 0}, RDramaObjectDirectionTagSouth, RDramaActionTagNone);
  // (12.5, 12.5) lies 100 pixels straight down the screen from (0, 0).
  EXPECT_NEAR(figure.MoveToCoord({12.5f, 12.5f}, RDramaObjectDirectionTagSouth)->Duration(), 0.5, 1e-4);
  // The walk covers 100 pixels in 0.5 s, so 200 pixels a second. A device scale of 1.25 divides
  // the time: 0.5 / 1.25 = 0.4.
  UIManager::Instance().deviveScaleX = 1.25f;
  EXPECT_NEAR(figure.MoveToCoord({12.5f, 12.5f}, RDramaObjectDirectionTagSouth)->Duration(), 0.4, 1e-4);
  // UIManager is a shared instance, so the scale is put back; the next walk would otherwise take
  // 0.384 s instead of 0.48.
  UIManager::Instance().deviveScaleX = 1;
  figure.DisplayAnimationWithCoord({60, 40}, RDramaObjectDirectionTagSouth, RDramaActionTagNone);
  // (60, 40) lies at pixel (150, -14) and (54, 46) at (54, -14): 96 pixels at 200 a second take
  // 0.48 s.
  EXPECT_NEAR(figure.MoveToCoord({54, 46}, RDramaObjectDirectionTagSouth)->Duration(), 0.48, 1e-4);
}

TEST_F(DramaFigures, AWalkTurnsLoopsItsTwoFramesAndStandsAtTheGoal) {
  DramaObject& figure = Figure(1);
  figure.DisplayAnimationWithCoord({60, 40}, RDramaObjectDirectionTagSouth, RDramaActionTagNone);
  engine::SequencePtr walk = figure.MoveToCoord({54, 46}, RDramaObjectDirectionTagEast);
  // Six frames are about 0.1 s of a 0.48 s walk, so the checks below see the figure on its way.
  RunFrames(6);
  // The steps are -6 and 6, a tie that goes to the x axis, hence West. The East passed to
  // MoveToCoord is taken at the goal.
  EXPECT_EQ(figure.currentDir, RDramaObjectDirectionTagWest);
  EXPECT_TRUE(figure.frameAnimator->isPlay);
  EXPECT_EQ(figure.frameAnimator->frames.size(), 2u);
  // -1 repeats without end, so the two frames do not stop by themselves and the walk has to pause
  // them on arrival.
  EXPECT_EQ(figure.frameAnimator->Loop(), -1);
  ASSERT_TRUE(RunUntil([&] { return walk->IsComplete(); }, 120));
  RunFrames(1);
  EXPECT_FALSE(figure.frameAnimator->isPlay);
  EXPECT_EQ(figure.currentDir, RDramaObjectDirectionTagEast);
  EXPECT_EQ(figure.currentCoord.x, 54);
  EXPECT_EQ(figure.currentCoord.y, 46);
  EXPECT_EQ(Picture(figure), SetPicture(figure.imageNum, 1));
  engine::Vec3 at = figure.transform().localPosition();
  // This is the pixel x, 8 * (54 - 46) - 10 = 54. It equals the grid x by coincidence.
  EXPECT_NEAR(at.x, 54, 1e-2);
  EXPECT_NEAR(at.y, -14, 1e-2);
}

TEST_F(DramaFigures, AOneFramePoseFinishesAfterAboutAFifthOfASecond) {
  DramaObject& figure = Figure(1);
  figure.DisplayAnimationWithCoord({49, 48}, RDramaObjectDirectionTagSouth, RDramaActionTagNone);
  // Loads the pose's frames and returns the animator without starting it; the caller has to call
  // Play. The facing passed here takes effect at that moment.
  FrameAnimator* pose = figure.AnimationOfAction(RDramaActionTagCry, RDramaObjectDirectionTagWest);
  ASSERT_NE(pose, nullptr);
  EXPECT_FALSE(pose->isPlay) << "loaded, not played";
  ASSERT_EQ(pose->frames.size(), 1u);
  EXPECT_EQ(pose->frames[0]->texture, SetPicture(figure.imageNum + 1, 7));
  int finished = 0;
  // Registered before Play, so the callback is in place however short the pose is.
  figure.OnActionFinishedOnce([&] { ++finished; });
  int frames = 0;
  pose->Play(0);
  EXPECT_EQ(figure.currentDir, RDramaObjectDirectionTagWest) << "the pose turns the figure when it starts";
  // The limit of 60 frames ends the loop if the callback never comes, and the count checked below
  // then fails.
  while (finished == 0 && frames < 60) {
    RunFrames(1);
    ++frames;
  }
  EXPECT_EQ(finished, 1);
  // The tolerance admits 10 to 14 frames at 60 a second, that is about 0.17 to 0.23 s.
  EXPECT_NEAR(frames / 60.0, 0.2, 0.04);
}

TEST_F(DramaFigures, APoseCompletionFiresOnceNotOnLaterPausesOrPoses) {
  DramaObject& figure = Figure(1);
  figure.DisplayAnimationWithCoord({49, 48}, RDramaObjectDirectionTagSouth, RDramaActionTagNone);
  int finished = 0;
  figure.AnimationOfAction(RDramaActionTagHandsUp, RDramaObjectDirectionTagSouth);
  figure.OnActionFinishedOnce([&] { ++finished; });
  // AnimationOfAction loads into the figure's own frameAnimator, so playing that member plays the
  // pose prepared above.
  figure.frameAnimator->Play(0);
  ASSERT_TRUE(RunUntil([&] { return finished == 1; }, 60));
  // A walk ends with a pause of the animator, and another pose plays a pass of its own.
  engine::SequencePtr walk = figure.MoveToCoord({50, 50}, RDramaObjectDirectionTagSouth);
  ASSERT_TRUE(RunUntil([&] { return walk->IsComplete(); }, 120));
  RunFrames(2);
  figure.AnimationOfAction(RDramaActionTagCry, RDramaObjectDirectionTagSouth)->Play(0);
  // Half a second is more than the fifth of a second a one-frame pose takes, so a second call of
  // the callback would have happened by now.
  RunFrames(30);
  EXPECT_EQ(finished, 1);
}

TEST_F(DramaFigures, LowerFiguresAreDrawnOverHigherOnes) {
  DramaObject& figure = Figure(1);
  figure.DisplayAnimationWithCoord({49, 48}, RDramaObjectDirectionTagSouth, RDramaActionTagNone);
  // The order is 1000 minus the height cut towards zero: 1000 - 12 = 988 and 1000 + 5 = 1005. A
  // lower figure gets the higher order and covers those behind it.
  for (auto [y, order] : {std::pair{12.7f, 988}, std::pair{-5.5f, 1005}}) {
    figure.transform().SetLocalPosition({0, y, 0});
    // The frame lets the figure's update take over the new height before the order is read.
    RunFrames(1);
    EXPECT_EQ(figure.spriteRender->sortingOrder, order) << y;
  }
}

TEST_F(DramaFigures, TheSpeechMarkSitsOnTheSideTheFigureFaces) {
  DramaObject& figure = Figure(1);
  struct Case {
    RDramaObjectDirectionTag facing;
    bool first, second;
  };
  // talkIcon1 serves East, talkIcon2 serves South and West, and the two are never shown together
  // in these facings.
  for (const Case& c :
       {Case{RDramaObjectDirectionTagEast, true, false}, Case{RDramaObjectDirectionTagSouth, false, true},
        Case{RDramaObjectDirectionTagWest, false, true}}) {
    figure.DisplayAnimationWithCoord({49, 48}, c.facing, RDramaActionTagNone);
    figure.DisplayTalkIcon();
    EXPECT_EQ(figure.talkIcon1->activeSelf(), c.first) << c.facing;
    EXPECT_EQ(figure.talkIcon2->activeSelf(), c.second) << c.facing;
    figure.HideTalkIcon();
    EXPECT_FALSE(figure.talkIcon1->activeSelf());
    EXPECT_FALSE(figure.talkIcon2->activeSelf());
  }
}

TEST_F(DramaFigures, TheSaveEntryTruncatesTheCoordinates) {
  DramaObject& figure = Figure(1);
  // Coordinates are cut towards zero, so 3.7 is saved as 3 and -2.2 as -2, not -3. North is
  // written as 3.
  figure.DisplayAnimationWithCoord({3.7f, -2.2f}, RDramaObjectDirectionTagNorth, RDramaActionTagNone);
  EXPECT_EQ(figure.DramaObjectDictionary(),
            (engine::Json{{"UnitID", 1}, {"CoordX", 3}, {"CoordY", -2}, {"Direction", 3}}));
}

TEST_F(DramaFigures, HidingFadesTheFigureThenDeactivatesIt) {
  DramaObject& figure = Figure(1);
  figure.DisplayAnimationWithCoord({49, 48}, RDramaObjectDirectionTagSouth, RDramaActionTagNone);
  engine::SequencePtr hide = figure.HideAnimation();
  EXPECT_NEAR(hide->Duration(), 0.3, 1e-4);
  ASSERT_TRUE(RunUntil([&] { return hide->IsComplete(); }, 60));
  EXPECT_FALSE(figure.gameObject()->activeSelf());
  // The fade stops at 0.3 and not at 0, so it is the deactivation that makes the figure disappear.
  EXPECT_NEAR(figure.spriteRender->color.a, 0.3, 1e-4);
  figure.DisplayAnimationWithCoord({49, 48}, RDramaObjectDirectionTagSouth, RDramaActionTagNone);
  EXPECT_TRUE(figure.gameObject()->activeSelf());
  // Showing a hidden figure has to undo both steps, activation and opacity; with activation alone
  // it would come back at 0.3.
  EXPECT_EQ(figure.spriteRender->color.a, 1) << "shown again, opaque";
}

class DramaHeads : public DramaFigures {
 protected:
  DramaHead& HeadWithPicture(int hero, int numHead, int width) {
    // A width of 0 adds no picture, which is how a test gets a head whose picture cannot be found.
    if (width > 0)
      assets->Add("Image/Others/Head/Head" + std::to_string(numHead), MemoryAssets::PngHeader(width, width));
    // The number is set before the head is made, since a hero has one head and a later request
    // returns that same one.
    Data().UnitInfoWithNum(hero)->hero.numHead = numHead;
    DramaHead* head = stage->HeadObjectWithUnitID(hero);
    EXPECT_NE(head, nullptr);
    return *head;
  }
};

TEST_F(DramaHeads, AHeadIsSixtyFourUnitsWideAndStartsTransparent) {
  DramaHead& head = HeadWithPicture(1, 900, 128);
  EXPECT_EQ(head.unitID, 1);
  // The scale is 64 divided by the picture's width, here 64 / 128 = 0.5.
  EXPECT_FLOAT_EQ(head.spriteRenderer->transform().localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(head.spriteRenderer->Bounds().width, 64);
  // Starting at alpha 0 keeps a new head invisible until its fade-in runs.
  EXPECT_EQ(head.spriteRenderer->color.a, 0);
  EXPECT_EQ(head.spriteRenderer->sortingOrder, 10);
  EXPECT_EQ(stage->HeadObjectWithUnitID(1), &head) << "one head a hero";
}

TEST_F(DramaHeads, AHeadWithoutAPictureKeepsItsScaleAndSaysSo) {
  // The capture begins before the head is made, because the missing picture is reported while it
  // is being built.
  engine::LogCapture log;
  DramaHead& head = HeadWithPicture(1, 901, 0);
  engine::Vec3 scale = head.spriteRenderer->transform().localScale();
  // Without a picture there is no width to divide by, so the scale is left at 1.
  EXPECT_EQ(scale.x, 1);
  EXPECT_EQ(scale.y, 1);
  EXPECT_TRUE(log.Contains("Head901"));
}

TEST_F(DramaHeads, AHeadFadesInAtItsScriptPosition) {
  // Script positions count from the upper left with y going down: x becomes x - 320 and y becomes
  // 200 - y. So (100, 50) ends at (-220, 150).
  EXPECT_EQ(DramaHead::ConvertPos({0, 0}).x, -320);
  EXPECT_EQ(DramaHead::ConvertPos({0, 0}).y, 200);
  DramaHead& head = HeadWithPicture(1, 900, 128);
  engine::SequencePtr show = head.AnimOfDisplayWith({100, 50});
  EXPECT_NEAR(show->Duration(), 1, 1e-4);
  RunFrames(2);
  // After two frames the head is already at its place while its alpha is still below 1, so the
  // position is set at once and only the opacity is animated.
  EXPECT_EQ(head.transform().localPosition().x, -220);
  EXPECT_EQ(head.transform().localPosition().y, 150);
  EXPECT_LT(head.spriteRenderer->color.a, 1);
  ASSERT_TRUE(RunUntil([&] { return show->IsComplete(); }, 120));
  EXPECT_EQ(head.spriteRenderer->color.a, 1);
}

TEST_F(DramaHeads, AGlideIsMeasuredFromWhereTheHeadStandsInItsParent) {
  DramaHead& head = HeadWithPicture(1, 900, 128);
  // The head's parent stands away from the world origin: the glide's length is local.
  stage->headRoot->SetLocalPosition({300, 400, 0});
  head.transform().SetLocalPosition({0, 0, 0});
  engine::ValueTweenPtr glide = head.AnimofMoveTo({620, 600});  // to (300, -400) in the parent
  EXPECT_NEAR(glide->Duration(), 0.5, 1e-4);
  ASSERT_TRUE(RunUntil([&] { return glide->IsComplete(); }, 120));
  EXPECT_NEAR(head.transform().localPosition().x, 300, 1e-3);
  EXPECT_NEAR(head.transform().localPosition().y, -400, 1e-3);
}

}  // namespace

#endif
