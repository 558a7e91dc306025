// Frame lists, poses, facing and walking of a battle unit.
#include "battle/AnimationComponent.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "battle/BattleHud.h"
#include "battle/GameLayer.h"
#include "battle/Tools.h"
#include "battle/Unit.h"
#include "engine/Ease.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "foundation/data/CodeTables.h"
#include "foundation/kit/AudioEngine.h"

namespace {

// Ties three things together: the rows of FrameTable, the names in AnimName and the order of Anim.
// A new Anim value needs a row and a name at the same position, and this count raised; a count
// raised without a name leaves a null entry at the end.
constexpr int kAnimCount = 20;

struct FrameList {
  const char* tag;
  std::vector<int> numbers;
};

// The frames of each list in Anim order; right-facing lists reuse the left-facing images.
const std::vector<FrameList>& FrameTable() {
  // Built on the first call and shared by all units. A repeated number holds that image for a
  // further frame time: {1, 2, 3, 4, 4} is four images but five frames, and GetFramesDelayTime
  // counts all five.
  static const std::vector<FrameList> table = {
      {"ATK-", {1, 2, 3, 4, 4}},      // atkDown
      {"ATK-", {5, 6, 7, 8, 8}},      // atkUp
      {"ATK-", {9, 10, 11, 12, 12}},  // atkLeft
      {"ATK-", {9, 10, 11, 12, 12}},  // atkRight
      {"MOV-", {1, 2}},               // walkDown
      {"MOV-", {3, 4}},               // walkUp
      {"MOV-", {5, 6}},               // walkLeft
      {"MOV-", {5, 6}},               // walkRight
      {"MOV-", {7}},                  // standDown
      {"MOV-", {8}},                  // standUp
      {"MOV-", {9}},                  // standLeft
      {"MOV-", {9}},                  // standRight
      {"MOV-", {7, 9, 8, 9, 7}},      // rotateAround: down, left, up, right, down
      {"MOV-", {10, 11}},             // standWeak
      {"SPC-", {1}},                  // defendDown
      {"SPC-", {2}},                  // defendUp
      {"SPC-", {3}},                  // defendLeft
      {"SPC-", {3}},                  // defendRight
      {"SPC-", {4}},                  // defendFailed: struck
      {"SPC-", {5}},                  // defendLiveup: raised
  };
  return table;
}

// The label handed to the animator. The range test keeps a value outside the enum from reading
// past the array.
const char* AnimName(Anim anim) {
  static const char* const names[kAnimCount] = {
      "atkDown",    "atkUp",     "atkLeft",    "atkRight",    "walkDown",     "walkUp",       "walkLeft",
      "walkRight",  "standDown", "standUp",    "standLeft",   "standRight",   "rotateAround", "standWeak",
      "defendDown", "defendUp",  "defendLeft", "defendRight", "defendFailed", "defendLiveup",
  };
  return anim >= 0 && anim < kAnimCount ? names[anim] : "";
}

// The range test relies on the four walk values standing next to each other in Anim.
bool IsEndless(Anim anim) { return (anim >= Anim::walkDown && anim <= Anim::walkRight) || anim == Anim::standWeak; }

// The lists of one word by facing: East, West, South, North.
struct WordLists {
  const char* word;
  Anim byDir[4];
};

// "atk" and "attack" give the same lists, and "defendFailed" has one pose for all facings.
// standWeak, rotateAround and defendLiveup have no word here, so they can be played only through
// their Anim value.
const WordLists kWords[] = {
    {"stand", {Anim::standRight, Anim::standLeft, Anim::standDown, Anim::standUp}},
    {"atk", {Anim::atkRight, Anim::atkLeft, Anim::atkDown, Anim::atkUp}},
    {"attack", {Anim::atkRight, Anim::atkLeft, Anim::atkDown, Anim::atkUp}},
    {"walk", {Anim::walkRight, Anim::walkLeft, Anim::walkDown, Anim::walkUp}},
    {"defend", {Anim::defendRight, Anim::defendLeft, Anim::defendDown, Anim::defendUp}},
    {"defendFailed", {Anim::defendFailed, Anim::defendFailed, Anim::defendFailed, Anim::defendFailed}},
};

// A unit template without one of the sprites still makes a unit, drawn without that sprite.
engine::SpriteRenderer* ChildRenderer(engine::Transform& root, const char* name) {
  engine::Transform* child = root.Find(name);
  // A missing child and a child without a renderer end the same way: a warning and a null, which
  // the callers have to test for.
  engine::SpriteRenderer* renderer = child ? child->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!renderer) engine::Log::Warning(std::string("unit object without a \"") + name + "\" sprite");
  return renderer;
}

