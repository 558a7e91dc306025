// The animated actions of a battle unit: strikes, defences, effects, state changes, level-ups,
// items, exits and scripted gestures, each built as a sequence that the caller starts.
#include <algorithm>
#include <string>
#include <utility>

#include "battle/AnimationComponent.h"
#include "battle/GameLayer.h"
#include "battle/Tools.h"
#include "battle/Unit.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"
#include "foundation/kit/AudioEngine.h"

namespace {

using engine::SequencePtr;
using engine::Vec3;

// Name of the material value that the Lightness tweens both read and write. In the timelines here
// 0 is the normal look, and the flashes raise it to 1 or 2.
constexpr const char* kLightness = "_Lightness";
const Vec3 kOrigin{0, 0, 0};
// White with zero alpha. It differs from plain white in alpha alone, so fading between the two
// makes a sprite appear or vanish without changing its hue.
const engine::Color kClear{1, 1, 1, 0};

void UnitSound(int n) { AudioEngine::GetInstance().PlayEffect("Se" + std::to_string(n), nullptr, 1); }
void EffectSound(int seff) { AudioEngine::GetInstance().PlayEffect("Se_m_" + std::to_string(seff), nullptr, 1); }

// Keeps the order of the paths and gives one entry per path, so the size of the result can be used
// to work out how long the list plays.
SpriteList LoadSprites(const std::vector<std::string>& paths) {
  SpriteList sprites;
  for (const std::string& path : paths) sprites.push_back(Tools::CreatSprite(path));
  return sprites;
}

// Used for the per-frame offsets: a factor of 2 turns {3, 5} into {6, 10}, and -2 turns {3, 5}
// into {-6, -10}. An empty list stays empty.
std::vector<int> Scaled(const std::vector<int>& values, int factor) {
  std::vector<int> scaled;
  for (int v : values) scaled.push_back(v * factor);
  return scaled;
}

// A state effect's picture: its frame list when the data has one, else its single sprite.
struct StateLook {
  bool hasList = false;
  SpriteList frames;  // or
  std::shared_ptr<engine::Sprite> single;
};

// Looks for a frame list under "Seff" plus the number and falls back to one image from the Meff
// folder. One of the two members is filled, and hasList tells which. The sprites are loaded here,
// while the sequence is being built, so the callbacks that receive the look need no lookup of
// their own.
StateLook LookOfState(int n) {
  StateLook look;
  const DataCache& data = DataCache::GetInstance();
  auto list = data.seffAnim.find("Seff" + std::to_string(n));
  if (list != data.seffAnim.end()) {
    look.hasList = true;
    look.frames = LoadSprites(list->second);
  } else {
    look.single = Tools::CreatSprite("Image/Meff/Meff/Seff" + std::to_string(n));
  }
  return look;
}

// The position in the table is the number of the state, so the order must follow the
// CharStateChange values: 12 gives "CharStateChangeRecover" and 19 the last name. A negative
// number, or 20 and above, gives an empty string instead of reading outside the table.
const char* CharStateChangeName(int n) {
  static const char* const names[] = {
      "CharStateChangeBuffAttack",   "CharStateChangeBuffDefend",   "CharStateChangeBuffErupt",
      "CharStateChangeBuffMorale",   "CharStateChangeBuffAll",      "CharStateChangeBuffMove",
      "CharStateChangeUnBuffAttack", "CharStateChangeUnBuffDefend", "CharStateChangeUnBuffErupt",
      "CharStateChangeUnBuffMorale", "CharStateChangeUnBuffAll",    "CharStateChangeUnBuffMove",
      "CharStateChangeRecover",      "CharStateChangeMiss",         "CharStateChangePoison",
      "CharStateChangeChaos",        "CharStateChangeStop",         "CharStateChangeSilent",
      "CharStateChangeReAction",     "CharStateChangeNone",
  };
  return n >= 0 && n < static_cast<int>(std::size(names)) ? names[n] : "";
}

// These states leave an icon standing beside the unit in AnimOfStateWith, where other states play
// a frame list and are then hidden. Poison is not among them.
bool IsIconState(int n) { return n == CharStateChangeChaos || n == CharStateChangeStop || n == CharStateChangeSilent; }

// The state effect shown for a state change: the act-again state looks like a recovery.
int EffectNumberOf(int stateChange) {
  return stateChange == CharStateChangeReAction ? static_cast<int>(CharStateChangeRecover) : stateChange;
}

}  // namespace

// Small builders for the timelines below; a missing sprite still keeps the time its tween takes.
namespace {

// Lives only while a builder runs; the sequence it fills is what gets returned. Callbacks
// therefore capture the component and copies of values, not the Timeline, which is gone by the
// time they are called.
struct Timeline {
  AnimationComponent& anim;
  SequencePtr sequence;

  explicit Timeline(AnimationComponent& owner) : anim(owner), sequence(engine::NewSequence(owner.gameObject())) {}

