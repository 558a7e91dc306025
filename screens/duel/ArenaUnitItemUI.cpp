// The duel fighter.
#include "screens/duel/ArenaUnitItemUI.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/kit/AudioEngine.h"
#include "foundation/ui/UIManager.h"
#include "screens/duel/DuelRules.h"
#include "screens/duel/GameArenaLayerUI.h"

namespace {

// Builds the sequences that animate one duel fighter: stances, moves, blows and the answers to
// blows. SetArenaUnitWith binds the unit whose animator supplies the frame lists, one
// FrameAnimator on the sprite shows them, and the sequences time the callbacks, moves and colour
// changes. Places, facing and frame lists are read when a sequence is built, while most changes to
// the sprite happen when it plays, so the state at the time of the call matters. Larger actions
// nest the smaller builders.
const engine::Color kFallen{0.5f, 0.5f, 0.5f, 1};
constexpr float kFlash = 1.5f;
constexpr float kCriticalFlash = 2.0f;

void Effect(const std::string& name) { AudioEngine::GetInstance().PlayEffect(name); }

SDramaObjectDirectionTag WestTag() { return AnimationComponent::DramaDirectionWith("Left"); }

}  // namespace

void ArenaUnitItemUI::AutoGetComponents() { sprite = AcquireComponent<engine::Image>("sprite_img"); }

void ArenaUnitItemUI::OnInit() {
  engine::Image* image = sprite.Get();
  // Runs only while there is no animator yet, so a repeated OnInit does not add a second one.
  if (!spriteFrame && image) {
    spriteFrame = image->gameObject()->AddComponent<FrameAnimator>();
    spriteFrame->Init(image);
  }
  // The moves are multiples of this length: a little step is 96 * 0.3333, about 32.
  unitLength = 96;
  if (image) image->lightness = 0;
}

void ArenaUnitItemUI::SetArenaUnitWith(Unit* tUnit) {
  unit = tUnit;
  if (!tUnit) {
    engine::Log::Error("The unit called by ArenaUnit is nil");
    return;
  }
  info = tUnit->info;
  if (AnimationComponent* animator = tUnit->mySprite) {
    animNum = animator->animNum;
    // The fighter stands still on its first frame, as Show does not start play.
    Show({animator->standLeft, AnimationComponent::GetDelayTime(standLeft)}, 0);
  }
}

// ---- Frames ------------------------------------------------------------------------------------

ArenaUnitItemUI::FrameList ArenaUnitItemUI::West(const std::string& name) const {
  AnimationComponent* animator = unit.Get() ? unit->mySprite : nullptr;
  if (!animator) return {};
  // Frames are always asked for with the "Left" tag; which way the fighter faces comes from the
  // sign of the sprite's x scale.
  Anim kind = animator->GetAnim(name, WestTag());
  return {animator->GetAnimSprite(kind), AnimationComponent::GetDelayTime(kind)};
}

// Like West, but for a kind that is already known, so no name or direction is looked up. It too
// gives an empty list without a unit or animator.
ArenaUnitItemUI::FrameList ArenaUnitItemUI::Kind(Anim anim) const {
  AnimationComponent* animator = unit.Get() ? unit->mySprite : nullptr;
  if (!animator) return {};
  return {animator->GetAnimSprite(anim), AnimationComponent::GetDelayTime(anim)};
}

// Swaps the frames, their timing and the current index, but neither starts play nor changes the
// loop count. A running animation therefore runs on with the new frames, and a paused one holds
// the given frame.
void ArenaUnitItemUI::Show(const FrameList& list, int frame) {
  FrameAnimator* animator = spriteFrame.Get();
  if (!animator) return;
  animator->SetFrames(list.frames);
  animator->SetFramerate(list.frameTime);
  animator->SetCurrentFrameIndex(frame);
}