// A null renderer gives a null animator, so Awake can chain this onto ChildRenderer and test only
// the result.
FrameAnimator* AddAnimator(engine::SpriteRenderer* renderer) {
  if (!renderer) return nullptr;
  auto* animator = ILRBehaviourManager::Instance().AddComponent<FrameAnimator>(renderer->gameObject());
  animator->Init(renderer);
  return animator;
}

// Touches the object only when its state really changes, so callers may repeat the call freely; a
// missing sprite is ignored.
void SetShown(engine::SpriteRenderer* renderer, bool shown) {
  if (renderer && renderer->gameObject()->activeSelf() != shown) renderer->gameObject()->SetActive(shown);
}

// The ground decides first and the troop type counts only on ground not listed here: a TCKnight
// sounds 27 in the forest and 24 where the ground has no sound of its own.
int StepSoundOf(int tileType, int troopType) {
  switch (tileType) {
    case TileTypeForest: return 27;
    case TileTypeSnowfield: return 26;
    case TileTypeRiffle:
    case TileTypeMarsh: return 28;
    case TileTypeBigRiver: return 29;
    default: break;
  }
  switch (troopType) {
    case TCKing:
    case TCKnight:
    case TCArchKnight:
    case TCWindMage:
    case TCXLKnight: return 24;
    case TCSiegeWorks:
    case TCForage1:
    case TCForage2: return 25;
    default: return 23;
  }
}

// A unit without info counts as not weak, so the poses fall back to the normal ones.
bool IsWeak(const Unit* unit) { return unit && unit->info && unit->info->charState.isWeak; }
bool HasActed(const Unit* unit) { return unit && unit->logicalState == LogicalStateEnd; }

// Tints for a unit that has acted: grey halves all channels, the poisoned variant keeps only half
// the green.
const engine::Color kActedColour{0.5f, 0.5f, 0.5f, 1};
const engine::Color kActedPoisonedColour{0, 0.5f, 0, 1};
const engine::Color kPoisonGreen{0, 1, 0, 1};
// Local positions between which the state icon switches sides.
const engine::Vec3 kIconLeft{-30, 40, 0};
const engine::Vec3 kIconRight{30, 40, 0};

// Water and snow hide the feet under the plain mask, the forest under its own.
bool IsMaskedGround(int tileType) {
  // The big river is left out because FollowGround deals with it, boat included, before asking
  // here.
  switch (tileType) {
    case TileTypeSnowfield:
    case TileTypeRiffle:
    case TileTypeMarsh:
    case TileTypePool:
    case TileTypeSmallRiver:
    case TileTypeMoat: return true;
    default: return false;
  }
}

const char* StateChangeName(CharStateChange state) {
  switch (state) {
    case CharStateChangeChaos: return "CharStateChangeChaos";
    case CharStateChangeSilent: return "CharStateChangeSilent";
    case CharStateChangeStop: return "CharStateChangeStop";
    case CharStateChangePoison: return "CharStateChangePoison";
    default: return "";
  }
}

// Runs the animator on from where it is; a sprite that shows none of the list yet gets the current
// frame at once, for one frame time like the others, instead of nothing for a whole frame time.
void RunOn(FrameAnimator* animator, engine::SpriteRenderer* renderer) {
  if (!animator) return;
  // -1 means "carry on", as against 0, which starts the list from its first frame.
  animator->Play(-1);
  const FrameAnimator::Frames& frames = animator->GetFrames();
  if (!renderer || frames.empty()) return;
  // The sprite already shows an image of this list, so its timing is left alone; repeated state
  // checks therefore do not disturb a running icon.
  if (std::find(frames.begin(), frames.end(), renderer->sprite) != frames.end()) return;
  int last = static_cast<int>(frames.size()) - 1;
  // The index may come from a longer list: with index 3 left from four icons and a new list of
  // two, the clamp gives 1.
  int now = std::clamp(animator->currentFrameIndex, 0, last);
  animator->SetCurrentFrameIndex(now);
  // The frame was shown by hand just above, so the index moves past it; otherwise the same frame
  // would come up again on the next change.
  animator->currentFrameIndex = now + 1;
}

}  // namespace

// ---- Creation and the frame --------------------------------------------------------------------