  void Call(std::function<void()> fn) { sequence->AppendCallback(std::move(fn)); }
  // Negative times count as zero. AnimOfMagicMeffAnimWithMagic relies on this when the key frame
  // lies beyond the end of the frame list and the remaining time falls below zero.
  void Wait(float seconds) { sequence->AppendInterval(std::max(0.0f, seconds)); }
  void Nest(SequencePtr inner) { sequence->Append(std::move(inner)); }
  // A joined tween runs beside the one before it, so when it is missing it must add no time. In
  // AnimOfGetItemWithIcon a move of 0.5 s and a joined fade of 0.5 s take 0.5 s together; waiting
  // for both without a sprite would make that 1.0 s.
  void Tween(engine::ValueTweenPtr tween, float seconds, bool join = false) {
    if (!tween)
      Wait(join ? 0 : seconds);
    else if (join)
      sequence->Join(std::move(tween));
    else
      sequence->Append(std::move(tween));
  }

  // The two lambdas hold a plain pointer to the renderer, so it has to exist for as long as the
  // tween runs. The same goes for the colour tweens below. Without a renderer the result is null,
  // which Tween turns into a wait.
  engine::ValueTweenPtr Lightness(float end, float seconds) {
    engine::SpriteRenderer* sprite = anim.spriteRenderer;
    if (!sprite) return nullptr;
    return engine::TweenFloat(
        anim.gameObject(), [sprite] { return sprite->GetMaterialFloat(kLightness); },
        [sprite](float v) { sprite->SetMaterialFloat(kLightness, v); }, end, seconds);
  }
  static engine::ValueTweenPtr Tint(engine::Object* owner, engine::SpriteRenderer* sprite, engine::Color end,
                                    float seconds) {
    if (!sprite) return nullptr;
    return engine::TweenColor(
        owner, [sprite] { return sprite->color; }, [sprite](engine::Color c) { sprite->color = c; }, end, seconds);
  }
  static engine::ValueTweenPtr Fade(engine::Object* owner, engine::SpriteRenderer* sprite, float alpha, float seconds) {
    if (!sprite) return nullptr;
    return engine::TweenAlpha(
        owner, [sprite] { return sprite->color; }, [sprite](engine::Color c) { sprite->color = c; }, alpha, seconds);
  }
  engine::ValueTweenPtr UnitTint(engine::Color end, float seconds) {
    return Tint(anim.gameObject(), anim.spriteRenderer, end, seconds);
  }
  engine::ValueTweenPtr UnitFade(float alpha, float seconds) {
    return Fade(anim.gameObject(), anim.spriteRenderer, alpha, seconds);
  }
  engine::ValueTweenPtr EffectFade(float alpha, float seconds) {
    return Fade(anim.gameObject(), anim.skillAnimSprite, alpha, seconds);
  }
  engine::ValueTweenPtr EffectMove(Vec3 to, float seconds) {
    return anim.skillAnimSprite ? engine::TweenLocalMove(anim.skillAnimSprite->transform(), to, seconds) : nullptr;
  }
  engine::ValueTweenPtr EffectJump(Vec3 to, float seconds) {
    return anim.skillAnimSprite ? engine::TweenLocalJump(anim.skillAnimSprite->transform(), to, 1, 1, seconds)
                                : nullptr;
  }
};

}  // namespace

// ---- The effect sprite -------------------------------------------------------------------------

namespace {

// Places and colours the sprite before switching it on, so it does not appear for a moment where
// the last effect left it. The picture itself is the caller's concern.
void ShowEffect(AnimationComponent& anim, Vec3 at, engine::Color colour) {
  engine::SpriteRenderer* effect = anim.skillAnimSprite;
  if (!effect) return;
  effect->transform().SetLocalPosition(at);
  effect->color = colour;
  if (!effect->gameObject()->activeSelf()) effect->gameObject()->SetActive(true);
}

// The effect sprite shows one picture, the animator held.
void ShowStill(AnimationComponent& anim, const std::shared_ptr<engine::Sprite>& sprite, Vec3 at, engine::Color colour) {
  if (anim.skillFrame) anim.skillFrame->Pause();
  if (anim.skillAnimSprite) anim.skillAnimSprite->sprite = sprite;
  ShowEffect(anim, at, colour);
}

// A state effect at 0.06 s a frame from its first frame, or its single sprite.
void ShowState(AnimationComponent& anim, const StateLook& look, Vec3 at, engine::Color colour) {
  if (!look.hasList || !anim.skillFrame) return ShowStill(anim, look.single, at, colour);
  ShowEffect(anim, at, colour);
  // Offsets left by an earlier effect would shift these frames, so both lists are emptied before
  // the new frames are set.
  anim.skillFrame->posX.clear();
  anim.skillFrame->posY.clear();
  anim.skillFrame->SetFrames(look.frames);
  anim.skillFrame->SetFramerate(DataCache::meefAnimTime);
  anim.skillFrame->Play(0);
  // The position is set once more after Play, so that the given place holds whatever starting the
  // animator did to the sprite.
  if (anim.skillAnimSprite) anim.skillAnimSprite->transform().SetLocalPosition(at);
}

// Clears the animator's offsets along with hiding the sprite, so the next effect does not start
// with the positions of this one.
void HideEffect(AnimationComponent& anim) {
  if (anim.skillFrame) anim.skillFrame->ClearPos();
  anim.HideSkillAnimSprite();
}

void HideDamageNumber(AnimationComponent& anim) {
  if (anim.unit && anim.unit->infoItemUI) anim.unit->infoItemUI->SetDamageShown(false);
}

}  // namespace

