// The floating HP bars on a demo battle: made for every unit, following it and the camera every
// frame, placed and hidden by the HP setting, coloured by side, tweened, and removed with the unit.
#include "screens/battle/UnitInfoItemUI.h"

#include "engine/Camera.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/HudItemRules.h"
#include "tests/screens/battle/HudItemFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Starts the battle and keeps the first player unit with its bar. Tests change the unit, the
// camera or the setting, run frames where the bar updates itself, and then read the bar's sliders,
// sprite and position.
class UnitInfoItemUITest : public HudItemFixture {
 protected:
  void SetUp() override {
    HudItemFixture::SetUp();
    ASSERT_TRUE(StartBattle(0));
    RunSeconds(1.2f);  // the opening script puts the enemies on the map
    player = FirstOf(Map()->playerUnits);
    ASSERT_NE(player, nullptr);
    bar = BarOf(*player);
    ASSERT_NE(bar, nullptr) << "the unit's bar is a real one under the container";
  }

  static engine::Vec3 Local(const engine::Transform& t) { return t.localPosition(); }
  // Gives an empty name when the fill or its sprite is missing, so a comparison fails without
  // following a null reference.
  static std::string FillName(const UnitInfoItemUI& b) {
    return b.hpFill && b.hpFill->sprite ? b.hpFill->sprite->name : std::string();
  }

  Unit* player = nullptr;
  UnitInfoItemUI* bar = nullptr;
};

TEST_F(UnitInfoItemUITest, EveryUnitOnTheMapHasItsBarColouredBySide) {
  struct Side {
    const UnitList* units;
    const char* sprite;
  };
  // Counts the bars looked at, since empty unit lists would let the loops pass without checking
  // anything.
  int checked = 0;
  for (const Side& side : {Side{&Map()->playerUnits, "Image/Mark/Mark2"}, Side{&Map()->friendUnits, "Image/Mark/Mark0"},
                           Side{&Map()->enemyUnits, "Image/Mark/Mark3"}}) {
    for (Unit* unit : *side.units) {
      UnitInfoItemUI* own = BarOf(*unit);
      ASSERT_NE(own, nullptr) << unit->UnitName();
      EXPECT_EQ(FillName(*own), side.sprite) << unit->UnitName();
      EXPECT_FALSE(own->damage->gameObject()->activeSelf()) << "the damage number waits for the battle";
      // The slider behind the HP slider starts level with it, so no lost HP shows before a hit.
      EXPECT_FLOAT_EQ(own->damageHp->value(), own->hp->value());
      ++checked;
    }
  }
  EXPECT_GE(checked, 2);
}

TEST_F(UnitInfoItemUITest, AnOwnerOutsideTheSidesLeavesTheFill) {
  struct Case {
    int owner;
    const char* sprite;
  };
  int ownOwner = player->owner;
  // The order of the cases matters, as an unknown owner keeps the sprite of the case before it: 5
  // follows the enemy and stays Mark3, while -1 follows the player and stays Mark2.
  for (const Case& c :
       {Case{OwnerFriend, "Image/Mark/Mark0"}, Case{OwnerEnemy, "Image/Mark/Mark3"}, Case{5, "Image/Mark/Mark3"},
        Case{OwnerPlayer, "Image/Mark/Mark2"}, Case{-1, "Image/Mark/Mark2"}}) {
    player->owner = c.owner;
    // Changing the owner alone does not recolour the bar in this test; SetData is called to read
    // it again.
    bar->SetData(*player);
    EXPECT_EQ(FillName(*bar), c.sprite) << "owner " << c.owner;
  }
  // The battle still holds this unit, so its real owner is put back.
  player->owner = ownOwner;
}