void AnimationComponent::Awake() {
  engine::Transform& root = transform();
  spriteRenderer = ChildRenderer(root, "sprite");
  // The mask sits on the same object as the unit sprite and may be absent; FollowGround tests for
  // that.
  mask = spriteRenderer ? spriteRenderer->gameObject()->GetComponent<engine::SpriteMask>() : nullptr;
  spriteFrame = AddAnimator(spriteRenderer);

  skillAnimSprite = ChildRenderer(root, "skillAnimSprite");
  SetShown(skillAnimSprite, false);
  // The assignment inside the condition is meant: the settings apply only if the sprite exists and
  // got an animator. SetFramerate takes the time per frame, not frames per second, as
  // GetFramesDelayTime shows by multiplying the same values by the frame count.
  if ((skillFrame = AddAnimator(skillAnimSprite))) {
    skillFrame->SetLoop(1);
    skillFrame->SetFramerate(0.06f);
  }

  debuffAnimSprite = ChildRenderer(root, "debuffAnimSprite");
  if ((debuffFrame = AddAnimator(debuffAnimSprite))) debuffFrame->SetFramerate(1.0f);

  boatSprite = ChildRenderer(root, "boatSprite");
  if ((boatFrame = AddAnimator(boatSprite))) boatFrame->SetFramerate(0.5f);
  // Hidden until FollowGround finds the unit on the big river.
  SetShown(boatSprite, false);
  LoadOverlays();
  // Has to come after the sprite lookups, since a loop is built only for a sprite that was found.
  BuildLoops();
}

void AnimationComponent::LoadOverlays() {
  boatUp = {Tools::CreatSprite("Image/Mark/Mark30"), Tools::CreatSprite("Image/Mark/Mark31")};
  boatDown = {Tools::CreatSprite("Image/Mark/Mark28"), Tools::CreatSprite("Image/Mark/Mark29")};
  boatLeft = {Tools::CreatSprite("Image/Mark/Mark32"), Tools::CreatSprite("Image/Mark/Mark33")};
  boatRight = boatLeft;  // drawn mirrored
  maskShape = Tools::CreatSprite("Mask");
  forestMaskShape = Tools::CreatSprite("Mask1");
  // Emptied first so that loading again does not double the icons.
  stateIcons.clear();
  for (CharStateChange state :
       {CharStateChangeChaos, CharStateChangeSilent, CharStateChangeStop, CharStateChangePoison}) {
    // The enum's number is part of the image path, so renumbering CharStateChange would load other
    // images.
    stateIcons.push_back({state, Tools::CreatSprite("Image/Meff/Meff/Seff" + std::to_string(state))});
  }
}

void AnimationComponent::BuildLoops() {
  // Both loops stand still until the state display runs them.
  if (debuffAnimSprite) {
    // The callbacks refer to the child's own transform, not to a copy, so the loop must not
    // outlive that child; OnDestroy ends it.
    engine::Transform& icon = debuffAnimSprite->transform();
    debuffTween = engine::NewSequence(gameObject());
    debuffTween->AppendCallback([&icon] { icon.SetLocalPosition(kIconRight); });
    debuffTween->AppendInterval(1.0f);
    debuffTween->AppendCallback([&icon] { icon.SetLocalPosition(kIconLeft); });
    debuffTween->AppendInterval(1.0f);
    debuffTween->SetLoops(-1);
    debuffTween->Pause();
  }
  if (spriteRenderer) {
    // The tweens capture this plain pointer instead of the component. One round takes 1 + 0.2 + 1
    // + 0.2 = 2.4: to green, hold, back to white, hold.
    engine::SpriteRenderer* sprite = spriteRenderer;
    auto get = [sprite] { return sprite->color; };
    auto set = [sprite](engine::Color colour) { sprite->color = colour; };
    poisonTween = engine::NewSequence(gameObject());
    poisonTween->Append(engine::TweenColor(gameObject(), get, set, kPoisonGreen, 1.0f, engine::Ease::Linear));
    poisonTween->AppendInterval(0.2f);
    poisonTween->Append(engine::TweenColor(gameObject(), get, set, engine::Color::White(), 1.0f, engine::Ease::Linear));
    poisonTween->AppendInterval(0.2f);
    poisonTween->SetLoops(-1);
    poisonTween->Pause();
  }
}

// A smaller y gives a larger order and so a place further in front: y 150 gives 9850, y 200 gives
// 9800.
void AnimationComponent::Update() {
  // Walking units pass in front of and behind others as they go; at rest the order stays put.
  if (isMoving && spriteRenderer) spriteRenderer->sortingOrder = static_cast<int>(10000.0f - transform().position().y);
}

