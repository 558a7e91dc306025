// The battle map's range marks: three pools of mark templates under the manager's object.
#include "battle/MarkManager.h"

#include "battle/BattleHud.h"

namespace {

// The second pair keeps the hues of the first at 0.8 in both strength and opacity, so a reticle
// drawn for an unable tile looks dimmer than one on a target.
constexpr engine::Color kTargetForUs{0, 1, 0, 1};
constexpr engine::Color kTargetAgainstUs{1, 0, 0, 1};
constexpr engine::Color kNoTargetForUs{0, 0.8f, 0, 0.8f};
constexpr engine::Color kNoTargetAgainstUs{0.8f, 0, 0, 0.8f};
// Added once per Update call and not scaled by elapsed time, so the turning speed follows the
// frame rate.
constexpr float kTurnPerFrame = -5;

// The renderer may sit on the mark itself or below it. With neither the result is null, and
// ShowMark then leaves the colour alone.
engine::SpriteRenderer* RendererOf(engine::GameObject* mark) {
  if (auto* own = mark->GetComponent<engine::SpriteRenderer>()) return own;
  return mark->GetComponentInChildren<engine::SpriteRenderer>(true);
}

}  // namespace

// The other methods use the three pools without a null check, so this must have run before any
// mark is shown or stopped.
void MarkManager::Awake() {
  attackReticlePool = std::make_unique<GameObjectPool>(TemplateAt("Prefab/mark_atk_tile"), 10);
  tileMarkPool = std::make_unique<GameObjectPool>(TemplateAt("Prefab/mark_tile"), 50);
  tileMarkAtkPool = std::make_unique<GameObjectPool>(TemplateAt("Prefab/mark_tile_atk"), 20);
}

namespace {

// One mark at the world position, shown; `colour` none keeps the template's.
void ShowMark(GameObjectPool& pool, engine::Transform& parent, engine::Vec2 pos, const engine::Color* colour) {
  engine::GameObject* mark = pool.Spawn({pos.x, pos.y, 0}, 0, &parent);
  if (!mark) return;
  // Tinted before it is activated, so a mark never appears in the colour of an earlier use.
  if (colour)
    if (engine::SpriteRenderer* renderer = RendererOf(mark)) renderer->color = *colour;
  mark->SetActive(true);
}

}  // namespace

void MarkManager::RunMarkAnimationWithPos(engine::Vec2 pos, bool isForUs) {
  ShowMark(*attackReticlePool, transform(), pos, isForUs ? &kTargetForUs : &kTargetAgainstUs);
}

void MarkManager::RunForUnableMarkAnimationWithPos(engine::Vec2 pos, bool isForUs) {
  ShowMark(*attackReticlePool, transform(), pos, isForUs ? &kNoTargetForUs : &kNoTargetAgainstUs);
}

void MarkManager::RunTileMarkAtkWithPos(engine::Vec2 pos) { ShowMark(*tileMarkAtkPool, transform(), pos, nullptr); }

void MarkManager::RunTileMarkWithPos(engine::Vec2 pos, engine::Color colour) {
  ShowMark(*tileMarkPool, transform(), pos, &colour);
}

void MarkManager::StopAllAnimation() {
  attackReticlePool->DestroyAll();
  tileMarkPool->DestroyAll();
  tileMarkAtkPool->DestroyAll();
  BattleHud& hud = BattleHud::Current();
  if (hud.IsOpen() && hud.IsTileInfoShown()) hud.HideTileInfo();
}

void MarkAnim::Awake() { spriteRenderer = GetComponent<engine::SpriteRenderer>(); }

void MarkAnim::Update() {
  if (isPlay) transform().SetLocalRotation(transform().localRotation() + kTurnPerFrame);
}

// Back to angle zero, so the next Play starts upright and not where the last one halted.
void MarkAnim::Stop() {
  isPlay = false;
  transform().SetLocalRotation(0);
}