TEST_F(UnitInfoItemUITest, FollowsTheUnitAndTheCameraEveryFrame) {
  // Works the position out anew at each call, from wherever the camera and the unit stand at that
  // moment.
  auto expected = [&] {
    return UITools::WorldPointToUILocalPoint(engine::MainCamera(), player->transform().position());
  };
  engine::Vec2 at = expected();
  EXPECT_FLOAT_EQ(Local(bar->transform()).x, at.x);
  EXPECT_FLOAT_EQ(Local(bar->transform()).y, at.y);

  engine::Camera* camera = engine::MainCamera();
  ASSERT_NE(camera, nullptr);
  engine::Vec3 from = camera->transform().position();
  camera->transform().SetPosition({from.x + 48, from.y - 96, from.z});
  engine::Vec3 unitAt = player->transform().position();
  player->transform().SetPosition({unitAt.x + 48, unitAt.y, unitAt.z});
  // The bar is not told about the moves; its own update in this frame has to pick them up.
  RunFrames(1);
  engine::Vec2 moved = expected();
  EXPECT_NE(moved.x, at.x);
  EXPECT_FLOAT_EQ(Local(bar->transform()).x, moved.x);
  EXPECT_FLOAT_EQ(Local(bar->transform()).y, moved.y);
  EXPECT_FLOAT_EQ(Local(bar->transform()).z, 0);

  // The zoom changes the scale of the inner info object in x and y, here to a half, and leaves z
  // at 1.
  camera->orthographicSize = 320;
  RunFrames(1);
  EXPECT_FLOAT_EQ(bar->info->transform().localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(bar->info->transform().localScale().y, 0.5f);
  EXPECT_FLOAT_EQ(bar->info->transform().localScale().z, 1);
}

// Setting 0 shows the bar at height 0, 1 shows it at 103, and 2 hides it without moving it. Other
// values show it again without moving it.
TEST_F(UnitInfoItemUITest, PlacementBySetting) {
  struct Case {
    int hpType;
    bool shown;
    float y;
  };
  // 5 only shows the bar again, where the 1 before left it.
  for (const Case& c : {Case{0, true, 0}, Case{1, true, 103}, Case{2, false, 103}, Case{5, true, 103}, Case{0, true, 0},
                        Case{2, false, 0}, Case{-3, true, 0}}) {
    bar->SetHpDir(c.hpType);
    EXPECT_EQ(bar->info->activeSelf(), c.shown) << c.hpType;
    EXPECT_FLOAT_EQ(Local(bar->info->transform()).y, c.y) << c.hpType;
  }
  // The map's sweep reaches every bar.
  Map()->SetShowHp(2);
  for (Unit* unit : Map()->enemyUnits) EXPECT_FALSE(BarOf(*unit)->info->activeSelf());
}

TEST_F(UnitInfoItemUITest, NewBarsTakeTheStoredSettingAndReadAnOutOfRangeOneAsZero) {
  struct Case {
    int stored;
    bool shown;
    float y;
  };
  for (const Case& c : {Case{0, true, 0}, Case{1, true, 103}, Case{2, false, 0}, Case{7, true, 0}, Case{-2, true, 0}}) {
    // Stored before the bar is made, because a new bar takes its placement from the setting at
    // creation.
    engine::Engine::Get().settings().SetInt("show_hp_type", c.stored);
    // The handle has to be held while the bar is examined, since dropping it removes the bar. It
    // goes out of scope at the end of each pass.
    std::shared_ptr<UnitHpBar> made = UnitInfoItemUI::CreateFor(*player, &unitInfo->transform());
    ASSERT_NE(made, nullptr);
    // A new bar is added as the container's last child, and CreateFor returns just the handle, so
    // the bar itself is found by position.
    auto* fresh = unitInfo->transform()
                      .GetChild(unitInfo->transform().childCount() - 1)
                      ->gameObject()
                      ->GetComponent<UnitInfoItemUI>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->info->activeSelf(), c.shown) << c.stored;
    EXPECT_FLOAT_EQ(Local(fresh->info->transform()).y, c.y) << c.stored;
    // Both sliders of a new bar start full, whatever the unit's HP.
    EXPECT_FLOAT_EQ(fresh->hp->value(), 1);
    EXPECT_FLOAT_EQ(fresh->damageHp->value(), 1);
  }
}