// ---- Gestures ----------------------------------------------------------------------------------

std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfActionWithTag(SDramaActionTag actionTag) {
  // Takes effect while the sequence is being built, not when it plays, so building a gesture
  // already changes the loop count of the running animator. The attack gestures set their own
  // count later, inside their callbacks.
  if (spriteFrame) spriteFrame->SetLoop(-1);
  Timeline t(*this);
  // Only the single attack gets sound 7. The double attack and the remaining gestures use 8, and
  // being hit uses 35.
  int sound = actionTag == SDramaActionTagAttack ? 7 : actionTag == SDramaActionTagBeAttacked ? 35 : 8;
  t.Call([sound] { UnitSound(sound); });
  auto play = [this](Anim anim, bool fromStart = false) {
    return [this, anim, fromStart] {
      Play(anim, true);
      if (fromStart) SetSpriteFrameIndex(0);
    };
  };
  // The facing is looked up when the callback runs, so the gesture follows a unit that has turned
  // since the sequence was built. The word is kept as a bare pointer, which is fine for the string
  // literals passed here; a temporary string would be gone by then. With passes at 0 the loop
  // count is left alone.
  auto playWord = [this](const char* word, bool fromStart = false, int passes = 0) {
    return [this, word, fromStart, passes] {
      if (passes > 0 && spriteFrame) spriteFrame->SetLoop(passes);
      Play(GetAnim(word, currentDir), true);
      if (fromStart) SetSpriteFrameIndex(0);
    };
  };
  // The spins turn the unit right, left, up and down; the faster ones keep the frame position
  // between facings and speed up the legs.
  auto spin = [this, &t](float step, float settle, float frameFactor = 1.0f) {
    bool faster = frameFactor != 1.0f;
    for (Anim facing : {Anim::walkRight, Anim::walkLeft, Anim::walkUp, Anim::walkDown}) {
      t.Call([this, facing, faster, frameFactor] {
        Play(facing, !faster);
        // The value is the time per frame, so a factor below 1 shortens it and quickens the steps.
        // It has to follow Play, which is what selects the walking list.
        if (faster && spriteFrame) spriteFrame->SetFramerate(spriteFrame->Framerate() * frameFactor);
      });
      t.Wait(facing == Anim::walkDown ? settle : step);
    }
  };
  switch (actionTag) {
    case SDramaActionTagNormal:
      t.Call(playWord("stand"));
      t.Wait(0.25f);
      break;
    case SDramaActionTagHandWeapon:
      t.Call(play(Anim::defendLiveup));
      t.Wait(0.5f);
      break;
    case SDramaActionTagDefend:
      t.Call(playWord("defend"));
      t.Wait(0.5f);
      break;
    case SDramaActionTagBeAttacked:
      t.Call(play(Anim::defendFailed));
      t.Wait(0.5f);
      break;
    case SDramaActionTagWeakness:
      t.Call(play(Anim::standWeak, true));
      // Both waits count, so this gesture lasts 1.0 s. AnimOfExit nests it and gets that second
      // before the unit begins to blink.
      t.Wait(0.5f);
      t.Wait(0.5f);
      break;
    case SDramaActionTagReadyAttack:
      // The wind-up image holds.
      t.Call([this] {
        Play(GetAnim("attack", currentDir), true);
        // Going to the first image and then pausing keeps the unit in that pose until something
        // plays another list.
        SetSpriteFrameIndex(0);
        if (spriteFrame) spriteFrame->Pause();
      });
      t.Wait(0.5f);
      break;
    case SDramaActionTagAttack:
      t.Call(playWord("attack", false, 1));
      t.Wait(0.5f);
      break;
    case SDramaActionTagTwiceAttack:
      // Two passes in 1.0 s keep the pace of the single attack, which has 0.5 s for one.
      // AnimOfWeaponLevelUp uses this gesture as its middle part.
      t.Call(playWord("attack", false, 2));
      t.Wait(1.0f);
      break;
    case SDramaActionTagRoundSlow:
      spin(0.5f, 0.5f, 0.5f);
      t.Call(playWord("stand", true));
      t.Wait(0.5f);
      break;
    case SDramaActionTagBreathe:
      t.Call(play(Anim::standWeak));
      t.Wait(0.5f);
      break;
    case SDramaActionTagAswoon:
      t.Call(play(Anim::defendFailed, true));
      t.Wait(0.5f);
      t.Wait(0.2f);
      t.Call(playWord("stand"));
      t.Wait(0.25f);
      break;
    case SDramaActionTagRoundQuick:
      spin(0.3f, 0.5f, 0.3f);
      t.Call(playWord("stand", true));
      t.Wait(0.3f);
      break;
    case SDramaActionTagRoundMiddle:
      spin(0.2f, 0.2f);
      t.Call(playWord("stand", true));
      break;
    // An unknown tag is logged, yet the caller still gets a usable sequence: it holds the sound
    // callback and takes no time.
    default: engine::Log::Error("sequence can't be nil"); break;
  }
  return t.sequence;
}