// Both loops write to sprites of this unit, so they are ended before those go. Either may be null
// if its sprite was missing in Awake.
void AnimationComponent::OnDestroy() {
  for (auto* loop : {&poisonTween, &debuffTween}) {
    if (*loop) (*loop)->Kill(false);
    loop->reset();
  }
}

// ---- Frame lists -------------------------------------------------------------------------------

void AnimationComponent::SetData(int num, SDramaObjectDirectionTag dir) {
  // The lists must be filled before Play reads them, and currentDir must be set before it as well,
  // because FollowGround picks the boat by currentDir.
  SetData(num);
  animNum = num;
  isMoving = false;
  currentDir = dir;
  Play(GetAnim("stand", dir), true);
}

void AnimationComponent::SetData(int num) {
  // Each image is loaded once; lists that share an image hold the same sprite.
  std::map<std::pair<std::string, int>, std::shared_ptr<engine::Sprite>> loaded;
  // Lists are found by their position, so they are rebuilt from empty in table order; appending to
  // old ones would keep the former unit's images in use.
  animDatas.clear();
  for (const FrameList& row : FrameTable()) {
    SpriteList list;
    for (int i : row.numbers) {
      auto key = std::make_pair(std::string(row.tag), i);
      auto found = loaded.find(key);
      // A failed load is stored as well, so a missing image is tried once per call. MOV-9, for
      // example, is used by standLeft, standRight and twice by rotateAround, yet is loaded once.
      if (found == loaded.end()) found = loaded.emplace(key, CreatSprite(num, row.tag, i)).first;
      list.push_back(found->second);
    }
    animDatas.push_back(std::move(list));
  }
  standLeft = animDatas[Anim::standLeft];
}

// Number 12, tag "MOV-" and index 7 give "Image/UnitAnim/Unit12/MOV-7", with the sprite named
// "MOV-7". A null sprite is passed on and takes its place in the list.
std::shared_ptr<engine::Sprite> AnimationComponent::CreatSprite(int num, const std::string& tag, int i) {
  auto sprite = Tools::CreatSprite("Image/UnitAnim/Unit" + std::to_string(num) + "/" + tag + std::to_string(i));
  if (sprite) sprite->name = tag + std::to_string(i);
  return sprite;
}

// "walk" with East gives walkRight. A known word with a facing outside 0 to 3 quietly gives
// standDown; an unknown word gives it too, but logs an error.
Anim AnimationComponent::GetAnim(const std::string& anim, SDramaObjectDirectionTag dir) const {
  for (const WordLists& row : kWords)
    if (anim == row.word) return dir >= 0 && dir < 4 ? row.byDir[dir] : Anim::standDown;
  engine::Log::Error("未知的动画类型 ====== " + anim);
  return Anim::standDown;
}

const SpriteList& AnimationComponent::GetAnimSprite(const std::string& anim, SDramaObjectDirectionTag dir) const {
  return GetAnimSprite(GetAnim(anim, dir));
}

// Returns a reference, hence the static empty list for a bad value or for calls before SetData.
// The reference into animDatas does not survive the next SetData.
const SpriteList& AnimationComponent::GetAnimSprite(Anim anim) const {
  static const SpriteList empty;
  return anim >= 0 && anim < static_cast<int>(animDatas.size()) ? animDatas[anim] : empty;
}

// The ranges depend on the order of Anim. Walk lists get the default time here;
// StartMoveAnimationWithType replaces it while the unit is on its way.
float AnimationComponent::GetDelayTime(Anim anim) {
  if ((anim >= Anim::atkDown && anim <= Anim::atkRight) || anim == Anim::rotateAround) return framesDelayAttack;
  if (anim >= Anim::defendDown && anim <= Anim::defendLiveup) return framesDelayDefend;
  return framesDelayDefault;
}

float AnimationComponent::GetDelayTime(const std::string& anim) const {
  return GetDelayTime(GetAnim(anim, currentDir));
}

// Length of one pass: atkDown has five entries and takes five times framesDelayAttack. An empty
// list gives 0, and the faster pace of a moving unit is not considered.
float AnimationComponent::GetFramesDelayTime(Anim anim) const {
  return GetDelayTime(anim) * static_cast<float>(GetAnimSprite(anim).size());
}

float AnimationComponent::GetFramesDelayTime(const std::string& anim) const {
  return GetFramesDelayTime(GetAnim(anim, currentDir));
}

