// The duel fighter on the real overlay: the length and sounds of every stance, which way its moves
// run, its blows, hits, blocks, tumble and charge, and what it does without a unit.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "tests/screens/duel/DuelFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Builds the duel fighters' animation sequences and moves the tweens by exact steps, checking
// length, position, colour, frame and sound at chosen moments. A built sequence runs with the next
// step: a step of zero fires what is due at time 0, and later steps add up from there. The player
// starts at x = 96 facing -x and the enemy at -96 facing +x, so forward brings them together. Some
// effects happen when a sequence is built and others when it runs, so the order of clearing
// sounds, building and stepping matters throughout.
constexpr float kTol = 0.001f;

class ArenaUnitItemUITest : public DuelFixture {
 protected:
  void SetUp() override {
    DuelFixture::SetUp();
    BindBoth();
    // Facing is held in the sign of the x scale. Without the mirror the enemy's forward would be
    // -x, away from the player.
    Enemy().SetScale({-1, 1, 1});
  }
};

TEST_F(ArenaUnitItemUITest, EachStanceLastsItsListsAndSoundsItsCues) {
  struct Case {
    int tag;
    float length;
    std::map<std::string, int> sounds;  // by the end of the sequence
  };
  // Many lengths follow from the fixture's frame lists: the normal stance is 4 × 0.25 = 1 s, the
  // attack 4 × 0.1 = 0.4 s, and the double attack a 0.1 s wait plus two passes, 0.1 + 2 × 0.4 =
  // 0.9 s.
  const std::vector<Case> cases = {
      {kArenaActionNormal, 1.0f, {{"Se8", 1}}},
      {kArenaActionHandWeapon, 2.0f, {{"Se8", 1}}},
      {kArenaActionDefend, 2.0f, {{"Se8", 1}}},
      {kArenaActionBeAttacked, 0.5f, {{"Se8", 1}}},
      {kArenaActionReadyAttack, 0.5f, {{"Se8", 1}}},
      {kArenaActionAttack, 0.4f, {{"Se7", 1}, {"Se8", 0}}},
      {kArenaActionTwiceAttack, 0.9f, {{"Se7", 2}, {"Se8", 0}}},
      {kArenaActionBreathe, 1.0f, {{"Se8", 1}}},
      {kArenaActionAswoon, 1.0f, {{"Se8", 1}}},
      {kArenaActionTurnBack, 1.5f, {{"Se8", 2}}},
      // The move's cue sounds when it is asked for, outside the sequence; a footman walks to Se23.
      {kArenaActionMoveForward, 0.4f, {{"Se8", 1}, {"Se23", 1}}},
      {kArenaActionMoveForwardLittle, 0.13332f, {{"Se8", 1}, {"Se23", 1}}},
      {kArenaActionMoveBackLittle, 0.13332f, {{"Se8", 1}, {"Se23", 1}}},
      {kArenaActionRetreating, 2.0f, {{"Se8", 2}}},
      {99, 0.0f, {{"Se8", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("tag " + std::to_string(c.tag));
    // Cleared before the build, not after it, or the cue a move sounds while being built would be
    // lost from the count.
    Audio().calls.clear();
    engine::LogCapture log;
    engine::SequencePtr sequence = Player().AnimOfActionWithTag(c.tag);
    ASSERT_TRUE(sequence);
    EXPECT_NEAR(sequence->Duration(), c.length, kTol);
    Step();
    // The extra 0.01 s carries the tween past its end, so rounding cannot leave the sequence
    // active.
    Step(c.length + 0.01f);
    EXPECT_FALSE(sequence->IsActive());
    for (const auto& [name, plays] : c.sounds) EXPECT_EQ(EffectPlays(name), plays) << name;
    // An unknown tag such as 99 still yields a sequence, of length 0 and with its cue, and the log
    // is what tells it apart.
    EXPECT_EQ(log.Contains("kArenaActionTag Error"), c.tag == 99);
    // The rows share one fighter, and a row can leave it displaced or, after a retreat,
    // transparent; the next row must start from the same state.
    Player().transform().SetLocalPosition({96, 0, 0});
    Player().SetScale({1, 1, 1});
    Sprite(Player()).color = engine::Color::White();
  }
}

TEST_F(ArenaUnitItemUITest, MovesRunForwardByTheFacingReadWhenTheyAreBuilt) {
  struct Case {
    int tag;
    float playerEnd, enemyEnd;
  };
  // The player faces -x, the mirrored enemy +x; the little step back keeps the facing.
  const std::vector<Case> cases = {
      {kArenaActionMoveForward, 0, 0},
      {kArenaActionMoveForwardLittle, 96 - 31.9968f, -96 + 31.9968f},
      {kArenaActionMoveBackLittle, 96 + 31.9968f, -96 - 31.9968f},
  };
  // A full step covers 96 in 0.4 s, which is 240 a second; the little step at that speed covers
  // 240 × 0.13332 = 31.9968, so the player goes from 96 to 64.0032 forward or 127.9968 back.
  for (const Case& c : cases) {
    SCOPED_TRACE("tag " + std::to_string(c.tag));
    Player().transform().SetLocalPosition({96, 0, 0});
    Enemy().transform().SetLocalPosition({-96, 0, 0});
    Audio().calls.clear();
    engine::SequencePtr a = Player().AnimOfActionWithTag(c.tag);
    engine::SequencePtr b = Enemy().AnimOfActionWithTag(c.tag);
    // Two plays, one for each of the two fighters asked.
    EXPECT_EQ(EffectPlays("Se8"), 2) << "the cue sounds when the move is asked for";
    EXPECT_EQ(EffectPlays("Se23"), 0) << "the steps sound when it runs";
    // A turn after building changes nothing: the end point is fixed.
    Player().SetScale({-1, 1, 1});
    Step();
    // Longer than the longest of these moves, 0.4 s, so each has ended and its walk frames must
    // have stopped.
    Step(0.5f);
    EXPECT_NEAR(X(Player()), c.playerEnd, 0.01f);
    EXPECT_NEAR(X(Enemy()), c.enemyEnd, 0.01f);
    EXPECT_FALSE(Frames(Player()).isPlay) << "the walk stops at the end";
    // The next row reads the facing when it builds, so a player left mirrored would walk the wrong
    // way.
    Player().SetScale({1, 1, 1});
  }
}

TEST_F(ArenaUnitItemUITest, TheTroopTypeChoosesTheStepsSound) {
  const std::vector<std::pair<int, std::string>> cases = {
      {TCKing, "Se24"}, {TCKnight, "Se24"}, {TCSiegeWorks, "Se25"}, {TCForage2, "Se25"}, {TCFootman, "Se23"}};
  for (const auto& [type, sound] : cases) {
    SCOPED_TRACE("type " + std::to_string(type));
    // MakeUnit puts the type on the unit's team, so binding a new unit is what changes the sound.
    Player().SetArenaUnitWith(MakeUnit(0, type));
    Audio().calls.clear();
    Player().PlayMoveSound();
    EXPECT_EQ(EffectPlays(sound), 1);
  }
}

TEST_F(ArenaUnitItemUITest, TwiceAttackSoundsAgainAtATenthAndStrikesFromThere) {
  Audio().calls.clear();
  Player().AnimOfActionWithTag(kArenaActionTwiceAttack);
  Step();
  EXPECT_EQ(EffectPlays("Se7"), 1);
  // A result of 0 from rfind at position 0 means "starts with", so this asks that the shown name
  // does not start with the attack list. The space after the number keeps it from matching a
  // longer list number.
  EXPECT_NE(Shown(Player()).rfind(std::to_string(atkLeft) + " ", 0), 0u) << "no attack frame before 0.1 s";
  Step(0.1f);
  EXPECT_EQ(EffectPlays("Se7"), 2);
  EXPECT_EQ(Shown(Player()), std::to_string(atkLeft) + " 0");
  // Two passes of 0.4 s after the 0.1 s wait give the 0.9 s length of this stance.
  EXPECT_EQ(Frames(Player()).Loop(), 2);
}

TEST_F(ArenaUnitItemUITest, BuildingAStanceOrABlowEndsAnEndlessLoopAfterItsPass) {
  struct Case {
    const char* what;
    std::function<engine::SequencePtr(ArenaUnitItemUI&)> build;
  };
  const std::vector<Case> cases = {
      {"stance", [](ArenaUnitItemUI& f) { return f.AnimOfActionWithTag(kArenaActionNormal); }},
      {"plain blow",
       [](ArenaUnitItemUI& f) { return f.AnimOfAttackAction1WithTag(kArenaAttack1ActionHit, true, false); }},
      {"critical", [](ArenaUnitItemUI& f) { return f.AnimOfAttackAction1WithTag(kArenaAttack1ActionHit, true, true); }},
      {"hit", [](ArenaUnitItemUI& f) { return f.AnimOfAttackAction1WithTag(kArenaAttack1ActionHit, false, false); }},
      {"block",
       [](ArenaUnitItemUI& f) { return f.AnimOfAttackAction1WithTag(kArenaAttack1ActionBlock, false, false); }},
      {"tumble",
       [](ArenaUnitItemUI& f) { return f.AnimOfAttackAction1WithTag(kArenaAttack1ActionTumble, false, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player().AnimOfActionWithTag(kArenaActionAswoon);
    Step();
    // -1 is the endless loop that the stance leaves on the animator; the build below has to
    // replace it, or the old frames would go on cycling.
    ASSERT_EQ(Frames(Player()).Loop(), -1);
    c.build(Player());
    EXPECT_EQ(Frames(Player()).Loop(), 1) << "set when built, before it runs";
    // Outlasts the longest sequence in the table, the 1.5 s critical, so nothing from this row is
    // still running when the next one starts.
    Step(2.0f);
  }
}

TEST_F(ArenaUnitItemUITest, LengthsComeFromTheWestListsWhicheverWayTheUnitLastFaced) {
  // On the map the unit last faced south, where its lists are one frame long.
  AnimationComponent& animator = *Player().BoundUnit()->mySprite;
  animator.currentDir = SDramaObjectDirectionTagSouth;
  // Cuts the south lists for attack, stand and defend to one frame. Lengths taken from them would
  // come out short, for instance 0.1 s for an attack instead of 0.4 s.
  for (Anim kind : {atkDown, standDown, defendDown}) animator.animDatas[static_cast<size_t>(kind)].resize(1);
  struct Case {
    const char* what;
    engine::SequencePtr sequence;
    float length;
  };
  // The sequences are built while the table is filled, after the lists were cut, and are never
  // stepped, since only their lengths are read.
  const std::vector<Case> cases = {
      {"stand", Player().AnimOfActionWithTag(kArenaActionNormal), 1.0f},
      {"defend", Player().AnimOfActionWithTag(kArenaActionDefend), 2.0f},
      {"attack", Player().AnimOfActionWithTag(kArenaActionAttack), 0.4f},
      {"twice", Player().AnimOfActionWithTag(kArenaActionTwiceAttack), 0.9f},
      {"plain blow", Player().AnimOfAttackAction1WithTag(kArenaAttack1ActionHit, true, false), 0.3f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.sequence->Duration(), c.length, kTol) << c.what;
}

TEST_F(ArenaUnitItemUITest, AHitThrowsTheFighterBackAndFlashesForHalfASecond) {
  for (bool crit : {false, true}) {
    SCOPED_TRACE(crit ? "critical" : "plain");
    Audio().calls.clear();
    engine::SequencePtr hit = Player().AnimOfAttackAction1WithTag(kArenaAttack1ActionHit, false, crit);
    EXPECT_NEAR(hit->Duration(), 0.5f, kTol);
    Step();
    // The player faces -x, so backwards is +x. The throw of 19.2, a fifth of 96, is already in
    // place at time 0 and is undone by the end.
    EXPECT_NEAR(X(Player()), 96 + 19.2f, kTol);
    EXPECT_FLOAT_EQ(Sprite(Player()).lightness, 1.5f);
    // The critical flag picks the sound; length, throw, flash and frames are the same for both
    // kinds of hit.
    EXPECT_EQ(EffectPlays(crit ? "Se36" : "Se35"), 1);
    EXPECT_EQ(Shown(Player()), std::to_string(defendFailed) + " 0");
    Step(0.5f);
    EXPECT_NEAR(X(Player()), 96, kTol);
    EXPECT_FLOAT_EQ(Sprite(Player()).lightness, 0);
    EXPECT_EQ(Shown(Player()), std::to_string(standLeft) + " 0");
  }
}

TEST_F(ArenaUnitItemUITest, BlocksFlashOnlyWhenDrivenBack) {
  Audio().calls.clear();
  engine::SequencePtr block = Player().AnimOfAttackAction1WithTag(kArenaAttack1ActionBlock, false, false);
  EXPECT_NEAR(block->Duration(), 0.4f, kTol);
  Step();
  EXPECT_FLOAT_EQ(Sprite(Player()).lightness, 0);
  EXPECT_EQ(EffectPlays("Se30"), 1);
  // Lets the 0.4 s block finish, so that its tweens do not mix with those of the backlash built
  // next.
  Step(0.5f);
  engine::SequencePtr backlash = Player().AnimOfAttackAction1WithTag(kArenaAttack1ActionBlockBacklash, false, true);
  EXPECT_NEAR(backlash->Duration(), 0.8f, kTol);
  Step();
  EXPECT_FLOAT_EQ(Sprite(Player()).lightness, 1.5f);
  EXPECT_EQ(EffectPlays("Se31"), 1);
  // Just past 0.4 s, halfway through the backlash: the flash is over while the sequence runs on to
  // 0.8 s.
  Step(0.41f);
  EXPECT_FLOAT_EQ(Sprite(Player()).lightness, 0);
  Step(0.4f);
  EXPECT_NEAR(X(Player()), 96 + 96, 0.01f) << "driven one length back";
}

TEST_F(ArenaUnitItemUITest, ATumbleVanishesAndLandsBeyondTheOpponentFacingIt) {
  engine::SequencePtr tumble = Player().AnimOfAttackAction1WithTag(kArenaAttack1ActionTumble, false, false);
  EXPECT_NEAR(tumble->Duration(), 0.2f, kTol);
  Step();
  // The fighter's object is switched off for the tumble, yet the sequence keeps running and
  // switches it on again, so its time must not depend on the object being active.
  EXPECT_FALSE(Player().gameObject()->activeSelf());
  Step(0.2f);
  EXPECT_TRUE(Player().gameObject()->activeSelf());
  // Two lengths of 96 forward, from 96 to -96. The scale then flips to -1, so the fighter faces
  // +x, back the way it came.
  EXPECT_NEAR(X(Player()), 96 - 192, kTol);
  EXPECT_FLOAT_EQ(Sprite(Player()).transform().localScale().x, -1);
}

TEST_F(ArenaUnitItemUITest, ACriticalHoldsTheDrawFlashesWhiteAndLandsOnFrameThree) {
  // The second number is the frame held during the draw: the two archer types wait on frame 1, the
  // footman on frame 0.
  for (auto [type, hold] : std::vector<std::pair<int, int>>{{TCArcher, 1}, {TCArchKnight, 1}, {TCFootman, 0}}) {
    SCOPED_TRACE("type " + std::to_string(type));
    Player().SetArenaUnitWith(MakeUnit(0, type));
    Audio().calls.clear();
    engine::SequencePtr strike = Player().AnimOfAttackAction1WithTag(kArenaAttack1ActionHit, true, true);
    EXPECT_NEAR(strike->Duration(), 1.5f, kTol);
    Step();
    EXPECT_EQ(EffectPlays("Se32"), 1);
    EXPECT_EQ(Shown(Player()), std::to_string(atkLeft) + " " + std::to_string(hold));
    // The frames stand still during the draw. Were they playing, the 0.4 s attack list would be
    // over long before the blow lands.
    EXPECT_FALSE(Frames(Player()).isPlay);
    Step(1.0f);
    // The whitening peaks at 2 after 1 s and is gone at 1.5 s, when the last of the four attack
    // frames, index 3, is showing.
    EXPECT_NEAR(Sprite(Player()).lightness, 2, kTol);
    Step(0.5f);
    EXPECT_NEAR(Sprite(Player()).lightness, 0, kTol);
    EXPECT_EQ(Shown(Player()), std::to_string(atkLeft) + " 3");
  }
  engine::SequencePtr plain = Player().AnimOfAttackAction1WithTag(kArenaAttack1ActionHit, true, false);
  // The fourth 0.1 s frame comes up at 3 × 0.1 = 0.3 s, and the blow counts as finished there, not
  // at 0.4 s.
  EXPECT_NEAR(plain->Duration(), 0.3f, kTol) << "ends as the last frame shows";
  engine::SequencePtr backlash = Player().AnimOfAttackAction1WithTag(kArenaAttack1ActionBacklash, true, false);
  EXPECT_NEAR(backlash->Duration(), 0.3f, kTol);
}

TEST_F(ArenaUnitItemUITest, TheChargeMeetsAtTheMidpointFlashesAndRunsThrough) {
  Audio().calls.clear();
  // Both sides are built before time moves, so each reads the starting places: the midpoint is (96
  // - 96) / 2 = 0.
  engine::SequencePtr a = Player().AnimOfAttackAction2WithTag(kArenaAttack2ActionChargeHit, true, false);
  engine::SequencePtr b = Enemy().AnimOfAttackAction2WithTag(kArenaAttack2ActionChargeHit, false, false);
  EXPECT_NEAR(a->Duration(), 1.8f, kTol);
  EXPECT_NEAR(b->Duration(), 1.8f, kTol);
  EXPECT_EQ(overlay->midPointOfUnits.x, 0);
  Step();
  Step(0.4f);
  EXPECT_NEAR(X(Player()), 0, 0.01f);
  EXPECT_NEAR(X(Enemy()), 0, 0.01f);
  // 0.5 s in, both flash at the meeting point; the step of 0.11 s below brings the time to 0.61 s,
  // when the flash has ended.
  Step(0.1f);
  EXPECT_FLOAT_EQ(Sprite(Player()).lightness, 1.5f);
  EXPECT_FLOAT_EQ(Sprite(Enemy()).lightness, 1.5f);
  EXPECT_EQ(EffectPlays("Se35"), 2);
  Step(0.11f);
  EXPECT_FLOAT_EQ(Sprite(Player()).lightness, 0);
  // Brings the total to 1.81 s, just past the 1.8 s length. Each fighter ends 192 beyond the
  // midpoint, on the side where the other began.
  Step(1.2f);
  EXPECT_NEAR(X(Player()), -192, 0.01f);
  EXPECT_NEAR(X(Enemy()), 192, 0.01f);
}

TEST_F(ArenaUnitItemUITest, AMoveHitRunsTwoLengthsStriking) {
  engine::SequencePtr run = Player().AnimOfAttackAction2WithTag(kArenaAttack2ActionMoveHit, true, false);
  EXPECT_NEAR(run->Duration(), 0.8f, kTol);
  // The critical flag is set here, yet the answer has the 0.4 s length of a block.
  engine::SequencePtr answer = Enemy().AnimOfAttackAction2WithTag(kArenaAttack2ActionMoveHit, false, true);
  EXPECT_NEAR(answer->Duration(), 0.4f, kTol) << "the struck side blocks";
  Step();
  // Four attack frames over 0.8 s give 0.2 s each, twice their usual 0.1 s, so the strike lasts as
  // long as the run.
  EXPECT_NEAR(Frames(Player()).Framerate(), 0.2f, kTol) << "the strike spread over 0.8 s";
  Step(0.8f);
  EXPECT_NEAR(X(Player()), 96 - 192, 0.01f);
}

TEST_F(ArenaUnitItemUITest, TheEnemysFirstDisplayFacesItBeforeItsMoveIsBuilt) {
  // The template leaves the sprite unmirrored: without the reset the enemy would walk away.
  Enemy().SetScale({1, 1, 1});
  Sprite(Enemy()).color = engine::Color(0.5f, 0.5f, 0.5f, 0);
  engine::SequencePtr display = Enemy().AnimOfDisplayWith(true, kArenaActionMoveForward);
  // One second of fading in and then the 0.4 s move.
  EXPECT_NEAR(display->Duration(), 1.4f, kTol);
  Step();
  EXPECT_TRUE(Enemy().gameObject()->activeSelf());
  Step(1.0f);
  engine::Color shown = Sprite(Enemy()).color;
  EXPECT_NEAR(shown.a, 1, kTol);
  EXPECT_NEAR(shown.r, 1, kTol) << "white again";
  Step(0.4f);
  // From -96 forward to 0. If the move were built before the facing is reset, it would end at -192
  // instead.
  EXPECT_NEAR(X(Enemy()), 0, 0.01f);
}

TEST_F(ArenaUnitItemUITest, AFallenFighterDisplayedToRetreatFadesOutWhiteNotGrey) {
  Player().AnimOfDead();
  Step();
  Step(1.0f);
  ASSERT_NEAR(Sprite(Player()).color.r, 0.5f, kTol);
  // The retreat's fade keeps the colour it reads when built: the display's white.
  engine::SequencePtr display = Player().AnimOfDisplayWith(false, kArenaActionRetreating);
  // The 1 s display followed by the 2 s retreat.
  EXPECT_NEAR(display->Duration(), 3.0f, kTol);
  Step();
  Step(2.5f);
  engine::Color fading = Sprite(Player()).color;
  // At 2.5 s the retreat is 1.5 s old, so an even fade over its 2 s leaves 0.25; the wide
  // tolerance asks only for partly faded.
  EXPECT_NEAR(fading.a, 0.25f, 0.2f);
  // Were the fade built from the fallen grey, red and green would sit near 0.5 here while the
  // alpha looked right.
  EXPECT_NEAR(fading.r, 1, kTol);
  EXPECT_NEAR(fading.g, 1, kTol);
  Step(0.5f);
  EXPECT_NEAR(Sprite(Player()).color.a, 0, kTol);
  EXPECT_NEAR(Sprite(Player()).color.b, 1, kTol);
}

TEST_F(ArenaUnitItemUITest, ARetreatFadesOutAndTheNextDisplayBringsItBack) {
  Player().AnimOfActionWithTag(kArenaActionRetreating);
  Step();
  Step(2.0f);
  // The retreat leaves the sprite at alpha 0, so a later display has to restore the alpha itself.
  EXPECT_NEAR(Sprite(Player()).color.a, 0, kTol);
  Player().AnimOfDisplayWith(false, kArenaActionNormal);
  Step();
  Step(1.0f);
  EXPECT_NEAR(Sprite(Player()).color.a, 1, kTol);
  // Passing false as the first argument gives the player's facing, scale 1; the enemy's display
  // passes true.
  EXPECT_FLOAT_EQ(Sprite(Player()).transform().localScale().x, 1);
  Player().AnimOfDead();
  Step();
  Step(1.0f);
  EXPECT_NEAR(Sprite(Player()).color.r, 0.5f, kTol);
}

TEST_F(ArenaUnitItemUITest, AFighterWhoseUnitIsGoneAnimatesNothingAndSaysSo) {
  Unit* unit = Player().BoundUnit();
  ASSERT_NE(unit, nullptr);
  engine::Destroy(unit->gameObject());
  EXPECT_EQ(Player().BoundUnit(), nullptr);
  // Capturing starts after the unit is destroyed, so the count below covers the five builds alone.
  engine::LogCapture log;
  std::vector<engine::SequencePtr> made = {
      Player().AnimOfDisplayWith(false, kArenaActionNormal), Player().AnimOfActionWithTag(kArenaActionAttack),
      Player().AnimOfDead(), Player().AnimOfAttackAction1WithTag(kArenaAttack1ActionHit, true, true),
      Player().AnimOfAttackAction2WithTag(kArenaAttack2ActionChargeHit, true, false)};
  for (const engine::SequencePtr& sequence : made) {
    // Each build must return a real, empty sequence rather than null, so a caller can use the
    // result without testing it.
    ASSERT_TRUE(sequence);
    EXPECT_EQ(sequence->Duration(), 0);
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 5) << log.All();
  Player().SetArenaUnitWith(nullptr);
  EXPECT_TRUE(log.Contains("The unit called by ArenaUnit is nil"));
  // Binding null logs the problem but leaves the general's data in place, even though the unit it
  // came from is already destroyed.
  EXPECT_NE(Player().info, nullptr) << "the last general stays";
}

}  // namespace

#endif