// ---- Strike, defence and rest ------------------------------------------------------------------

std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfAttackWithIsCrit(bool isCrit, const std::string& dir) {
  SDramaObjectDirectionTag facing = DramaDirectionWith(dir);
  // Set at once so that builders called before this sequence plays already see the new facing. The
  // callbacks below set it again, since another action may have turned the unit in between.
  currentDir = facing;
  // Here held is the index of the wind-up image, 0 for most weapons and 1 for bows. A unit without
  // a weapon keeps index 0 and sound 32.
  int held = 0, sound = 32;
  const EquipmentData* weapon = unit && unit->info && unit->info->weapon ? unit->info->weapon->equipment : nullptr;
  if (weapon) {
    switch (weapon->type) {
      case WTSword:
      case WTSPSword:
      case WTDSword:
      case WTSPDSword: sound = 34; break;
      case WTBow:
      case WTSPBow:
        sound = 37;
        held = 1;
        break;
      default: break;
    }
  }
  // Comes after the weapon choice on purpose: a critical strike replaces the weapon's sound but
  // keeps its wind-up index, so a bow still holds image 1.
  if (isCrit) sound = 33;
  SpriteList frames = GetAnimSprite("attack", facing);
  // A list that is too short gives a null sprite instead of an access past its end. The lambda
  // refers to the local list, so it may be used only during building; the callbacks store the
  // sprite it returns.
  auto frameAt = [&frames](size_t i) { return i < frames.size() ? frames[i] : nullptr; };

  Timeline t(*this);
  if (isCrit) {
    t.Call([this, sound, facing, windUp = frameAt(static_cast<size_t>(held))] {
      UnitSound(sound);
      if (spriteRenderer) spriteRenderer->sprite = windUp;
      currentDir = facing;
      SetFilp(facing);
      // The animator is paused because a critical strike sets its images by hand; a running list
      // would replace the wind-up image during the 1.5 s of glow.
      if (spriteFrame) spriteFrame->Pause();
    });
    t.Tween(t.Lightness(2, 1.0f), 1.0f);
    t.Tween(t.Lightness(0, 0.5f), 0.5f);
    // The fourth image is shown once the glow has gone, and no wait follows it. The sequence ends
    // there, and the blow stays visible until the next action changes the sprite.
    t.Call([this, blow = frameAt(3)] {
      if (spriteRenderer) spriteRenderer->sprite = blow;
    });
    return t.sequence;
  }

  // The wind-up image three times in a row.
  if (static_cast<size_t>(held) < frames.size())
    frames.insert(frames.begin() + held, 2, frames[static_cast<size_t>(held)]);
  float seconds = static_cast<float>(frames.size()) * framesDelayAttack;
  t.Call([this, sound, facing, frames] {
    UnitSound(sound);
    currentDir = facing;
    SetFilp(facing);
    if (spriteFrame) {
      spriteFrame->SetFrames(frames);
      spriteFrame->SetFramerate(framesDelayAttack);
      spriteFrame->flipXIndex = -1;
      spriteFrame->SetLoop(1);
      spriteFrame->Play(-1);
    }
    // The next list played starts at its first frame.
    oldAnimName = nowAnimName;
    nowAnimName = Anim::none;
  });
  t.Wait(seconds);
  return t.sequence;
}

// A block uses the defending list for the given side, while a failed defence has one list for all
// directions. The sounds are 30 for a block and 35 for a hit, and a critical strike adds one,
// giving 31 or 36. The sequence lasts as long as the chosen list.
std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfDefendWithIsBlock(bool isBlock, bool isCrit,
                                                                              const std::string& dir) {
  SDramaObjectDirectionTag facing = DramaDirectionWith(dir);
  currentDir = facing;
  Anim list = isBlock ? GetAnim("defend", facing) : Anim::defendFailed;
  int sound = (isBlock ? 30 : 35) + (isCrit ? 1 : 0);
  Timeline t(*this);
  t.Call([this, sound, list] {
    UnitSound(sound);
    Play(list, true);
  });
  t.Wait(GetFramesDelayTime(list));
  return t.sequence;
}