void ArenaUnitItemUI::PlayList(const FrameList& list, int loops) {
  Show(list, 0);
  if (FrameAnimator* animator = spriteFrame.Get()) {
    // The loop count is set before play starts; -1 repeats until a later call changes it.
    animator->SetLoop(loops);
    animator->Play(0);
  }
}

// Replaces an endless loop left by a walk or a swoon, at the moment a new action is built.
void ArenaUnitItemUI::LoopOnce() {
  if (FrameAnimator* animator = spriteFrame.Get()) animator->SetLoop(1);
}

// Gives -1 when there is no info or no team, so the sound and hold-frame rules still get a number.
int ArenaUnitItemUI::TeamType() const { return info && info->team ? info->team->type : -1; }

float ArenaUnitItemUI::ScaleX() const { return sprite.Get() ? sprite->transform().localScale().x : 1; }

// Gives an empty sequence instead of null, so a caller can append or insert the result without a
// test.
engine::SequencePtr ArenaUnitItemUI::Unbound(const std::string& what) {
  engine::Log::Error("ArenaUnit " + what + ": no unit is bound to the " + (isEnemy ? "enemy" : "player") +
                     " fighter; nothing to animate");
  return engine::NewSequence(this);
}

// ---- Small steps -------------------------------------------------------------------------------

void ArenaUnitItemUI::SetScale(engine::Vec3 scale) {
  if (engine::Image* image = sprite.Get()) image->transform().SetLocalScale(scale);
}

// Mirrors the present facing, so two calls restore it: 1 becomes -1, then 1 again. The y and z
// scales are set to 1.
void ArenaUnitItemUI::TurnBack() { SetScale({-ScaleX(), 1, 1}); }

void ArenaUnitItemUI::SetL(float l) {
  // The comparison is exact: 1 lights the sprite to 1.5 and any other value puts the light out.
  if (engine::Image* image = sprite.Get()) image->lightness = l == 1 ? kFlash : 0;
}

void ArenaUnitItemUI::PlayMoveSound() { Effect(MoveSoundFor(TeamType())); }
void ArenaUnitItemUI::PlayAttackSpaceSound() { Effect("Se7"); }
void ArenaUnitItemUI::PlayBeAttackedSoundWith(bool isCrit) { Effect(isCrit ? "Se36" : "Se35"); }
void ArenaUnitItemUI::PlayBlockSoundWith(bool isCrit) { Effect(isCrit ? "Se31" : "Se30"); }

void ArenaUnitItemUI::StartMoveAnim() {
  PlayMoveSound();
  FrameAnimator* animator = spriteFrame.Get();
  if (!animator) return;
  // Only the walk's frames are used; its own frame time gives way to 0.1 s.
  animator->SetFrames(West("walk").frames);
  animator->SetFramerate(0.1f);
  animator->SetLoop(-1);
  animator->Play(-1);  // walks on from the frame it shows
}

void ArenaUnitItemUI::PlayAttackAnimInMove() {
  FrameList attack = West("attack");
  // The whole strike takes 0.8 s.
  if (!attack.frames.empty()) attack.frameTime = 0.8f / static_cast<float>(attack.frames.size());
  PlayList(attack, 1);
}

// ---- Moves -------------------------------------------------------------------------------------

engine::SequencePtr ArenaUnitItemUI::MoveSequenceWithDeltaX(float deltaX, bool isMoveAttack) {
  if (!Bound()) return Unbound("MoveSequenceWithDeltaX");
  engine::SequencePtr sequence = engine::NewSequence(this);
  sequence->InsertCallback(0, [this, isMoveAttack] { isMoveAttack ? PlayAttackAnimInMove() : StartMoveAnim(); });
  // Start and target are fixed here, when the sequence is built. A move built before an earlier
  // one has played still counts from the present place.
  engine::Vec3 from = transform().localPosition();
  engine::Vec3 to{from.x + ForwardDeltaX(deltaX, ScaleX()), from.y, 0};
  sequence->Insert(0, engine::TweenLocalMove(transform(), to, MoveSeconds(deltaX, unitLength)));
  // The walk loops without end and would go on after arrival, so it is paused; a strike plays one
  // loop and needs no stop.
  if (!isMoveAttack)
    sequence->AppendCallback([this] {
      if (FrameAnimator* animator = spriteFrame.Get()) animator->Pause();
    });
  return sequence;
}