// Only the right-facing lists are mirrored. defendFailed and defendLiveup look the same for every
// facing and stay as drawn.
bool AnimationComponent::GetFlip(Anim anim) {
  return anim == Anim::atkRight || anim == Anim::walkRight || anim == Anim::standRight || anim == Anim::defendRight;
}

// ---- Playing and poses -------------------------------------------------------------------------

void AnimationComponent::Play(Anim anim, bool autoSet) {
  // The former pose is kept for the last line of this method, which restarts the list only if the
  // pose has changed.
  oldAnimName = nowAnimName;
  nowAnimName = anim;
  // Ground and mirroring come before the test for the animator, so boat and mask are kept up even
  // if the unit sprite has none.
  FollowGround();
  SetFilp(GetFlip(anim));
  if (!spriteFrame) return;
  spriteFrame->nowAnim = AnimName(anim);
  spriteFrame->SetFrames(GetAnimSprite(anim));
  spriteFrame->SetFramerate(GetDelayTime(anim));
  // rotateAround turns the left-facing image into the right-facing one for its fourth frame only.
  spriteFrame->flipXIndex = anim == Anim::rotateAround ? 3 : -1;
  if (IsEndless(anim)) spriteFrame->SetLoop(-1);
  // Replaying the running list keeps its frame, so a pose set again does not jump.
  spriteFrame->Play(autoSet && anim != oldAnimName ? 0 : -1);
}

// Reads the tile under the unit and sets mask and boat to match. It runs whenever a pose is
// played, not every frame; without a layer, unit or tile the last state stays.
void AnimationComponent::FollowGround() {
  GameLayer* layer = Unit::gameLayer();
  const TileData* tile = layer && unit ? layer->GetTileData(unit->MyTileCoord()) : nullptr;
  if (!tile || !spriteRenderer) return;
  auto drawInside = [this](const std::shared_ptr<engine::Sprite>& shape) {
    if (mask) mask->sprite = shape;
    spriteRenderer->maskInteraction = engine::MaskInteraction::VisibleInsideMask;
  };
  // Read once before anything changes, so arriving on the river and leaving it can both be told
  // from staying there.
  bool boatShown = boatSprite && boatSprite->gameObject()->activeSelf();
  if (tile->tileType == TileTypeBigRiver) {
    if (boatFrame) {
      const SpriteList& boat = currentDir == SDramaObjectDirectionTagEast    ? boatRight
                               : currentDir == SDramaObjectDirectionTagWest  ? boatLeft
                               : currentDir == SDramaObjectDirectionTagSouth ? boatDown
                                                                             : boatUp;
      // Set even if the boat is already visible, so that it turns with the unit.
      boatFrame->SetFrames(boat);
    }
    // Only on arrival: mask and boat are set up once, and the boat's frames are started after its
    // object is active.
    if (!boatShown && boatSprite) {
      drawInside(maskShape);
      SetShown(boatSprite, true);
      RunOn(boatFrame, boatSprite);
    }
    return;
  }
  if (IsMaskedGround(tile->tileType))
    drawInside(maskShape);
  else if (tile->tileType == TileTypeForest)
    drawInside(forestMaskShape);
  else
    spriteRenderer->maskInteraction = engine::MaskInteraction::None;
  if (boatShown) SetShown(boatSprite, false);
}

void AnimationComponent::Play(const std::string& anim) { Play(GetAnim(anim, currentDir), true); }

// Plays the pose for the given facing without storing it: currentDir stays, the boat still follows
// currentDir, and the next call without a facing returns to it.
void AnimationComponent::Play(const std::string& anim, SDramaObjectDirectionTag dir) { Play(GetAnim(anim, dir), true); }

// The boat is mirrored along with the unit, which is what lets boatRight share the images of
// boatLeft.
void AnimationComponent::SetFilp(bool isFlip) {
  if (spriteRenderer) spriteRenderer->flipX = isFlip;
  if (boatSprite) boatSprite->flipX = isFlip;
}

void AnimationComponent::SetFilp(SDramaObjectDirectionTag dir) { SetFilp(dir == SDramaObjectDirectionTagEast); }

void AnimationComponent::SetSpriteFrameIndex(int index) {
  if (spriteFrame) spriteFrame->SetCurrentFrameIndex(index);
}

// The weak pose overrides the facing. Unlike SetStaticAnimation this stops nothing and also takes
// effect while the unit is walking.
void AnimationComponent::SetStand() { Play(IsWeak(unit) ? Anim::standWeak : GetAnim("stand", currentDir), true); }