TEST_F(UnitInfoItemUITest, HpTweensOverHalfASecondOfScaledTimeFromWhereItStands) {
  bar->SetHpValue(1, false);
  bar->SetDamageHp(0.4f);
  EXPECT_FLOAT_EQ(bar->damageHp->value(), 0.4f) << "the damage slider jumps";
  EXPECT_FLOAT_EQ(bar->hp->value(), 1);

  bar->SetHpValue(0.4f, true);
  // Half of the 0.5 second tween. The value is only required to lie between the two ends, so the
  // test does not depend on the easing curve.
  RunSeconds(0.25f);
  float halfway = bar->hp->value();
  EXPECT_LT(halfway, 1);
  EXPECT_GT(halfway, 0.4f);
  // Together 0.25 + 0.3 = 0.55 seconds have passed, just beyond the end of the tween, so the exact
  // target must be reached.
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(bar->hp->value(), 0.4f);

  // At double speed the same tween takes half the real time.
  engine::Engine::Get().time().timeScale = 2;
  bar->SetHpValue(1, true);
  // At double speed 0.27 real seconds are 0.54 scaled ones, past the 0.5 the tween needs. On
  // unscaled time it would still be on its way.
  RunSeconds(0.27f);
  EXPECT_FLOAT_EQ(bar->hp->value(), 1);
  // The time scale belongs to the shared engine, so it is put back before anything else runs on
  // it.
  engine::Engine::Get().time().timeScale = 1;

  bar->SetHpValue(0.25f, false);
  EXPECT_FLOAT_EQ(bar->hp->value(), 0.25f) << "without animation it jumps";

  // The unit's own HP change reaches its bar.
  player->info->currentHPV = player->info->maxHP / 2;
  player->SetHp(false);
  // The tolerance leaves room for a maximum that does not halve evenly: 50 of 101 is about 0.495.
  EXPECT_NEAR(bar->hp->value(), 0.5f, 0.02f);
}

TEST_F(UnitInfoItemUITest, DamageNumberShownColouredAndHidden) {
  bar->SetDamageShown(true);
  bar->SetDamageText("-15");
  bar->SetDamageColor({1, 0, 0, 1});
  EXPECT_TRUE(bar->damage->gameObject()->activeSelf());
  EXPECT_EQ(bar->damage->text, "-15");
  EXPECT_EQ(bar->damage->color, (engine::Color{1, 0, 0, 1}));
  bar->SetDamageShown(false);
  EXPECT_FALSE(bar->damage->gameObject()->activeSelf());
}

TEST_F(UnitInfoItemUITest, TheBarGoesWithItsHandleAndOutlivedHandlesDoNothing) {
  // A Ref turns false once its object is destroyed, so it can be asked afterwards. The plain bar
  // pointer must not be used after the reset below.
  engine::Ref<engine::GameObject> object(bar->gameObject());
  player->infoItemUI.reset();
  RunFrames(1);
  EXPECT_FALSE(object) << "dropping the unit's handle removes the bar";

  Unit* enemy = FirstOf(Map()->enemyUnits);
  ASSERT_NE(enemy, nullptr);
  // A second owner of the handle, which keeps it alive after its bar is gone.
  std::shared_ptr<UnitHpBar> handle = enemy->infoItemUI;
  // Destroying the container takes the bars under it along, while the handles remain with the
  // units and this test.
  engine::Destroy(unitInfo.Get());
  RunFrames(1);
  // Each call reaches a handle without a bar and has to return quietly; one that used the old bar
  // would touch a destroyed object.
  handle->SetHpValue(0.5f, true);
  handle->SetHpDir(1);
  handle->SetPos();
  handle->SetDamageShown(true);
  handle->SetShown(false);
  handle.reset();
  enemy->infoItemUI.reset();  // the bar went with its HUD: nothing left to remove
  RunFrames(1);
}

TEST_F(UnitInfoItemUITest, WithoutAUnitOrAContainerNothingHappens) {
  // Without a container there is nowhere to put a bar, so no handle is made and the caller gets
  // null.
  EXPECT_EQ(UnitInfoItemUI::CreateFor(*player, nullptr), nullptr);
  auto* loose = Build<UnitInfoItemUI>(UnitInfoItemUI::kTemplatePath);
  ASSERT_NE(loose, nullptr);
  engine::Vec3 before = loose->transform().localPosition();
  // The bar has no unit to follow, so neither the direct call nor the frame's own update may move
  // it.
  loose->SetPos();
  RunFrames(1);
  EXPECT_EQ(loose->transform().localPosition(), before);
  // An argument that holds a number and not a unit is ignored, and the bar stays without a unit.
  loose->SetData(UIArg(7));
  EXPECT_FALSE(loose->unit);
}

}  // namespace

#endif