// ---- Stances and moves by tag ------------------------------------------------------------------

engine::SequencePtr ArenaUnitItemUI::AnimOfActionWithTag(int actionTag) {
  if (!Bound()) return Unbound("AnimOfActionWithTag");
  LoopOnce();
  switch (actionTag) {
    // The three moves sound their cue during this call; the other tags put theirs at time 0 of the
    // sequence.
    case kArenaActionMoveForward: Effect("Se8"); return MoveSequenceWithDeltaX(unitLength, false);
    case kArenaActionMoveForwardLittle: Effect("Se8"); return MoveSequenceWithDeltaX(unitLength * 0.3333f, false);
    case kArenaActionMoveBackLittle: Effect("Se8"); return MoveSequenceWithDeltaX(unitLength * -0.3333f, false);
    default: break;
  }
  engine::SequencePtr sequence = engine::NewSequence(this);
  bool striking = actionTag == kArenaActionAttack || actionTag == kArenaActionTwiceAttack;
  sequence->InsertCallback(0, [striking] { Effect(striking ? "Se7" : "Se8"); });
  // The lists are copied into the callbacks, so binding another unit later does not alter a
  // sequence already built.
  FrameList stand = West("stand");
  FrameList attack = West("attack");
  FrameList weak = Kind(standWeak);
  switch (actionTag) {
    case kArenaActionNormal:
      sequence->InsertCallback(0, [this, stand] { PlayList(stand, 1); });
      sequence->AppendInterval(stand.Running());
      break;
    case kArenaActionHandWeapon: {
      FrameList liveUp = Kind(defendLiveup);
      sequence->InsertCallback(0, [this, liveUp] { PlayList(liveUp, 1); });
      // One loop is played but the time of two is waited, so whatever is appended next starts a
      // loop's time later.
      sequence->AppendInterval(2 * liveUp.Running());
      break;
    }
    case kArenaActionDefend: {
      FrameList defend = West("defend");
      sequence->InsertCallback(0, [this, defend] { PlayList(defend, 1); });
      sequence->AppendInterval(2 * defend.Running());
      break;
    }
    case kArenaActionBeAttacked: {
      FrameList failed = Kind(defendFailed);
      sequence->InsertCallback(0, [this, failed] { PlayList(failed, 1); });
      sequence->AppendInterval(failed.Running());
      break;
    }
    case kArenaActionReadyAttack:
      // The first attack frame is shown without starting play and is given half a second.
      sequence->InsertCallback(0, [this, attack] { Show(attack, 0); });
      sequence->AppendInterval(0.5f);
      break;
    case kArenaActionAttack:
      sequence->InsertCallback(0, [this, attack] { PlayList(attack, 1); });
      sequence->AppendInterval(attack.Running());
      break;
    case kArenaActionTwiceAttack:
      // The second cue at 0.1 s moves everything after it to 0.1 s.
      sequence->InsertCallback(0.1f, [this] { PlayAttackSpaceSound(); });
      sequence->AppendCallback([this, attack] { PlayList(attack, 2); });
      sequence->AppendInterval(2 * attack.Running());
      break;
    case kArenaActionBreathe:
      sequence->InsertCallback(0, [this, weak] { PlayList(weak, 1); });
      sequence->AppendInterval(2 * weak.Running());
      break;
    case kArenaActionAswoon:
      sequence->InsertCallback(0, [this, weak] { PlayList(weak, -1); });
      // Still looping: the stand frames cycle on.
      sequence->InsertCallback(2 * weak.Running(), [this, stand] { Show(stand, 0); });
      break;
    case kArenaActionTurnBack:
      // The facing flips when the sequence plays, so a move built before that still reads the old
      // one.
      sequence->InsertCallback(0, [this] { TurnBack(); });
      sequence->Append(AnimOfActionWithTag(kArenaActionNormal));
      sequence->AppendInterval(0.5f);
      break;
    case kArenaActionRetreating: {
      sequence->Append(AnimOfActionWithTag(kArenaActionNormal));
      engine::Image* image = sprite.Get();
      if (!image) break;
      // Only the alpha goes to 0, so the fighter fades out in its present colour, over one second
      // once the stand is done.
      engine::Color gone = image->color;
      gone.a = 0;
      // The getter and setter test this Ref at each use, because the image may be destroyed while
      // the tween runs.
      engine::Ref<engine::Image> target(image);
      sequence->Append(engine::TweenColor(
          image, [target] { return target ? target->color : engine::Color::White(); },
          [target](engine::Color c) {
            if (engine::Image* shown = target.Get()) shown->color = c;
          },
          gone, 1.0f));
      break;
    }
    // An unknown tag is logged, and its sequence holds just the Se8 cue added above.
    default: engine::Log::Error("kArenaActionTag Error"); break;
  }
  return sequence;
}

