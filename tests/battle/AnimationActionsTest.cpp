// The animated battle actions: each sequence's length and the moments its sounds, poses, effect
// sprite and brightness change, and the poses and colours it leaves the unit in.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/Tools.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/EquipmentUnit.h"
#include "tests/battle/AnimationActionsFixture.h"
#include "tests/battle/support/RecordingBattleHud.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

using Build = std::function<engine::SequencePtr(AnimationComponent&)>;

// Each test builds a sequence on one unit's AnimationComponent, lets the fixture play it to its
// end while recording timed events, and compares them with what is expected. The strings are
// sounds ("Se8"), pose names ("standDown"), the effect sprite going on or off ("fx+", "fx-"),
// brightness ("L2") and the unit's disappearance ("gone").
class AnimationActionsTest : public AnimationActionsFixture {
 protected:
  // The events leave out the closing "end", because RunCases derives it from the duration. Build
  // is a function and not a finished sequence, since the unit it works on does not exist until the
  // case runs.
  struct Case {
    const char* name;
    Build build;
    float duration;
    std::vector<SeenEvent> events;
  };

  // A fresh unit at (3, 3) facing South, standing in a pose no action below plays.
  AnimationComponent& FreshUnit() {
    // The previous unit goes before the next is made, so a component reference from an earlier
    // call must not be used after this point. A test that destroys the unit itself has to null the
    // pointer, or it would be destroyed twice here.
    if (unit) engine::Destroy(unit->gameObject());
    unit = MakeUnit({3, 3}, SDramaObjectDirectionTagSouth);
    unit->mySprite->Play(standUp, true);
    return *unit->mySprite;
  }

  // A new unit per case keeps poses, colours and effect offsets of one action from reaching the
  // next. The length is checked on the built sequence before a frame of it runs, then the recorded
  // moments are checked separately, so a wrong total and a wrong moment fail apart.
  void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      AnimationComponent& anim = FreshUnit();
      engine::SequencePtr sequence = c.build(anim);
      EXPECT_NEAR(sequence->Duration(), c.duration, 1e-4);
      std::vector<SeenEvent> seen = PlayThrough(anim, sequence);
      std::vector<SeenEvent> expected = c.events;
      // For "Normal", with a duration of 0.25, the list becomes Se8 at 0, standDown at 0 and end
      // at 0.25.
      expected.push_back({c.duration, "end"});
      ExpectSeen(seen, expected);
    }
  }

  // Takes the sound number stored in a data row, not the row's own number: a row whose seff is 7
  // is heard as "Se_m_7".
  std::string Sound(int seffRowSound) { return "Se_m_" + std::to_string(seffRowSound); }
  // The row must exist, as the result of Find is dereferenced unchecked.
  int SeffSound(int n) { return DataCache::GetInstance().seffData.Find(n)->seff; }

  // A weapon of the kind in the unit's hands.
  void Arm(AnimationComponent& anim, int weaponType) {
    // The equipment unit is built from a raw pointer. Holding each record in its own unique_ptr
    // keeps its address fixed when the vector grows, and the record lives as long as the test
    // object.
    weapons.push_back(std::make_unique<EquipmentData>());
    weapons.back()->type = weaponType;
    anim.unit->info->weapon = std::make_shared<EquipmentUnit>(weapons.back().get());
  }

  // A missing image becomes the word "null", so a list with a gap fails the comparison with a
  // readable message and does not crash the test.
  std::vector<std::string> FrameNames(const FrameAnimator::Frames& frames) {
    std::vector<std::string> names;
    for (const auto& sprite : frames) names.push_back(sprite ? sprite->name : "null");
    return names;
  }

  // Not owned: it points at the unit FreshUnit made last, or is null before the first one and
  // after a test has destroyed it.
  Unit* unit = nullptr;
  std::vector<std::unique_ptr<EquipmentData>> weapons;
  BattleHudJournal journal;  // outlives the units, whose bars note into it until tear-down
};

// The tag arrives as an int so that a number without a gesture, such as 3, can be passed through
// the cast too.
Build Gesture(int tag) {
  return [tag](AnimationComponent& a) { return a.AnimOfActionWithTag(static_cast<SDramaActionTag>(tag)); };
}