// The list is chosen again when the callback runs, but the length of the wait is fixed during
// building, from the facing the unit has at that moment.
std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfStandWithIsWeak(bool isWeak) {
  Timeline t(*this);
  t.Call([this, isWeak] { Play(isWeak ? Anim::standWeak : GetAnim("stand", currentDir), true); });
  t.Wait(GetFramesDelayTime(isWeak ? Anim::standWeak : GetAnim("stand", currentDir)));
  return t.sequence;
}

// ---- Strategy and state effects ----------------------------------------------------------------

std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfMagicMeffAnimWithMagic(const MagicData& magic,
                                                                                   bool isBlock) {
  GameLayer* layer = Unit::gameLayer();
  Unit* caster = layer ? layer->unitATK.Get() : nullptr;
  // A friendly caster makes the unit raise its arms, and any other caster makes it flinch. With no
  // layer, caster or unit known, the flinch is used. A block overrides both.
  Anim reaction = caster && unit && unit->IsFrinedWithUnit(*caster) ? Anim::defendLiveup : Anim::defendFailed;
  if (isBlock) {
    SDramaObjectDirectionTag towards =
        caster && unit ? DirectionTagFrom(unit->MyTileCoord(), caster->MyTileCoord()) : currentDir;
    reaction = GetAnim("defend", towards);
  }

  Timeline t(*this);
  const DataCache& data = DataCache::GetInstance();
  int k = magic.numAnimMeff;
  const MeffData* row = data.meffData.Find(k);
  auto list = data.meffAnim.find("Meff" + std::to_string(k));
  if (!row || list == data.meffAnim.end()) {
    // Without its data the effect shows nothing for the time it would have taken.
    engine::Log::Warning("strategy effect " + std::to_string(k) + " has no " + (row ? "frames" : "data row"));
    // With no frame list the wait is that of one frame. When the list exists and only the data row
    // is missing, its real length is used, so the battle keeps its rhythm. The unit's reaction is
    // left out in both cases.
    size_t count = list == data.meffAnim.end() ? 1 : list->second.size();
    t.Wait(DataCache::meefAnimTime * static_cast<float>(count));
    return t.sequence;
  }

  // animSpeed multiplies the time per frame, so 2 plays at half speed. Zero means the plain frame
  // time; used as a factor it would shrink the whole effect to no time at all.
  float rate =
      row->animSpeed != 0 ? static_cast<float>(row->animSpeed) * DataCache::meefAnimTime : DataCache::meefAnimTime;
  // The frames, offsets and rate go to the shared animator while the sequence is being built, and
  // the callbacks below only rewind and start it. Another effect set up on the same animator in
  // between would replace them.
  if (skillFrame) {
    skillFrame->SetFrames(LoadSprites(list->second));
    skillFrame->posX = Scaled(row->animX, 2);
    skillFrame->posY = Scaled(row->animY, -2);  // the data count y downward
    skillFrame->SetFramerate(rate);
  }
  // The unit reacts on the key frame, not at the start. At 0.06 s a frame, with 10 frames and key
  // 4, the reaction comes after 0.24 s and the effect runs on for another 0.36 s.
  float hit = rate * static_cast<float>(row->animKey);
  float whole = rate * static_cast<float>(list->second.size());

  t.Call([this, seff = row->seff, alpha = row->animA] {
    EffectSound(seff);
    ShowEffect(*this, kOrigin, {1, 1, 1, alpha});
    if (skillFrame) skillFrame->SetCurrentFrameIndex(0);
  });
  t.Call([this] {
    if (skillFrame) skillFrame->Play(-1);
  });
  t.Wait(hit);
  t.Call([this, reaction] { Play(reaction, true); });
  t.Wait(whole - hit);
  t.Call([this] {
    // The effect may have been drawn with the partial alpha of its data row, so the colour goes
    // back to full white before the sprite is hidden.
    if (skillAnimSprite) skillAnimSprite->color = engine::Color::White();
    if (skillFrame) skillFrame->Pause();
    HideEffect(*this);
  });
  return t.sequence;
}