void AnimationComponent::SetNormalAnimation() {
  // Ready units mark time.
  Play(IsWeak(unit) ? Anim::standWeak : GetAnim("walk", currentDir), true);
  CheckCharStateDisplay();
  // Comes last so that a unit that has acted ends up standing, with its icon loop paused, whatever
  // the lines above started.
  if (HasActed(unit)) SetStaticAnimation();
}

void AnimationComponent::SetStaticAnimation() {
  // A walking unit keeps its walk pose; the end of the walk clears isMoving before it calls this.
  if (isMoving) return;
  // Stopping has to come first, because Play sets the animator going again.
  StopAllAnim();
  Play(IsWeak(unit) ? Anim::standWeak : GetAnim("stand", currentDir), true);
}

// The poison pulse is left running, and the state icon stays visible but no longer switches sides.
// Callers that want the pulse to end pause poisonTween themselves, as TurnOver does.
void AnimationComponent::StopAllAnim() {
  if (debuffTween) debuffTween->Pause();
  if (spriteFrame) spriteFrame->Pause();
  HideSkillAnimSprite();
}

void AnimationComponent::StopAllAction() { StopAllAnim(); }

void AnimationComponent::HideSkillAnimSprite() { SetShown(skillAnimSprite, false); }

void AnimationComponent::TurnBegin() {
  // Must come first: SetNormalAnimation and the state display both ask HasActed and would
  // otherwise show the unit grey and standing.
  if (unit) unit->logicalState = LogicalStateReady;
  StopAllAnim();
  SetNormalAnimation();
  SetNoneColor();
  if (spriteFrame) spriteFrame->Play(-1);
}

void AnimationComponent::TurnOver() {
  if (spriteFrame) spriteFrame->Pause();
  SetStaticAnimation();
  // The pulse writes the sprite's colour, so it is paused before the final tint is set; otherwise
  // it would paint over it.
  if (poisonTween) poisonTween->Pause();
  SetOverColor();
}

void AnimationComponent::SetOverColor() {
  bool poisoned = unit && unit->info && unit->info->charState.poison > 0;
  SetColor(poisoned ? kActedPoisonedColour : kActedColour);
}

void AnimationComponent::SetNoneColor() { SetColor(engine::Color::White()); }

void AnimationComponent::SetColor(engine::Color colour) {
  if (spriteRenderer) spriteRenderer->color = colour;
}

// Brings tint, poison pulse and state icons into line with the unit's counters. It keeps no record
// of earlier states, so it can be called after any change to them.
void AnimationComponent::CheckCharStateDisplay() {
  bool poisoned = unit && unit->info && unit->info->charState.poison >= 1;
  if (!poisoned) {
    // The pulse stops before the colour is set, or it would overwrite it.
    if (poisonTween) poisonTween->Pause();
    SetColor(HasActed(unit) ? kActedColour : engine::Color::White());
  } else if (HasActed(unit)) {
    SetColor(kActedPoisonedColour);
  } else if (poisonTween) {
    // A poisoned ready unit pulses green; the pulse sets its colour.
    poisonTween->Play();
  }

  SpriteList icons;
  const char* last = "";
  const CharState* state = unit && unit->info ? &unit->info->charState : nullptr;
  for (const StateIcon& icon : stateIcons) {
    // Without unit info all counters read 0 and the icons disappear. Only zero or not zero
    // matters: silent 2 and poison 1 give two icons in the order of stateIcons, and the label is
    // that of the last, CharStateChangePoison.
    int counter = !state                                ? 0
                  : icon.state == CharStateChangeChaos  ? state->chaos
                  : icon.state == CharStateChangeSilent ? state->silent
                  : icon.state == CharStateChangeStop   ? state->stop
                                                        : state->poison;
    if (counter == 0) continue;
    icons.push_back(icon.sprite);
    last = StateChangeName(icon.state);
  }
  if (!debuffFrame || !debuffAnimSprite) return;
  if (icons.empty()) {
    SetShown(debuffAnimSprite, false);
    if (debuffTween) debuffTween->Pause();
    return;
  }
  debuffFrame->nowAnim = last;
  debuffFrame->SetFrames(std::move(icons));
  // Shown first, then run on, so the animator works on an active object.
  SetShown(debuffAnimSprite, true);
  RunOn(debuffFrame, debuffAnimSprite);
  debuffAnimSprite->transform().SetLocalPosition(kIconLeft);
  // The icon of a unit that has acted still runs through its images but is not made to change
  // sides.
  if (!HasActed(unit) && debuffTween) debuffTween->Play();
}