// The three spins share an order of poses but not a rhythm. The slow one gives every pose 0.5 s.
// The quick one turns after 0.3 s, holds walkDown from 0.9 to 1.4 and stands for the last 0.3. The
// middle one turns every 0.2 s and reaches standDown exactly at its end, 0.8. The unknown number 3
// still sounds Se8 but has no length.
TEST_F(AnimationActionsTest, GestureLengthsAndTheirMoments) {
  // The capture has to exist before the table runs, since the message is logged while a case is
  // built or played.
  engine::LogCapture log;
  RunCases({
      {"Normal", Gesture(SDramaActionTagNormal), 0.25f, {{0, "Se8"}, {0, "standDown"}}},
      {"HandWeapon", Gesture(SDramaActionTagHandWeapon), 0.5f, {{0, "Se8"}, {0, "defendLiveup"}}},
      {"Defend", Gesture(SDramaActionTagDefend), 0.5f, {{0, "Se8"}, {0, "defendDown"}}},
      {"BeAttacked", Gesture(SDramaActionTagBeAttacked), 0.5f, {{0, "Se35"}, {0, "defendFailed"}}},
      {"Weakness", Gesture(SDramaActionTagWeakness), 1.0f, {{0, "Se8"}, {0, "standWeak"}}},
      {"ReadyAttack", Gesture(SDramaActionTagReadyAttack), 0.5f, {{0, "Se8"}, {0, "atkDown"}}},
      {"Attack", Gesture(SDramaActionTagAttack), 0.5f, {{0, "Se7"}, {0, "atkDown"}}},
      {"TwiceAttack", Gesture(SDramaActionTagTwiceAttack), 1.0f, {{0, "Se8"}, {0, "atkDown"}}},
      {"Breathe", Gesture(SDramaActionTagBreathe), 0.5f, {{0, "Se8"}, {0, "standWeak"}}},
      {"Aswoon", Gesture(SDramaActionTagAswoon), 0.95f, {{0, "Se8"}, {0, "defendFailed"}, {0.7f, "standDown"}}},
      {"RoundSlow",
       Gesture(SDramaActionTagRoundSlow),
       2.5f,
       {{0, "walkRight"}, {0.5f, "walkLeft"}, {1.0f, "walkUp"}, {1.5f, "walkDown"}, {2.0f, "standDown"}}},
      {"RoundQuick",
       Gesture(SDramaActionTagRoundQuick),
       1.7f,
       {{0, "walkRight"}, {0.3f, "walkLeft"}, {0.6f, "walkUp"}, {0.9f, "walkDown"}, {1.4f, "standDown"}}},
      {"RoundMiddle",
       Gesture(SDramaActionTagRoundMiddle),
       0.8f,
       {{0, "walkRight"}, {0.2f, "walkLeft"}, {0.4f, "walkUp"}, {0.6f, "walkDown"}, {0.8f, "standDown"}}},
      {"no gesture 3", Gesture(3), 0, {{0, "Se8"}}},
  });
  EXPECT_TRUE(log.Contains("sequence can't be nil")) << log.All();
}

TEST_F(AnimationActionsTest, BuildingAGestureMakesTheSpriteEndlessAtOnceAndNothingElse) {
  AnimationComponent& anim = FreshUnit();
  // Setting a finite loop count first makes the -1 below prove that building changed it, and not
  // that it was endless already.
  anim.spriteFrame->SetLoop(1);
  size_t heard = recorder->calls.size();
  auto sequence = anim.AnimOfActionWithTag(SDramaActionTagDefend);
  EXPECT_EQ(anim.spriteFrame->Loop(), -1);
  EXPECT_EQ(anim.nowAnimName, standUp);
  // No new call in the recorder means that the gesture's sound waits as well as its pose.
  EXPECT_EQ(recorder->calls.size(), heard);
  // Time-0 callbacks wait for the sequence's first update.
  sequence->Play();
  EXPECT_EQ(anim.nowAnimName, standUp);
  engine::Engine::Get().RunFrame();
  EXPECT_EQ(anim.nowAnimName, defendDown);
}

// The slow and quick spins fit four frames into a leg: 0.5 / 4 = 0.125 s and 0.3 / 4 = 0.075 s.
// The middle spin's legs last 0.2 s, less than one of its 0.25 s frames, so its legs would not
// move at all if each turn began again at the first frame.
TEST_F(AnimationActionsTest, TheSpinsSpeedUpTheLegsAndKeepTheFramePosition) {
  struct Case {
    int tag;
    float frameTime;
  };
  for (Case c : {Case{SDramaActionTagRoundSlow, 0.125f}, Case{SDramaActionTagRoundQuick, 0.075f},
                 Case{SDramaActionTagRoundMiddle, 0.25f}}) {
    SCOPED_TRACE(c.tag);
    AnimationComponent& anim = FreshUnit();
    // The returned sequence is neither kept nor played by hand. It starts by itself, and two
    // frames are enough to reach its first pose.
    anim.AnimOfActionWithTag(static_cast<SDramaActionTag>(c.tag));
    engine::Engine::Get().RunFrames(2);
    EXPECT_EQ(anim.nowAnimName, walkRight);
    EXPECT_FLOAT_EQ(anim.spriteFrame->Framerate(), c.frameTime);
  }
}

