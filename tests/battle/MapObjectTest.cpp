// Map objects that scripts add (fire, boats, gates, poison) with the terrain they bring, and
// strategy effects played on a tile, on demo map 1 with the demo pictures, sounds and effects.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "foundation/data/CodeTables.h"
#include "foundation/kit/FrameAnimator.h"
#include "foundation/shell/GameLanch.h"
#include "tests/battle/TilesFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Gives each test a fresh demo map 1 and helpers that look at the objects below battleObjectTs,
// the parent of the pictures that the map adds.
class MapObjectTest : public TilesFixture {
 protected:
  void SetUp() override {
    TilesFixture::SetUp();
    GameLanch::camLerp = false;
    map = &MakeMap(1);
  }
  // A snapshot in child order, oldest first. The pointers are not owned and dangle once an object
  // is destroyed, so tests call this again after running frames.
  std::vector<engine::GameObject*> Objects() const {
    std::vector<engine::GameObject*> objects;
    for (auto& child : map->battleObjectTs->gameObject()->children()) objects.push_back(child.get());
    return objects;
  }
  // The sprite sits on the child "icon"; the object itself carries the position and the animator.
  static engine::SpriteRenderer* Icon(engine::GameObject* object) {
    return object->transform().Find("icon")->gameObject()->GetComponent<engine::SpriteRenderer>();
  }
  static std::string Picture(engine::GameObject* object) {
    engine::SpriteRenderer* icon = Icon(object);
    return icon->sprite ? icon->sprite->name : "";
  }
  // Runs the sequence to its end (at most `seconds`), one frame at a time.
  static void RunUntilComplete(const engine::SequencePtr& sequence, float seconds) {
    // Frames last 1/60 s, and two spare ones cover the start and rounding. The limit keeps a
    // sequence that never ends from hanging the test, so callers check IsComplete themselves.
    for (int frame = 0; frame < seconds * 60 + 2 && !sequence->IsComplete(); ++frame) engine::Engine::Get().RunFrame();
  }
  GameLayer* map = nullptr;
};

TEST_F(MapObjectTest, FireBurnsInFourFramesOfHalfASecondAndTurnsTheTileToFire) {
  const engine::Vec2 coord{3, 4};
  // The arguments are the object kind, the terrain it brings, the tile, the picture index that
  // gates use, and whether it comes with sound and camera.
  auto sequence = map->AnimOfAddObjectWithType(BattleObjectTypeFire, TileTypeFire, coord, 0, false);
  // Recorded at once, shown when the sequence plays.
  ASSERT_EQ(map->objects.size(), 1u);
  EXPECT_EQ(map->objects[0].objectType, BattleObjectTypeFire);
  EXPECT_EQ(map->objects[0].coord, coord);
  EXPECT_EQ(map->objects[0].tileType, TileTypeFire);
  EXPECT_TRUE(Objects().empty());

  engine::Engine::Get().RunFrame();
  ASSERT_EQ(Objects().size(), 1u);
  engine::GameObject* fire = Objects()[0];
  engine::Vec2 at = map->PositionForTileCoord(coord);
  EXPECT_EQ(fire->transform().localPosition(), engine::Vec3(at.x, at.y, 0));
  EXPECT_EQ(Icon(fire)->sortingOrder, 2);
  // The object took order 2 and the counter moved on, so the next one will be drawn above it.
  EXPECT_EQ(map->addObjOrder, 3);
  const TileData& tile = *map->GetTileData(coord);
  EXPECT_EQ(tile.tileType, TileTypeFire);
  EXPECT_TRUE(tile.isDirty);
  // The tile record and the drawn tile map are separate and must change together.
  EXPECT_EQ(map->tileMap->GetTileID(3, 4), TileTypeFire);
  auto* animator = fire->GetComponent<FrameAnimator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->nowAnim, "AnimOfAddObjectWithType");
  // Despite its name, this is the time one picture stays up in seconds, not a number of pictures
  // per second.
  EXPECT_FLOAT_EQ(animator->Framerate(), 0.5f);
  EXPECT_EQ(animator->GetFrames().size(), 4u);
  EXPECT_EQ(Played("Se19"), 0);

  // The pictures change every 30 frames of 1/60 s, round and round (a flip-book holds its first
  // picture for two intervals when it starts).
  std::vector<std::string> seen{Picture(fire)};
  std::vector<int> changedAt;
  // The first picture holds for about 60 frames and the others for 30, so changes fall near frames
  // 60, 90, 120, 150 and 180. That makes five changes and six pictures; a sixth change would need
  // about 210 frames.
  for (int frame = 1; frame <= 185; ++frame) {
    engine::Engine::Get().RunFrame();
    if (Picture(fire) != seen.back()) {
      seen.push_back(Picture(fire));
      changedAt.push_back(frame);
    }
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"mark22", "mark23", "mark24", "mark25", "mark22", "mark23"}));
  // Only the gaps between changes are measured, which leaves out the longer first hold. One frame
  // of slack allows for rounding in the summed frame times.
  for (size_t i = 1; i < changedAt.size(); ++i) EXPECT_NEAR(changedAt[i] - changedAt[i - 1], 30, 1);
}