// ---- Facing ------------------------------------------------------------------------------------

SDramaObjectDirectionTag AnimationComponent::DramaDirectionWith(const std::string& word) {
  if (word == "Right") return SDramaObjectDirectionTagEast;
  if (word == "Up") return SDramaObjectDirectionTagNorth;
  if (word == "Down") return SDramaObjectDirectionTagSouth;
  if (word == "Left") return SDramaObjectDirectionTagWest;
  engine::Log::Error("Wrong Dir");
  return SDramaObjectDirectionTagSouth;
}

// The counterpart of DramaDirectionWith. Walking turns a facing into a word and back, so the two
// must keep the same pairs.
std::string AnimationComponent::DirectionWith(SDramaObjectDirectionTag dir) {
  switch (dir) {
    case SDramaObjectDirectionTagEast: return "Right";
    case SDramaObjectDirectionTagWest: return "Left";
    case SDramaObjectDirectionTagSouth: return "Down";
    case SDramaObjectDirectionTagNorth: return "Up";
  }
  engine::Log::Error("Wrong SDramaObjectDirectionTag");
  return "Down";
}

std::string AnimationComponent::DirectionFrom(engine::Vec2 p1, engine::Vec2 p2) const {
  return DirectionWith(DirectionTagFrom(p1, p2));
}

SDramaObjectDirectionTag AnimationComponent::DirectionTagFrom(engine::Vec2 p1, engine::Vec2 p2) const {
  // From (3,4) to (5,5) dx is 2 and dy is 1, which gives East; from (1,1) to (2,2) is a tie and
  // also gives East. The limit below is a squared distance, so it means about 0.00001 of a tile.
  // Without the number test, a NaN would fail each comparison and end as North.
  float dx = p2.x - p1.x, dy = p2.y - p1.y;
  // The same tile, or a coordinate that is no number, keeps the facing.
  if (std::isnan(dx) || std::isnan(dy) || dx * dx + dy * dy < 1e-10f) return currentDir;
  // Rows grow downward, so South is the larger row; ties go horizontal.
  if (std::fabs(dx) >= std::fabs(dy)) return dx > 0 ? SDramaObjectDirectionTagEast : SDramaObjectDirectionTagWest;
  // Reached only if the vertical part is larger: (3,4) to (3,2) gives dy -2 and so North.
  return dy > 0 ? SDramaObjectDirectionTagSouth : SDramaObjectDirectionTagNorth;
}

// Stores the new facing but plays nothing; the caller gets the pose to play.
Anim AnimationComponent::AnimOfSwerveWithTag(SDramaObjectDirectionTag dir) {
  currentDir = dir;
  return GetAnim("stand", dir);
}

// ---- Walking -----------------------------------------------------------------------------------

void AnimationComponent::StopWalkStep() {
  // The pending step's callback would start the next step, so a step left alive would keep walking
  // through whatever path is set next.
  if (moveStep) moveStep->Kill(false);
  moveStep.reset();
}

void AnimationComponent::MoveByPath(std::vector<TileData*> path) {
  // The old step ends before the path is replaced. Type 1 opens the action menu at the end, and -1
  // keeps the facing of the last step. An empty path goes straight to that end.
  StopWalkStep();
  if (GameLayer* layer = Unit::gameLayer()) layer->FollowUnitWith(unit);
  movementPath = std::move(path);
  StartMoveAnimationWithType(1, -1);
}

// Same as MoveByPath except for type 2, which hands control to the unit's AI when the walk is
// over.
void AnimationComponent::MoveAIByPath(std::vector<TileData*> path) {
  StopWalkStep();
  if (GameLayer* layer = Unit::gameLayer()) layer->FollowUnitWith(unit);
  movementPath = std::move(path);
  StartMoveAnimationWithType(2, -1);
}