// The four attack images are stretched to seven entries by repeating the wind-up. Most weapons
// dwell on ATK-1, with three entries, while both bows dwell on ATK-2, the drawn string. The lance
// shares sound and frames with bare hands.
TEST_F(AnimationActionsTest, StrikeSoundsByWeaponAndTheWindUpImage) {
  struct Case {
    const char* name;
    int weaponType;  // -1 bare hands
    const char* sound;
    std::vector<std::string> frames;
  };
  const std::vector<std::string> wound = {"ATK-1", "ATK-1", "ATK-1", "ATK-2", "ATK-3", "ATK-4", "ATK-4"};
  const std::vector<std::string> drawn = {"ATK-1", "ATK-2", "ATK-2", "ATK-2", "ATK-3", "ATK-4", "ATK-4"};
  const Case cases[] = {
      {"bare hands", -1, "Se32", wound},           {"sword", WTSword, "Se34", wound},
      {"double sword", WTSPDSword, "Se34", wound}, {"bow", WTBow, "Se37", drawn},
      {"great bow", WTSPBow, "Se37", drawn},       {"lance", WTLance, "Se32", wound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnimationComponent& anim = FreshUnit();
    if (c.weaponType >= 0) Arm(anim, c.weaponType);
    auto sequence = anim.AnimOfAttackWithIsCrit(false, "Down");
    EXPECT_NEAR(sequence->Duration(), 0.7f, 1e-4);
    std::vector<SeenEvent> seen = PlayThrough(anim, sequence);
    ExpectSeen(seen, {{0, c.sound}, {0.7f, "end"}});
    // Read after the strike has finished: the list stays loaded although the animation name has
    // been cleared.
    EXPECT_EQ(FrameNames(anim.spriteFrame->GetFrames()), c.frames);
    // The next list played starts from its first frame.
    EXPECT_EQ(anim.nowAnimName, Anim::none);
  }
}

// The list played before the strike flips the sprite frame by frame. If that per-frame mirroring
// outlived the change of list, the strike to the right would face left on some of its frames.
TEST_F(AnimationActionsTest, AStrikeRightAfterATurnAroundIsMirroredThroughout) {
  AnimationComponent& anim = FreshUnit();
  anim.Play(rotateAround, true);  // mirrors its fourth frame alone
  auto strike = anim.AnimOfAttackWithIsCrit(false, "Right");
  int unmirrored = 0;
  for (int frame = 0; frame < 75; ++frame) {
    engine::Engine::Get().RunFrame();
    // Looked at after every single frame, the first included, because one wrong frame would be
    // lost in a check made at the end.
    if (!anim.spriteRenderer->flipX) ++unmirrored;
  }
  EXPECT_EQ(unmirrored, 0);
}

// Against the plain strike's 0.7 s this one lasts 1.5 s: brightness reaches 2 at 1.0 s and is back
// at 0 when the blow ends. The sound is Se33 even with a bow in hand, whose ordinary strike sounds
// Se37.
TEST_F(AnimationActionsTest, ACriticalStrikeBrightensHoldsTheWindUpAndEndsOnTheBlow) {
  AnimationComponent& anim = FreshUnit();
  Arm(anim, WTBow);
  auto sequence = anim.AnimOfAttackWithIsCrit(true, "Right");
  // The facing is taken when the strike is built.
  EXPECT_EQ(anim.currentDir, SDramaObjectDirectionTagEast);
  EXPECT_NEAR(sequence->Duration(), 1.5f, 1e-4);
  std::vector<SeenEvent> seen = PlayThrough(anim, sequence);
  ExpectSeen(seen, {{0, "Se33"}, {1.0f, "L2"}, {1.5f, "L0"}, {1.5f, "end"}});
  // The fourth and last attack image stays on the sprite with the animation stopped, so the unit
  // remains in the blow until something else is played.
  EXPECT_EQ(anim.spriteRenderer->sprite, anim.animDatas[atkRight][3]);
  EXPECT_TRUE(anim.spriteRenderer->flipX);
  EXPECT_FALSE(anim.spriteFrame->isPlay);
}

// Blocking decides the pose: a block takes the one for the given direction, a hit takes
// defendFailed whichever way it comes. The critical flag changes the sound alone, Se30 to Se31 for
// a block and Se35 to Se36 for a hit.
TEST_F(AnimationActionsTest, DefenceAndRestPoses) {
  auto defend = [](bool block, bool crit, const char* dir) {
    // The direction is captured as a bare pointer, which holds because string literals are passed
    // in and they outlive the builder.
    return [=](AnimationComponent& a) { return a.AnimOfDefendWithIsBlock(block, crit, dir); };
  };
  RunCases({
      {"parry", defend(true, false, "Left"), 0.5f, {{0, "Se30"}, {0, "defendLeft"}}},
      {"parried critical", defend(true, true, "Up"), 0.5f, {{0, "Se31"}, {0, "defendUp"}}},
      {"hit", defend(false, false, "Left"), 0.5f, {{0, "Se35"}, {0, "defendFailed"}}},
      {"critical hit", defend(false, true, "Down"), 0.5f, {{0, "Se36"}, {0, "defendFailed"}}},
      {"stand", [](AnimationComponent& a) { return a.AnimOfStandWithIsWeak(false); }, 0.25f, {{0, "standDown"}}},
      {"weak", [](AnimationComponent& a) { return a.AnimOfStandWithIsWeak(true); }, 0.5f, {{0, "standWeak"}}},
  });
  AnimationComponent& anim = FreshUnit();
  // No frame runs between this call and the check, so the facing must change while the defence is
  // being built.
  anim.AnimOfDefendWithIsBlock(true, false, "Right");
  EXPECT_EQ(anim.currentDir, SDramaObjectDirectionTagEast);
}

// Adds made-up effects to the shared DataCache under numbers from 900 up, so lengths and key
// moments follow from values written here and not from the loaded tables.
class StrategyEffectTest : public AnimationActionsTest {
 protected:
  // A strategy effect of ten frames with the target reacting at the fourth.
  MagicData EffectOf(int num, int animSpeed) {
    DataCache& data = DataCache::GetInstance();
    MeffData row;
    row.num = num;
    row.seff = 7;
    // With ten frames at 0.06 s, frame 4 falls at 4 * 0.06 = 0.24 s of a 0.6 s effect. At 0.12 s a
    // frame it falls at 0.48 s of 1.2 s.
    row.animKey = 4;
    row.animA = 0.5f;
    row.animSpeed = animSpeed;
    // Ten different values across, so that an offset applied to the wrong frame is noticed.
    row.animX = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    row.animY = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    data.meffData.Add(row);
    std::vector<std::string> frames;
    // Five images serve for ten frames: i = 1 gives Meff1-2, i = 4 gives Meff1-5, i = 5 wraps to
    // Meff1-1.
    for (int i = 1; i <= 10; ++i) frames.push_back("Image/Meff/Meff/Meff1-" + std::to_string(1 + i % 5));
    // The frame list is found by name, "Meff" and the number, while the row is found by the number
    // itself. Either can be missing without the other, which a later test relies on.
    data.meffAnim["Meff" + std::to_string(num)] = frames;
    MagicData magic;
    magic.numAnimMeff = num;
    return magic;
  }
};

TEST_F(StrategyEffectTest, TheTargetReactsAtTheKeyFrameAndTheEffectEndsAfterOnePass) {
  // Two numbers are used so that both rows are in the table while the cases run.
  MagicData slow = EffectOf(900, 0), slower = EffectOf(901, 2);
  RunCases({
      {"animSpeed 0",
       [&](AnimationComponent& a) { return a.AnimOfMagicMeffAnimWithMagic(slow, false); },
       0.6f,
       {{0, "Se_m_7"}, {0, "fx+"}, {0.24f, "defendFailed"}, {0.6f, "fx-"}}},
      {"animSpeed 2",
       [&](AnimationComponent& a) { return a.AnimOfMagicMeffAnimWithMagic(slower, false); },
       1.2f,
       {{0, "Se_m_7"}, {0, "fx+"}, {0.48f, "defendFailed"}, {1.2f, "fx-"}}},
  });
}

// The work is split in time: frames, speed and offsets are set when the sequence is built, the
// sprite appears once it runs, and its end puts offsets, position and colour back for the next
// user of the same sprite.
TEST_F(StrategyEffectTest, BuildingLoadsTheEffectAndItsOffsetsAndTheEndClearsThem) {
  MagicData magic = EffectOf(900, 2);
  AnimationComponent& anim = FreshUnit();
  auto sequence = anim.AnimOfMagicMeffAnimWithMagic(magic, false);
  EXPECT_EQ(anim.skillFrame->GetFrames().size(), 10u);
  EXPECT_FLOAT_EQ(anim.skillFrame->Framerate(), 0.12f);
  // Offsets are doubled and the vertical one changes sign: 1 across becomes 2, 1 down the table
  // becomes -2.
  EXPECT_EQ(anim.skillFrame->posX, (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20}));
  EXPECT_EQ(anim.skillFrame->posY, std::vector<int>(10, -2));
  EXPECT_FALSE(anim.skillAnimSprite->gameObject()->activeSelf());
  engine::Engine::Get().RunFrames(2);
  EXPECT_TRUE(anim.skillAnimSprite->gameObject()->activeSelf());
  // The transparency comes from the row's animA.
  EXPECT_FLOAT_EQ(anim.skillAnimSprite->color.a, 0.5f);
  engine::Engine::Get().RunFrames(150);
  EXPECT_TRUE(anim.skillFrame->posX.empty());
  EXPECT_EQ(anim.skillAnimSprite->transform().localPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(anim.skillAnimSprite->color, engine::Color::White());
}

TEST_F(StrategyEffectTest, FriendsRaiseTheirArmsFoesAreStruckAndABlockFacesTheCaster) {
  MagicData magic = EffectOf(900, 0);
  // Standing at (6, 3), the caster is east of the target at (3, 3), so a block must turn the
  // target right although it was made facing south. FreshUnit does not track this unit, so it
  // survives the three targets.
  Unit* caster = MakeUnit({6, 3}, SDramaObjectDirectionTagWest);
  layer->unitATK = caster;
  AnimationComponent& friendly = FreshUnit();
  PlayThrough(friendly, friendly.AnimOfMagicMeffAnimWithMagic(magic, false));
  EXPECT_EQ(friendly.nowAnimName, defendLiveup);
  AnimationComponent& blocking = FreshUnit();
  PlayThrough(blocking, blocking.AnimOfMagicMeffAnimWithMagic(magic, true));
  EXPECT_EQ(blocking.nowAnimName, defendRight);
  AnimationComponent& foe = FreshUnit();
  foe.unit->owner = OwnerEnemy;
  PlayThrough(foe, foe.AnimOfMagicMeffAnimWithMagic(magic, false));
  EXPECT_EQ(foe.nowAnimName, defendFailed);
  // Cleared so that the layer does not go on pointing at this test's caster.
  layer->unitATK = nullptr;
}

// Length follows the frame list where there is one: five frames at 0.06 s give 0.3 s even without
// a row. Without a list the effect still takes one frame's time, 0.06 s, so whatever waits for its
// end goes on.
TEST_F(StrategyEffectTest, MissingEffectDataShowsNothingForItsTimeAndStillEnds) {
  DataCache& data = DataCache::GetInstance();
  MeffData rowOnly;
  rowOnly.num = 902;
  data.meffData.Add(rowOnly);
  MagicData noList, noRow;
  noList.numAnimMeff = 902;
  noRow.numAnimMeff = 903;
  data.meffAnim["Meff903"] = std::vector<std::string>(5, "Image/Meff/Meff/Meff1-1");
  RunCases({
      {"no frame list",
       [&](AnimationComponent& a) { return a.AnimOfMagicMeffAnimWithMagic(noList, false); },
       0.06f,
       {}},
      {"no data row", [&](AnimationComponent& a) { return a.AnimOfMagicMeffAnimWithMagic(noRow, false); }, 0.3f, {}},
  });
  AnimationComponent& anim = FreshUnit();
  std::vector<SeenEvent> seen = PlayThrough(anim, anim.AnimOfMagicMeffAnimWithMagic(noRow, false));
  // Stricter than the empty lists above: a sound, a pose or the effect sprite appearing at any
  // moment fails here.
  for (const SeenEvent& e : seen) EXPECT_TRUE(e.what == "end") << seen;
}

// Recover and the buff take their length from their frame lists plus one more frame, while Miss,
// Poison, Chaos, Stop and Silent have lengths written out here.
TEST_F(AnimationActionsTest, StateChangeEffects) {
  auto state = [](CharStateChange csc) {
    return [csc](AnimationComponent& a) { return a.AnimOfMagicSeffAnimWithStateChange(csc); };
  };
  const SeffData& recover = *DataCache::GetInstance().seffData.Find(CharStateChangeRecover);
  size_t recoverFrames = DataCache::GetInstance().seffAnim.at("Seff12").size();
  // A list of nine frames would give 9 * 0.06 + 0.06 = 0.6 s.
  float recoverTime = static_cast<float>(recoverFrames) * 0.06f + 0.06f;
  float buffTime = static_cast<float>(DataCache::GetInstance().seffAnim.at("Seff0").size()) * 0.06f + 0.06f;
  RunCases({
      {"None", state(CharStateChangeNone), 0, {}},
      {"Miss", state(CharStateChangeMiss), 0.5f, {{0, Sound(SeffSound(13))}, {0, "fx+"}, {0.5f, "fx-"}}},
      {"Poison", state(CharStateChangePoison), 0.6f, {{0, Sound(SeffSound(14))}, {0, "fx+"}, {0.6f, "fx-"}}},
      {"Chaos", state(CharStateChangeChaos), 0.6f, {{0, Sound(SeffSound(15))}, {0.6f, "fx-"}}},
      {"Stop", state(CharStateChangeStop), 0.6f, {{0, Sound(SeffSound(16))}, {0.6f, "fx-"}}},
      {"Silent", state(CharStateChangeSilent), 0.6f, {{0, Sound(SeffSound(17))}, {0.6f, "fx-"}}},
      {"Recover", state(CharStateChangeRecover), recoverTime, {{0, Sound(recover.seff)}, {0, "fx+"}}},
      {"ReAction as Recover", state(CharStateChangeReAction), recoverTime, {{0, Sound(recover.seff)}, {0, "fx+"}}},
      {"BuffAttack", state(CharStateChangeBuffAttack), buffTime, {{0, Sound(SeffSound(0))}, {0, "fx+"}}},
  });
}

TEST_F(AnimationActionsTest, AStateChangeEndsStandingWithTheNewStateShownAndTheDamageNumberHidden) {
  AnimationComponent& anim = FreshUnit();
  auto bar = std::make_shared<RecordingUnitHpBar>(journal, *anim.unit);
  anim.unit->infoItemUI = bar;
  anim.unit->info->charState.poison = 2;
  // The effect sprite and the damage number are switched on first, as finding them hidden
  // afterwards would otherwise prove nothing.
  anim.skillAnimSprite->gameObject()->SetActive(true);
  bar->damageShown = true;
  PlayThrough(anim, anim.AnimOfMagicSeffAnimWithStateChange(CharStateChangePoison));
  EXPECT_EQ(anim.nowAnimName, standDown);
  EXPECT_FALSE(anim.skillAnimSprite->gameObject()->activeSelf());
  EXPECT_FALSE(bar->damageShown);
  EXPECT_TRUE(anim.debuffAnimSprite->gameObject()->activeSelf());
  EXPECT_EQ(anim.debuffFrame->nowAnim, "CharStateChangePoison");

  // None only hides, at the first update.
  anim.skillAnimSprite->gameObject()->SetActive(true);
  bar->damageShown = true;
  // Building must leave the sprite as it is, so the check straight after comes before a frame has
  // run.
  auto none = anim.AnimOfMagicSeffAnimWithStateChange(CharStateChangeNone);
  EXPECT_TRUE(anim.skillAnimSprite->gameObject()->activeSelf());
  PlayThrough(anim, none);
  EXPECT_FALSE(anim.skillAnimSprite->gameObject()->activeSelf());
  EXPECT_FALSE(bar->damageShown);
  EXPECT_EQ(anim.nowAnimName, standDown);
}

// The icon above the unit does not need the lost row: the debuff animation still gets its name and
// the sequence keeps its 0.6 s.
TEST_F(AnimationActionsTest, AStateWithoutADataRowShowsNothingAndStillSettlesTheUnit) {
  DataCache& data = DataCache::GetInstance();
  // A table that lost its poison row: the look of the state is missing, its time and the end are not.
  NumberedTable<SeffData> kept = data.seffData;
  NumberedTable<SeffData> without;
  for (const SeffData& row : kept)
    if (row.num != CharStateChangePoison) without.Add(row);
  data.seffData = without;
  engine::LogCapture log;
  AnimationComponent& anim = FreshUnit();
  anim.unit->info->charState.poison = 1;
  auto sequence = anim.AnimOfMagicSeffAnimWithStateChange(CharStateChangePoison);
  EXPECT_NEAR(sequence->Duration(), 0.6f, 1e-4);
  std::vector<SeenEvent> seen = PlayThrough(anim, sequence);
  // The loop limits what may be seen at all, and the line after it requires the end to come at 0.6
  // s.
  for (const SeenEvent& e : seen) EXPECT_TRUE(e.what == "end" || e.what == "standDown") << seen;
  ExpectSeen(seen, {{0.6f, "end"}});
  EXPECT_EQ(anim.debuffFrame->nowAnim, "CharStateChangePoison");
  EXPECT_TRUE(log.Contains("state effect 14 has no data row")) << log.All();
  data.seffData = kept;
}

TEST_F(AnimationActionsTest, ScriptedStateChangesLeaveTheChaosIconShownAndReuseTheEffectSprite) {
  AnimationComponent& anim = FreshUnit();
  size_t buffFrames = DataCache::GetInstance().seffAnim.at("Seff3").size();
  auto sequence = anim.AnimOfStateWith({CharStateChangeChaos, CharStateChangeBuffMorale});
  float buffTime = static_cast<float>(buffFrames) * 0.03f;
  EXPECT_NEAR(sequence->Duration(), 0.6f + buffTime, 1e-4);
  std::vector<SeenEvent> seen = PlayThrough(anim, sequence);
  ExpectSeen(seen, {{0, Sound(SeffSound(15))}, {0, "fx+"}, {0.6f, Sound(SeffSound(3))}, {0.6f + buffTime, "fx-"}});

  AnimationComponent& again = FreshUnit();
  PlayThrough(again, again.AnimOfStateWith({CharStateChangeStop}));
  // With a lone Stop nothing hides the sprite at the end. It stays over the unit, 30 to the side
  // and 40 up.
  EXPECT_TRUE(again.skillAnimSprite->gameObject()->activeSelf());
  EXPECT_EQ(again.skillAnimSprite->transform().localPosition(), (engine::Vec3{30, 40, 0}));
  EXPECT_EQ(again.skillAnimSprite->color, engine::Color::White());
}

// In the class change the new images are loaded at 1.5 s, the moment brightness reaches 2, and the
// remaining 1.5 s bring it back to 0.
TEST_F(AnimationActionsTest, LevelUpsAndTheClassChange) {
  RunCases({
      {"level",
       [](AnimationComponent& a) { return a.AnimOfLevelUp(); },
       1.5f,
       {{0, "Se11"}, {0, "rotateAround"}, {1.0f, "defendLiveup"}}},
      {"weapon",
       [](AnimationComponent& a) { return a.AnimOfWeaponLevelUp(); },
       2.0f,
       {{0, "rotateAround"}, {0.5f, "Se8"}, {0.5f, "atkDown"}, {1.5f, "Se12"}, {1.5f, "defendLiveup"}}},
      {"armour",
       [](AnimationComponent& a) { return a.AnimOfArmorLevelUp(); },
       2.5f,
       {{0, "rotateAround"},
        {0.5f, "standDown"},
        {0.75f, "defendDown"},
        {1.25f, "standDown"},
        {1.5f, "defendDown"},
        {2.0f, "Se12"},
        {2.0f, "defendLiveup"}}},
      {"class",
       [](AnimationComponent& a) { return a.AnimOfTeamLevelUp(); },
       3.0f,
       {{0, "defendLiveup"}, {0, "Se33"}, {1.5f, "L2"}, {1.5f, "reload"}, {1.5f, "Se13"}, {3.0f, "L0"}}},
  });
}

TEST_F(AnimationActionsTest, TheClassChangeTakesTheNewSetAndKeepsTheNumberGivenAtCreation) {
  AnimationComponent& anim = FreshUnit();
  int created = anim.animNum;
  // A new owner makes GetNumSAnim name another set, so the images loaded by the class change can
  // be told from those loaded at creation.
  unit->owner = OwnerFriend;  // the set of another colouring
  PlayThrough(anim, anim.AnimOfTeamLevelUp());
  EXPECT_EQ(anim.animNum, created);
  EXPECT_EQ(anim.animDatas[atkDown][0]->texture,
            engine::AssetKey("Image/UnitAnim/Unit" + std::to_string(unit->GetNumSAnim()) + "/ATK-1"));
  EXPECT_FLOAT_EQ(anim.spriteRenderer->GetMaterialFloat("_Lightness"), 0);
}

// Giving and getting raise the arms and return to standDown, while using an item is expected to
// show just its icon for 1.2 s. A fall differs from a retreat in its sound, its length and the
// brightness of 1 at its end.
TEST_F(AnimationActionsTest, ItemsExitsAndHiding) {
  EquipmentData item;
  item.numIcon = 3;
  RunCases({
      {"give",
       [&](AnimationComponent& a) { return a.AnimOfGiveSundryWith(item); },
       1.0f,
       {{0, "defendLiveup"}, {0, "Se41"}, {0, "fx+"}, {1.0f, "fx-"}, {1.0f, "standDown"}}},
      {"use", [&](AnimationComponent& a) { return a.AnimOfUseSundryWith(item); }, 1.2f, {{0, "fx+"}, {1.2f, "fx-"}}},
      {"get",
       [](AnimationComponent& a) { return a.AnimOfGetItemWithIcon(5); },
       1.0f,
       {{0, "fx+"}, {0, "defendLiveup"}, {0, "Se14"}, {1.0f, "fx-"}, {1.0f, "standDown"}}},
      {"fall",
       [](AnimationComponent& a) { return a.AnimOfExit(true); },
       2.2f,
       {{0, "Se22"}, {0, "Se8"}, {0, "standWeak"}, {2.2f, "L1"}, {2.2f, "gone"}}},
      {"retreat",
       [](AnimationComponent& a) { return a.AnimOfExit(false); },
       1.7f,
       {{0, "Se16"}, {0, "Se8"}, {0, "standWeak"}, {1.7f, "gone"}}},
      {"hide",
       [](AnimationComponent& a) { return a.AnimOfHide(); },
       1.0f,
       {{0, "defendDown"}, {0, "Se17"}, {1.0f, "gone"}}},
  });
}

TEST_F(AnimationActionsTest, TheItemIconAndTheColoursAUnitLeavesWith) {
  AnimationComponent& giver = FreshUnit();
  EquipmentData item;
  item.numIcon = 7;
  // Holding the sequence without playing it is enough, since two frames let it start and put the
  // icon on the effect sprite.
  auto give = giver.AnimOfGiveSundryWith(item);
  engine::Engine::Get().RunFrames(2);
  EXPECT_EQ(giver.skillAnimSprite->sprite->texture, engine::AssetKey("Image/Others/Item/Item7"));

  AnimationComponent& falling = FreshUnit();
  // Starting from the grey of a unit that has acted shows that the fall resets the colour itself.
  falling.SetColor({0.5f, 0.5f, 0.5f, 1});  // acted
  PlayThrough(falling, falling.AnimOfExit(true));
  EXPECT_EQ(falling.spriteRenderer->color, engine::Color::White());
  EXPECT_FLOAT_EQ(falling.spriteRenderer->GetMaterialFloat("_Lightness"), 1);
  EXPECT_FALSE(falling.gameObject()->activeSelf());

  AnimationComponent& retreating = FreshUnit();
  PlayThrough(retreating, retreating.AnimOfExit(false));
  // A retreating unit fades out, alpha 0, where a fallen one ends opaque white at full lightness.
  EXPECT_FLOAT_EQ(retreating.spriteRenderer->color.a, 0);
  EXPECT_FALSE(retreating.gameObject()->activeSelf());

  AnimationComponent& hiding = FreshUnit();
  PlayThrough(hiding, hiding.AnimOfHide());
  EXPECT_TRUE(hiding.unit->isHidden);
  EXPECT_FLOAT_EQ(hiding.spriteRenderer->color.a, 0);
}

TEST_F(AnimationActionsTest, AnExitOffTheScreenFirstBringsTheCameraToTheUnit) {
  AnimationComponent& anim = FreshUnit();
  engine::Camera* camera = engine::MainCamera();
  ASSERT_NE(camera, nullptr);
  // Far enough away that the unit is out of view, which is the case that makes the exit move the
  // camera.
  camera->transform().SetPosition({100000, 100000, -10});
  PlayThrough(anim, anim.AnimOfExit(false));
  engine::Engine::Get().RunFrames(120);
  // The unit is inactive by now but not destroyed, so its position can still be read.
  EXPECT_TRUE(Tools::IsPointOnScreen(anim.transform().position()));
}

TEST_F(AnimationActionsTest, ASequenceDiesWithItsUnit) {
  AnimationComponent& anim = FreshUnit();
  auto sequence = anim.AnimOfExit(true);
  bool ended = false;
  // Appended after the exit's own steps, the callback would run if the sequence got to its end
  // without its unit.
  sequence->AppendCallback([&ended] { ended = true; });
  engine::Engine::Get().RunFrames(10);
  engine::Destroy(unit->gameObject());
  // Keeps the pointer from being destroyed a second time.
  unit = nullptr;
  // Far longer than the rest of the 2.2 s exit needs, so a sequence that had survived would have
  // set the flag.
  engine::Engine::Get().RunFrames(300);
  EXPECT_FALSE(ended);
  EXPECT_FALSE(sequence->IsActive());
}

TEST_F(AnimationActionsTest, AStrikeStartedWhenAWalkEndsIsNotOverwrittenByTheStandPose) {
  AnimationComponent& anim = FreshUnit();
  engine::SequencePtr strike;
  // The hand-over comes before the walk's own stand pose; the strike's first moment comes after it.
  anim.AnimOfMoveWithCoord({3, 4}, -1, [&] {
    strike = anim.AnimOfAttackWithIsCrit(false, "Right");
    strike->Play();
  });
  // Stops in the very frame of the hand-over, with a limit of 100 frames so that a walk that never
  // ends fails the ASSERT and does not hang.
  for (int frame = 0; frame < 100 && !strike; ++frame) engine::Engine::Get().RunFrame();
  ASSERT_TRUE(strike);
  EXPECT_FALSE(anim.isMoving);
  // The walk to (3, 4) ends in standRight because building the strike has already turned the unit
  // to the right when the walk picks its stand pose.
  EXPECT_EQ(anim.nowAnimName, standRight);
  engine::Engine::Get().RunFrame();
  // Seven entries are the strike's list, so the strike has replaced the stand pose one frame
  // later.
  EXPECT_EQ(anim.spriteFrame->GetFrames().size(), 7u);
  EXPECT_TRUE(anim.spriteFrame->isPlay);
  EXPECT_TRUE(anim.spriteRenderer->flipX);
  EXPECT_EQ(anim.nowAnimName, Anim::none);
}

}  // namespace

#endif