// Shows one state change on the unit in one of four ways: nothing for None, a rising picture for a
// miss, an arc for poison, chaos, stop and silence, and a played frame list for the rest. Apart
// from None, they all finish with the same end callback, which settles the unit and removes the
// effect and the damage number.
std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfMagicSeffAnimWithStateChange(CharStateChange csc) {
  Timeline t(*this);
  auto end = [this] {
    SetStaticAnimation();
    CheckCharStateDisplay();
    HideEffect(*this);
    HideDamageNumber(*this);
  };
  if (csc == CharStateChangeNone) {
    t.Call([this] {
      HideSkillAnimSprite();
      HideDamageNumber(*this);
    });
    return t.sequence;
  }

  int n = EffectNumberOf(csc);
  const DataCache& data = DataCache::GetInstance();
  const SeffData* row = data.seffData.Find(n);
  if (!row) engine::Log::Warning("state effect " + std::to_string(n) + " has no data row");
  StateLook look = LookOfState(n);
  // Without a data row the effect shows nothing for its time, and the unit still settles.
  bool hasRow = row != nullptr;
  int seff = row ? row->seff : 0;
  // Builds a callback that owns copies of the look, place and colour. Without a data row it does
  // nothing, but the tweens around it still run, so the timing is the same.
  auto show = [this, hasRow, seff, look](Vec3 at, engine::Color colour) {
    return [this, hasRow, seff, look, at, colour] {
      if (!hasRow) return;
      EffectSound(seff);
      ShowState(*this, look, at, colour);
    };
  };

  if (csc == CharStateChangeMiss) {
    t.Call(show(kOrigin, kClear));
    t.Tween(t.EffectFade(1, 0.1f), 0.1f);
    // The picture fades in, climbs 48 units and fades out, 0.5 s in all. It starts from kClear so
    // that the first fade has something to do.
    t.Tween(t.EffectMove({0, 48, 0}, 0.3f), 0.3f);
    t.Tween(t.EffectFade(0, 0.1f), 0.1f);
    t.Call(end);
    return t.sequence;
  }
  // A range test, so it depends on poison, chaos, stop and silent being neighbours in the enum. A
  // new value placed between them would take this path too.
  if (n >= CharStateChangePoison && n <= CharStateChangeSilent) {
    t.Call(show(kOrigin, kClear));
    t.Tween(t.EffectFade(1, 0.1f), 0.1f);
    // Swings out to the upper right and comes back above the unit's middle. With the fades before
    // and after, the whole takes 0.6 s.
    t.Tween(t.EffectMove({57.6f, 38.4f, 0}, 0.25f), 0.25f);
    t.Tween(t.EffectMove({0, 48, 0}, 0.15f), 0.15f);
    t.Tween(t.EffectFade(0, 0.1f), 0.1f);
    t.Call(end);
    return t.sequence;
  }

  // Doubles the data's offsets and flips the vertical one, since the data count y downward. An
  // offset of 5, 3 becomes 10, -6. Without a row both lists are empty.
  std::vector<int> posX = row ? Scaled(row->animX, 2) : std::vector<int>{};
  std::vector<int> posY = row ? Scaled(row->animY, -2) : std::vector<int>{};
  float rate = row && row->animSpeed != 0 ? static_cast<float>(row->animSpeed) * DataCache::seffAnimTime
                                          : DataCache::seffAnimTime;
  t.Call([this, hasRow, seff, look, posX, posY, rate] {
    if (!hasRow) return;
    EffectSound(seff);
    if (!look.hasList || !skillFrame) return ShowStill(*this, look.single, kOrigin, engine::Color::White());
    ShowEffect(*this, kOrigin, engine::Color::White());
    skillFrame->SetFrames(look.frames);
    skillFrame->posX = posX;
    skillFrame->posY = posY;
    skillFrame->SetFramerate(rate);
    skillFrame->Play(0);
  });
  t.Wait(look.hasList ? static_cast<float>(look.frames.size()) * DataCache::meefAnimTime + DataCache::meefAnimTime
                      : DataCache::meefAnimTime);
  t.Call(end);
  return t.sequence;
}