engine::SequencePtr ArenaUnitItemUI::AnimOfDisplayWith(bool enemy, int tag) {
  // Set before the check below, because the error text in Unbound names the side.
  isEnemy = enemy;
  if (!Bound()) return Unbound("AnimOfDisplayWith");
  engine::Vec3 facing = enemy ? engine::Vec3{-1, 1, 1} : engine::Vec3{1, 1, 1};
  // Reset now as well as at the sequence's start: the nested action below reads the facing and
  // the colour when it is built.
  auto reset = [this, facing] {
    if (engine::Image* image = sprite.Get()) image->color = engine::Color(1, 1, 1, 0);
    SetScale(facing);
  };
  reset();
  engine::SequencePtr sequence = engine::NewSequence(this);
  sequence->InsertCallback(0, [this, reset] {
    // A tumble hides the whole object for a moment, so a fighter that comes on has to be made
    // active again.
    gameObject()->SetActive(true);
    reset();
  });
  if (engine::Image* image = sprite.Get()) {
    engine::Ref<engine::Image> target(image);
    sequence->Insert(0, engine::TweenColor(
                            image, [target] { return target ? target->color : engine::Color::White(); },
                            [target](engine::Color c) {
                              if (engine::Image* shown = target.Get()) shown->color = c;
                            },
                            engine::Color::White(), 1.0f));
  }
  // Starts as the one-second fade-in ends, so the whole display lasts one second longer than its
  // action.
  sequence->Insert(1.0f, AnimOfActionWithTag(tag));
  return sequence;
}

engine::SequencePtr ArenaUnitItemUI::AnimOfDead() {
  if (!Bound()) return Unbound("AnimOfDead");
  engine::SequencePtr sequence = engine::NewSequence(this);
  sequence->Append(AnimOfActionWithTag(kArenaActionBreathe));
  sequence->AppendCallback([this] {
    // The grey comes only after the weak stance has had its time, and it stays on the image after
    // the sequence; AnimOfDisplayWith sets the colour anew.
    if (engine::Image* image = sprite.Get()) image->color = kFallen;
  });
  return sequence;
}

// ---- Blows -------------------------------------------------------------------------------------