TEST_F(MapObjectTest, EveryAnimatedKindShowsItsFramesWithItsSound) {
  struct Case {
    int objectType;
    std::vector<std::string> pictures;
    const char* sound;
  };
  const Case cases[] = {
      {BattleObjectTypeFire, {"mark22", "mark23", "mark24", "mark25"}, "Se19"},
      {BattleObjectTypeBoat, {"mark26", "mark27"}, "Se29"},
      {BattleObjectTypeFireBoat, {"mark65", "mark66"}, "Se19"},
      {BattleObjectTypePoison, {"mark69", "mark70"}, "Se19"},
  };
  float x = 0;
  for (const Case& c : cases) {
    // Each kind gets its own column in row 10, so no object lands on the tile of another.
    engine::Vec2 coord{x++, 10};
    // Three of the four kinds share Se19, so the test compares with the count before the call
    // instead of expecting 1.
    int played = Played(c.sound);
    map->AnimOfAddObjectWithType(c.objectType, None, coord, 0, true);
    engine::Engine::Get().RunFrame();
    // New objects are added as the last child, so the back of the list is the one just made.
    engine::GameObject* object = Objects().back();
    std::vector<std::string> pictures;
    for (auto& sprite : object->GetComponent<FrameAnimator>()->GetFrames()) pictures.push_back(sprite->name);
    EXPECT_EQ(pictures, c.pictures) << c.objectType;
    EXPECT_EQ(Played(c.sound), played + 1) << c.objectType;
    // With sound the camera comes to the object and the cursor marks it.
    EXPECT_EQ(map->cursor->position(), engine::Vec3(map->PositionForTileCoord(coord)));
    // None as terrain leaves the tile as it was, so it is not marked as changed.
    EXPECT_FALSE(map->GetTileData(coord)->isDirty);
  }
  // Later objects are drawn above earlier ones.
  std::vector<int> orders;
  for (engine::GameObject* object : Objects()) orders.push_back(Icon(object)->sortingOrder);
  EXPECT_EQ(orders, (std::vector<int>{2, 3, 4, 5}));
}