// Plays the states one after another in the order given; an empty list gives an empty sequence.
// They all share the single effect sprite, so when several icon states come in a row, the last one
// is what remains beside the unit.
std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfStateWith(const std::vector<int>& stateChanges) {
  Timeline t(*this);
  const DataCache& data = DataCache::GetInstance();
  // Brings the map to the unit as each effect starts, not during building, so the tile used is the
  // one the unit stands on at that time.
  auto centre = [this] {
    GameLayer* layer = Unit::gameLayer();
    if (layer && unit) layer->CenterAt(unit->MyTileCoord(), true);
  };
  for (int v : stateChanges) {
    int n = EffectNumberOf(v);
    const SeffData* row = data.seffData.Find(n);
    if (!row) engine::Log::Warning("state effect " + std::to_string(n) + " has no data row");
    bool hasRow = row != nullptr;
    int seff = row ? row->seff : 0;
    if (IsIconState(n)) {
      // The icon jumps over the unit and stays there.
      StateLook look = LookOfState(n);
      t.Call([this, hasRow, seff, look, centre] {
        if (!hasRow) return;
        EffectSound(seff);
        centre();
        ShowState(*this, look, {-28, 38, 0}, kClear);
      });
      // The icon fades in, hops to the right and back to the left, dims to 0.3 and then appears at
      // full strength on the right. With the closing wait this takes 0.1 + 0.15 + 0.15 + 0.1 + 0.1
      // = 0.6 s.
      t.Tween(t.EffectFade(1, 0.1f), 0.1f);
      t.Tween(t.EffectJump({22, 32, 0}, 0.15f), 0.15f);
      t.Tween(t.EffectJump({-30, 40, 0}, 0.15f), 0.15f);
      t.Tween(t.EffectFade(0.3f, 0.1f), 0.1f);
      t.Call([this, hasRow] {
        if (hasRow) ShowEffect(*this, {30, 40, 0}, engine::Color::White());
      });
      t.Wait(0.1f);
      // Skips the hiding step at the end of the loop body, which is why the icon is still there
      // after the sequence.
      continue;
    }
    auto list = data.seffAnim.find("Seff" + std::to_string(n));
    if (!row || list == data.seffAnim.end()) {
      // A missing row has already been logged above, so this warning is kept for the case where
      // the row exists and its frames don't.
      if (row) engine::Log::Warning("state effect " + std::to_string(n) + " has no frames");
      size_t count = list == data.seffAnim.end() ? 2 : list->second.size();
      t.Wait(DataCache::seffAnimTime * static_cast<float>(count));
      continue;
    }
    float rate =
        row->animSpeed != 0 ? static_cast<float>(row->animSpeed) * DataCache::seffAnimTime : DataCache::seffAnimTime;
    // Sprites and scaled offsets are prepared now and stored in the callback. The shared animator
    // is touched only when this state's turn comes, so several states in one sequence don't
    // overwrite each other.
    t.Call([this, n, seff, frames = LoadSprites(list->second), posX = Scaled(row->animX, 2),
            posY = Scaled(row->animY, -2), rate, centre] {
      EffectSound(seff);
      centre();
      ShowEffect(*this, kOrigin, engine::Color::White());
      if (!skillFrame) return;
      // Uses the number after EffectNumberOf, so the act-again state runs under the name of the
      // recovery.
      skillFrame->nowAnim = CharStateChangeName(n);
      skillFrame->SetFrames(frames);
      skillFrame->posX = posX;
      skillFrame->posY = posY;
      skillFrame->SetFramerate(rate);
      skillFrame->Play(0);
    });
    t.Wait(static_cast<float>(list->second.size()) * DataCache::seffAnimTime);
    t.Call([this] { HideEffect(*this); });
  }
  return t.sequence;
}

// ---- Level-ups and class change ----------------------------------------------------------------

std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfLevelUp() {
  // Two turns in 1.0 s, then the raised pose for 0.5 s.
  Timeline t(*this);
  t.Call([this] {
    UnitSound(11);
    Play(Anim::rotateAround, true);
    if (spriteFrame) spriteFrame->SetLoop(2);
  });
  t.Wait(1.0f);
  t.Call([this] {
    Play(Anim::defendLiveup, true);
    SetSpriteFrameIndex(0);
  });
  t.Wait(0.5f);
  return t.sequence;
}

namespace {

// The raised pose that ends an equipment level-up, held.
void Raised(AnimationComponent& anim) {
  UnitSound(12);
  anim.Play(Anim::defendLiveup, true);
  anim.SetSpriteFrameIndex(0);
  if (anim.spriteFrame) anim.spriteFrame->Pause();
}

void TurnOnce(AnimationComponent& anim) {
  anim.Play(Anim::rotateAround, true);
  anim.SetSpriteFrameIndex(0);
}

}  // namespace

// One turn, the double attack and the raised pose: 0.5 + 1.0 + 0.5 = 2.0 s. The nested gesture
// brings its own sound, number 8.
std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfWeaponLevelUp() {
  Timeline t(*this);
  t.Call([this] { TurnOnce(*this); });
  t.Wait(0.5f);
  t.Nest(AnimOfActionWithTag(SDramaActionTagTwiceAttack));
  t.Call([this] { Raised(*this); });
  t.Wait(0.5f);
  return t.sequence;
}

// Stands and defends twice between the turn and the raised pose. A stand takes 0.25 s and a
// defence 0.5 s, so the total is 0.5 + 2 x 0.75 + 0.5 = 2.5 s.
std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfArmorLevelUp() {
  Timeline t(*this);
  t.Call([this] { TurnOnce(*this); });
  t.Wait(0.5f);
  for (SDramaActionTag gesture :
       {SDramaActionTagNormal, SDramaActionTagDefend, SDramaActionTagNormal, SDramaActionTagDefend})
    t.Nest(AnimOfActionWithTag(gesture));
  t.Call([this] { Raised(*this); });
  t.Wait(0.5f);
  return t.sequence;
}

std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfTeamLevelUp() {
  Timeline t(*this);
  t.Call([this] {
    Play(Anim::defendLiveup, true);
    SetSpriteFrameIndex(0);
    UnitSound(33);
  });
  t.Wait(0.5f);
  t.Tween(t.Lightness(2, 1.0f), 1.0f);
  // Under full brightness the unit takes the look of its new class.
  t.Call([this] {
    // The picture number is read when this callback runs, so the unit must already have its new
    // class by then. The swap sits at the peak of the glow to hide the jump between the two looks;
    // the glow is then taken back to 0.
    if (unit) SetData(unit->GetNumSAnim());
    Play(Anim::defendLiveup, true);
    SetSpriteFrameIndex(0);
    UnitSound(13);
  });
  t.Wait(0.5f);
  t.Tween(t.Lightness(0, 1.0f), 1.0f);
  return t.sequence;
}