engine::SequencePtr ArenaUnitItemUI::AttackAnimWithIsCrit(bool isCrit) {
  if (!Bound()) return Unbound("AttackAnimWithIsCrit");
  LoopOnce();
  FrameList attack = West("attack");
  engine::SequencePtr sequence = engine::NewSequence(this);
  if (!isCrit) {
    sequence->InsertCallback(0, [this, attack] { PlayList(attack, 1); });
    // Ends as the last frame shows.
    int count = static_cast<int>(attack.frames.size());
    // Four frames of 0.1 s wait 0.3 s. An empty list waits 0, not a negative time.
    sequence->AppendInterval(attack.frameTime * static_cast<float>(count > 0 ? count - 1 : 0));
    return sequence;
  }
  int hold = CriticalHoldFrame(TeamType());
  sequence->InsertCallback(0, [this, attack, hold] {
    Effect("Se32");
    Show(attack, hold);
    // Show does not stop a running animation, so the pause is what holds the wind-up frame while
    // the glow builds.
    if (FrameAnimator* animator = spriteFrame.Get()) animator->Pause();
  });
  engine::Image* image = sprite.Get();
  if (image) {
    engine::Ref<engine::Image> target(image);
    auto get = [target] { return target ? target->lightness : 0.0f; };
    auto set = [target](float l) {
      if (engine::Image* shown = target.Get()) shown->lightness = l;
    };
    // The glow climbs to 2.0 in the first second and is gone by 1.5 s, which is when the callback
    // below moves on to frame 3.
    sequence->Insert(0, engine::TweenFloat(image, get, set, kCriticalFlash, 1.0f));
    sequence->Insert(1.0f, engine::TweenFloat(image, get, set, 0, 0.5f));
  }
  sequence->InsertCallback(1.5f, [this, attack] { Show(attack, 3); });
  return sequence;
}

// Builds the answer of the fighter who is struck. It does not test for a unit itself;
// AnimOfAttackAction1WithTag does so before calling. The present place and facing are kept for the
// callbacks, and a tag without a case gives an empty sequence.
engine::SequencePtr ArenaUnitItemUI::Struck(int tag, bool isCrit) {
  LoopOnce();
  engine::SequencePtr sequence = engine::NewSequence(this);
  engine::Vec3 place = transform().localPosition();
  float scaleX = ScaleX();
  FrameList stand = West("stand");
  FrameList defend = West("defend");
  auto moveTo = [this](engine::Vec3 at) { transform().SetLocalPosition(at); };
  switch (tag) {
    case kArenaAttack1ActionHit: {
      FrameList failed = Kind(defendFailed);
      // The recoil is a fifth of a step, 0.2 * 96 = 19.2, against the facing. After one frame's
      // time the fighter is put back at the stored place, so repeated hits do not add up to a
      // drift.
      engine::Vec3 back{place.x + ForwardDeltaX(-0.2f * unitLength, scaleX), place.y, place.z};
      sequence->InsertCallback(0, [this, moveTo, back, isCrit, failed] {
        moveTo(back);
        SetL(1);
        PlayBeAttackedSoundWith(isCrit);
        Show(failed, 0);
      });
      sequence->InsertCallback(failed.frameTime, [this, moveTo, place, stand] {
        moveTo(place);
        SetL(0);
        Show(stand, 0);
      });
      break;
    }
    case kArenaAttack1ActionBlock:
    case kArenaAttack1ActionBlockBacklash: {
      // The plain block sets 0.7, which is no flash; only the block that is driven back flashes.
      float flash = tag == kArenaAttack1ActionBlock ? 0.7f : 1;
      sequence->InsertCallback(0, [this, flash, isCrit, defend] {
        SetL(flash);
        PlayBlockSoundWith(isCrit);
        Show(defend, 0);
      });
      // This callback also stretches the sequence to 0.4 s, so the move appended for a driven-back
      // block begins as the flash goes out.
      sequence->InsertCallback(0.4f, [this] { SetL(0); });
      if (tag == kArenaAttack1ActionBlockBacklash) sequence->Append(MoveSequenceWithDeltaX(-unitLength, false));
      break;
    }
    case kArenaAttack1ActionBacklash: return MoveSequenceWithDeltaX(-unitLength, false);
    case kArenaAttack1ActionTumble: {
      // Two steps, 2 * 96 = 192, along the facing the fighter has before it turns.
      engine::Vec3 beyond{place.x + ForwardDeltaX(2 * unitLength, scaleX), place.y, place.z};
      sequence->InsertCallback(0, [this] { gameObject()->SetActive(false); });
      sequence->InsertCallback(0.2f, [this, moveTo, beyond, stand] {
        // Frame and place are set while the object is still hidden, so it does not appear at its
        // old place first. The turn comes last and leaves it facing the way it came from.
        Show(stand, 0);
        moveTo(beyond);
        gameObject()->SetActive(true);
        TurnBack();
      });
      break;
    }
    default: break;
  }
  return sequence;
}