void AnimationComponent::AnimOfMoveWithCoord(engine::Vec2 targetCoord, int dirtag, std::function<void()> fin) {
  StopWalkStep();
  // Replaces a callback still waiting from an earlier walk, which is then not called.
  moveFin = std::move(fin);
  GameLayer* layer = Unit::gameLayer();
  // Stays empty if no route can be made; the walk then ends at once and the callback still runs,
  // so the script is not left waiting.
  movementPath.clear();
  if (layer && unit) {
    engine::Vec2 from = unit->MyTileCoord();
    layer->CenterAt(from, true);
    if (unit->moveCom) unit->moveCom->UnMarkPossibleMovement();
    // Someone stands on the goal, so a free coordinate is asked for; the check on the goal tile
    // below covers the case where that leads nowhere.
    if (layer->UnitByCoord(targetCoord)) targetCoord = layer->GetFreeCoordFor(unit, targetCoord);
    TileData* start = layer->GetTileData(from);
    TileData* goal = layer->GetTileData(targetCoord);
    // A goal off the map, or no free tile near it, is no walk: the unit stays and the script goes on.
    if (start && goal && unit->moveCom)
      movementPath = unit->moveCom->PathAIFrom(*start, *goal);
    else
      engine::Log::Warning("scripted walk of " + unit->UnitName() + " has no tile to go to");
    layer->FollowUnitWith(unit);
  }
  // Type 0 hands over to neither menu nor AI; only the callback follows.
  StartMoveAnimationWithType(0, dirtag);
}

// Handles one tile per call: the step's callback calls it again until the path is empty, and that
// last call does the closing work. At 0.1 per tile, a path of five takes about 0.5.
void AnimationComponent::StartMoveAnimationWithType(int moveType, int dirtag) {
  GameLayer* layer = Unit::gameLayer();
  if (!movementPath.empty() && layer && unit) {
    TileData* step = movementPath.front();
    std::string dir = DirectionFrom(unit->MyTileCoord(), step->position);
    // First step of a walk only. A walk that replaces a running one skips this and turns, if
    // needed, further down.
    if (!isMoving) {
      isMoving = true;
      currentDir = DramaDirectionWith(dir);
      Play(GetAnim("walk", currentDir), true);
    }
    engine::Vec2 centre = layer->PositionForTileCoord(step->position);
    auto sequence = engine::NewSequence(gameObject());
    sequence->Append(engine::TweenLocalMove(transform(), {centre.x, centre.y, 0}, 0.1f, engine::Ease::Linear));
    // The tile type is copied into the callback, so the sound does not depend on the tile pointer
    // once the step is under way.
    sequence->AppendCallback([this, tileType = step->tileType, moveType, dirtag] {
      PlayMoveSoundWithTileType(tileType);
      StartMoveAnimationWithType(moveType, dirtag);
    });
    // Removed now, so that the call from the callback finds the next tile in front.
    movementPath.erase(movementPath.begin());
    // Only a change of direction plays the walk again; on a straight stretch the legs keep their
    // rhythm.
    if (DirectionWith(currentDir) != dir) {
      currentDir = DramaDirectionWith(dir);
      Play(GetAnim("walk", currentDir), true);
    }
    // The legs move faster on the way than when marking time.
    if (spriteFrame) spriteFrame->SetFramerate(framesDelayMove);
    // Kept so that StopWalkStep can break off the step in progress.
    moveStep = sequence;
    sequence->Play();
    return;
  }

  // The end of the walk: control is handed on before the unit counts as standing.
  moveStep.reset();
  movementPath.clear();
  if (moveType == 2) {
    if (unit && unit->AI) unit->AI->NextStep();
  } else if (moveType == 1) {
    if (unit) unit->ToActionMenu();
  }
  // Has to be cleared before SetStaticAnimation, which does nothing for a moving unit, and before
  // the callback, so that isMoving afterwards tells of a new walk.
  isMoving = false;
  BattleHud& hud = BattleHud::Current();
  if (hud.IsOpen() && unit) hud.RefreshInfoMenuWithUnit(*unit);
  if (moveFin) {
    // Taken out first: the callback may start the next scripted walk with its own.
    auto fin = std::move(moveFin);
    // A moved-from function has no guaranteed state, so it is emptied explicitly; the callback
    // then runs once.
    moveFin = nullptr;
    fin();
    // A walk started by the callback owns the facing, the pose and the camera from here.
    if (isMoving) return;
  }
  // Set before the standing pose is chosen, which reads currentDir. With -1 the unit keeps facing
  // the way it last walked.
  if (dirtag != -1) currentDir = static_cast<SDramaObjectDirectionTag>(dirtag);
  SetStaticAnimation();
  if (GameLayer* now = Unit::gameLayer()) now->StopFollowUnit();
}

void AnimationComponent::PlayMoveSoundWithTileType(int tileType) {
  // -1 stands for a unit without a team. The ground still picks its sound as usual; a forest tile
  // plays "Se27".
  int troopType = unit && unit->info && unit->info->team ? unit->info->team->type : -1;
  AudioEngine::GetInstance().PlayEffect("Se" + std::to_string(StepSoundOf(tileType, troopType)), nullptr, 1);
}