// ---- Items -------------------------------------------------------------------------------------

namespace {

std::shared_ptr<engine::Sprite> ItemIcon(int numIcon) {
  return Tools::CreatSprite("Image/Others/Item/Item" + std::to_string(numIcon));
}

}  // namespace

// The giver raises its arms while the icon climbs 30 units in 1.0 s, then returns to standing in
// the direction it faces at that moment.
std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfGiveSundryWith(const EquipmentData& sundry) {
  Timeline t(*this);
  t.Call([this, icon = ItemIcon(sundry.numIcon)] {
    Play(Anim::defendLiveup, true);
    UnitSound(41);
    ShowStill(*this, icon, kOrigin, engine::Color::White());
  });
  t.Tween(t.EffectMove({0, 30, 0}, 1.0f), 1.0f);
  t.Call([this] {
    HideSkillAnimSprite();
    Play(GetAnim("stand", currentDir), true);
  });
  return t.sequence;
}

// The icon starts 20 units above the unit and fades within 0.6 s. The wait after it adds a pause
// of the same length, so the sequence lasts 1.2 s. The unit's own pose is not touched.
std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfUseSundryWith(const EquipmentData& sundry) {
  Timeline t(*this);
  t.Call([this, icon = ItemIcon(sundry.numIcon)] { ShowStill(*this, icon, {0, 20, 0}, engine::Color::White()); });
  t.Tween(t.EffectFade(0, 0.6f), 0.6f);
  t.Wait(0.6f);
  t.Call([this] { HideSkillAnimSprite(); });
  return t.sequence;
}

std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfGetItemWithIcon(int itemIcon) {
  Timeline t(*this);
  t.Call([this, icon = ItemIcon(itemIcon)] {
    ShowStill(*this, icon, kOrigin, kClear);
    Play(Anim::defendLiveup, true);
    UnitSound(14);
  });
  t.Tween(t.EffectMove({0, 20, 0}, 0.5f), 0.5f);
  // Joined to the move, so the icon becomes visible while it rises. It then stays for another 0.5
  // s, which makes 1.0 s in total.
  t.Tween(t.EffectFade(1, 0.5f), 0.5f, true);
  t.Wait(0.5f);
  t.Call([this] {
    HideSkillAnimSprite();
    Play(GetAnim("stand", currentDir), true);
  });
  return t.sequence;
}

// ---- Leaving the map ---------------------------------------------------------------------------

std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfExit(bool isDead) {
  // The weakness gesture comes first and takes 1.0 s. A dying unit then blinks twice and brightens
  // for 1.0 s, 2.2 s in all; a retreating one blinks three times and fades out, 1.7 s in all.
  Timeline t(*this);
  t.Call([this, isDead] {
    GameLayer* layer = Unit::gameLayer();
    // The map moves only if the unit is off screen, so an exit the player can already see doesn't
    // shift the view.
    if (layer && unit && !Tools::IsPointOnScreen(transform().position())) layer->CenterAt(unit->MyTileCoord(), true);
    UnitSound(isDead ? 22 : 16);
  });
  t.Nest(AnimOfActionWithTag(SDramaActionTagWeakness));
  const engine::Color shown = engine::Color::White();
  if (isDead) {
    for (int blink = 0; blink < 2; ++blink) {
      t.Tween(t.UnitTint(kClear, 0.05f), 0.05f);
      t.Tween(t.UnitTint(shown, 0.05f), 0.05f);
    }
    t.Tween(t.Lightness(1, 1.0f), 1.0f);
  } else {
    for (int blink = 0; blink < 3; ++blink) {
      t.Tween(t.UnitTint(kClear, 0.1f), 0.1f);
      t.Tween(t.UnitTint(shown, 0.1f), 0.1f);
    }
    t.Tween(t.UnitFade(0, 0.1f), 0.1f);
  }
  // Must stay the last step: once the object is inactive the unit is no longer drawn, and the
  // blinking before it would not be seen.
  t.Call([this] { gameObject()->SetActive(false); });
  return t.sequence;
}

// Crouches for 0.5 s and fades for another 0.5 s. The unit is marked hidden only after that, in
// the same callback that switches its object off, so the flag and the picture change together.
std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfHide() {
  Timeline t(*this);
  t.Call([this] {
    Play(Anim::defendDown, true);
    SetSpriteFrameIndex(0);
    UnitSound(17);
  });
  t.Wait(0.5f);
  t.Tween(t.UnitFade(0, 0.5f), 0.5f);
  t.Call([this] {
    if (unit) unit->isHidden = true;
    gameObject()->SetActive(false);
  });
  return t.sequence;
}