engine::SequencePtr ArenaUnitItemUI::AnimOfAttackAction1WithTag(int tag, bool isAttack, bool isCrit) {
  if (!Bound()) return Unbound("AnimOfAttackAction1WithTag");
  // The same tag serves both fighters: the struck one acts it out, while the striker only uses it
  // to choose the sound of the blow.
  if (!isAttack) return Struck(tag, isCrit);
  if (tag != kArenaAttack1ActionBacklash && tag != kArenaAttack1ActionTumble) return AttackAnimWithIsCrit(isCrit);
  engine::SequencePtr sequence = engine::NewSequence(this);
  // When the other fighter is driven back or tumbles, the swing gets this extra cue at the start
  // of the blow.
  sequence->InsertCallback(0, [] { Effect("Se7"); });
  sequence->Append(AttackAnimWithIsCrit(isCrit));
  return sequence;
}

engine::SequencePtr ArenaUnitItemUI::AnimOfAttackAction2WithTag(int tag, bool isAttack, bool isBlock) {
  if (!Bound()) return Unbound("AnimOfAttackAction2WithTag");
  // The second set of tags knows only hit or block for the struck side, so its answers reuse the
  // first set, never as a critical.
  int answer = isBlock ? kArenaAttack1ActionBlock : kArenaAttack1ActionHit;
  switch (tag) {
    case kArenaAttack2ActionHit: return AnimOfAttackAction1WithTag(answer, isAttack, false);
    case kArenaAttack2ActionMoveHit:
      // The striker covers 2 * 96 = 192 while its attack plays once; the other fighter answers on
      // the spot.
      return isAttack ? MoveSequenceWithDeltaX(2 * unitLength, true) : AnimOfAttackAction1WithTag(answer, false, false);
    case kArenaAttack2ActionChargeHit: {
      // The cast gives null both when no overlay is found and when the panel is of another type.
      // Without a midpoint the charge is logged and nobody moves.
      auto* overlay = dynamic_cast<GameArenaLayerUI*>(UIManager::Instance().GetUI(kGameArenaLayerUIPath));
      if (!overlay) {
        engine::Log::Error("ArenaUnit charge: no duel overlay to find the midpoint in");
        return engine::NewSequence(this);
      }
      int d = DistanceToMidpoint(transform().localPosition().x, overlay->MidLogPosForUnits().x);
      engine::SequencePtr sequence = engine::NewSequence(this);
      // Both runs are measured from where the fighter stands now.
      sequence->Append(MoveSequenceWithDeltaX(static_cast<float>(d), false));
      sequence->AppendCallback([this, isBlock] {
        // Fighters flash for 0.2 s at the midpoint, between the two runs. The light is set
        // directly here, not through SetL.
        if (engine::Image* image = sprite.Get()) image->lightness = kFlash;
        Effect(isBlock ? "Se31" : "Se35");
      });
      sequence->AppendInterval(0.2f);
      sequence->AppendCallback([this] {
        if (engine::Image* image = sprite.Get()) image->lightness = 0;
      });
      // With d = 100 the first run ends 100 from the starting place and this one at 384 - 100 =
      // 284 from that same place, not from the midpoint.
      sequence->Append(MoveSequenceWithDeltaX(4 * unitLength - static_cast<float>(d), false));
      return sequence;
    }
    // An unknown tag gives an empty sequence, without a log line.
    default: return engine::NewSequence(this);
  }
}