TEST_F(MapObjectTest, AGateWithSoundCentresWaitsTwoSecondsShowsTheGateAndWaitsOneMore) {
  const engine::Vec2 coord{12, 7};
  auto sequence = map->AnimOfAddObjectWithType(BattleObjectTypeGate, TileTypeGate, coord, 2, true);
  bool complete = false;
  sequence->OnComplete([&] { complete = true; });
  // Two seconds of waiting before the gate appears and one after it.
  EXPECT_FLOAT_EQ(sequence->Duration(), 3);

  engine::Engine::Get().RunFrame();
  EXPECT_EQ(map->cursor->position(), engine::Vec3(map->PositionForTileCoord(coord)));
  // Map 1 is narrower than the view: the camera stands at x 400 and rises to the gate's row.
  EXPECT_EQ(map->cam->desPos, engine::Vec3(400, 360, -10));
  EXPECT_EQ(Played("Se18"), 1);
  EXPECT_TRUE(Objects().empty());

  // With the frame already run this makes 116 frames, 116 / 60 = 1.93 s, just short of the
  // two-second wait.
  engine::Engine::Get().RunFrames(115);  // 1.93 s in
  EXPECT_TRUE(Objects().empty());
  // The tile must not be a gate beforehand, or the check after the wait would prove nothing.
  EXPECT_NE(map->GetTileData(coord)->tileType, TileTypeGate);
  engine::Engine::Get().RunFrames(10);  // 2.1 s
  ASSERT_EQ(Objects().size(), 1u);
  // The index 2 passed above picks the picture "gate2".
  EXPECT_EQ(Picture(Objects()[0]), "gate2");
  // A gate is a single still picture, so it gets no animator.
  EXPECT_EQ(Objects()[0]->GetComponent<FrameAnimator>(), nullptr);
  EXPECT_EQ(map->GetTileData(coord)->tileType, TileTypeGate);
  EXPECT_EQ(map->tileMap->GetTileID(12, 7), TileTypeGate);

  engine::Engine::Get().RunFrames(50);  // 2.93 s
  EXPECT_FALSE(complete);
  // 186 frames in all, or 3.1 s, which is past the full duration of 3 s.
  engine::Engine::Get().RunFrames(10);
  EXPECT_TRUE(complete);
}

TEST_F(MapObjectTest, AGateRebuiltFromASaveStandsAtOnceWithoutSoundOrCamera) {
  // Both positions are taken before the call, since the point is that a silent object moves
  // neither camera nor cursor.
  engine::Vec3 camera = mainCamera->transform().position();
  engine::Vec3 cursor = map->cursor->position();
  auto sequence = map->AnimOfAddObjectWithType(BattleObjectTypeGate, None, {2, 2}, 1, false);
  EXPECT_FLOAT_EQ(sequence->Duration(), 0);
  // Even with a duration of 0 the gate appears only when the sequence plays, so one frame must
  // run.
  engine::Engine::Get().RunFrame();
  ASSERT_EQ(Objects().size(), 1u);
  EXPECT_EQ(Picture(Objects()[0]), "gate1");
  EXPECT_EQ(Played("Se18"), 0);
  EXPECT_EQ(mainCamera->transform().position(), camera);
  EXPECT_EQ(map->cursor->position(), cursor);
  EXPECT_FALSE(map->GetTileData({2, 2})->isDirty);
}

TEST_F(MapObjectTest, ABigRiverWashesAwayThePictureOnItsTileAndAddsNone) {
  map->AnimOfAddObjectWithType(BattleObjectTypeBoat, TileTypeShip, {5, 5}, 0, false);
  map->AnimOfAddObjectWithType(BattleObjectTypeBoat, TileTypeShip, {6, 5}, 0, false);
  engine::Engine::Get().RunFrame();
  ASSERT_EQ(Objects().size(), 2u);
  // The second boat is kept by pointer to show that the river removes only the picture on its own
  // tile.
  engine::GameObject* other = Objects()[1];

  // The terrain decides here, not the object kind: a boat is passed, but with TileTypeBigRiver no
  // boat is added.
  map->AnimOfAddObjectWithType(BattleObjectTypeBoat, TileTypeBigRiver, {5, 5}, 0, false);
  engine::Engine::Get().RunFrame();
  EXPECT_EQ(Objects(), std::vector<engine::GameObject*>{other});
  EXPECT_EQ(map->GetTileData({5, 5})->tileType, TileTypeBigRiver);
  EXPECT_EQ(map->tileMap->GetTileID(5, 5), TileTypeBigRiver);
  // The river is recorded as a third entry, and the entry of the boat it washed away stays in the
  // list.
  ASSERT_EQ(map->objects.size(), 3u);
  EXPECT_EQ(map->objects[2].tileType, TileTypeBigRiver);
  // The boats took orders 2 and 3; the river adds no picture and so uses none.
  EXPECT_EQ(map->addObjOrder, 4);
}

TEST_F(MapObjectTest, AnUnknownKindIsRefusedWithAWarning) {
  engine::LogCapture log;
  auto sequence = map->AnimOfAddObjectWithType(7, TileTypeFire, {1, 1}, 0, true);
  // A refused object still yields a sequence that completes, so callers can wait on it without a
  // null check.
  ASSERT_NE(sequence, nullptr);
  EXPECT_TRUE(log.Contains("Wrong object Type"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  RunUntilComplete(sequence, 0.1f);
  EXPECT_TRUE(sequence->IsComplete());
  EXPECT_TRUE(map->objects.empty());
  EXPECT_TRUE(Objects().empty());
  // The refusal comes before any change: the fire terrain passed above reaches neither the records
  // nor the tile.
  EXPECT_EQ(map->GetTileData({1, 1})->tileType, map->tileMap->GetTileID(1, 1));
  EXPECT_FALSE(map->GetTileData({1, 1})->isDirty);
}

TEST_F(MapObjectTest, AStrategyEffectPlaysItsFramesWithOffsetsAndSoundThenGoes) {
  const MeffData& effect = *DataCache::GetInstance().meffData.Find(4);
  ASSERT_EQ(effect.animSpeed, 2);
  auto sequence = map->AnimOfAddMagic(4, {8, 6});
  // Unlike a map object, the effect has its object at once, before any frame has run.
  ASSERT_EQ(Objects().size(), 1u);
  engine::GameObject* object = Objects()[0];
  engine::Vec2 at = map->PositionForTileCoord({8, 6});
  EXPECT_EQ(object->transform().localPosition(), engine::Vec3(at.x, at.y, 0));
  // Map objects count up from 2, so 1000 puts the effect far above them.
  EXPECT_EQ(Icon(object)->sortingOrder, 1000);
  auto* animator = object->GetComponent<FrameAnimator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->GetFrames().size(), DataCache::GetInstance().meffAnim.at("Meff4").size());
  EXPECT_FLOAT_EQ(animator->Framerate(), 0.12f);
  std::vector<int> offsetsY;
  // Vertical offsets are doubled and flipped, because world y grows upwards: 5 in the data becomes
  // -10.
  for (int y : effect.animY) offsetsY.push_back(y * -2);
  EXPECT_EQ(animator->posY, offsetsY);
  EXPECT_EQ(animator->posX.size(), effect.animX.size());
  EXPECT_FLOAT_EQ(sequence->Duration(), animator->FrameTime());
  // Effects use a fixed order and leave the counter for map objects at its start value.
  EXPECT_EQ(map->addObjOrder, 2);

  engine::Engine::Get().RunFrame();
  EXPECT_EQ(Played("Se_m_" + std::to_string(effect.seff)), 1);
  EXPECT_EQ(Icon(object)->color, engine::Color(1, 1, 1, effect.animA));
  EXPECT_TRUE(animator->isPlay);
  // The Ref turns false once the object is destroyed, whereas the plain pointer would dangle.
  engine::Ref<engine::GameObject> shown(object);
  RunUntilComplete(sequence, animator->FrameTime() + 0.1f);
  EXPECT_TRUE(sequence->IsComplete());
  EXPECT_FALSE(shown);
  EXPECT_TRUE(Objects().empty());
}

TEST_F(MapObjectTest, AnUnknownStrategyEffectGivesAnEmptySequenceAndAWarning) {
  engine::LogCapture log;
  auto sequence = map->AnimOfAddMagic(999, {8, 6});
  ASSERT_NE(sequence, nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << log.All();
  EXPECT_FLOAT_EQ(sequence->Duration(), 0);
  EXPECT_TRUE(Objects().empty());
  bool complete = false;
  // The callback is attached after the empty sequence was made and must still fire, on the next
  // frame.
  sequence->OnComplete([&] { complete = true; });
  engine::Engine::Get().RunFrame();
  EXPECT_TRUE(complete);
}

}  // namespace

#endif
