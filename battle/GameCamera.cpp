// The battle camera: drag and centring within the map, easing, and the tap dispatch.
#include "battle/GameCamera.h"

#include <algorithm>

#include "battle/BattleScriptHost.h"
#include "battle/GameLayer.h"
#include "battle/GameScene.h"
#include "battle/Unit.h"
#include "engine/Engine.h"
#include "foundation/shell/GameLanch.h"
#include "foundation/ui/UIManager.h"

namespace {

constexpr float kCameraZ = -10;
constexpr float kSnapDistance = 0.1f;
constexpr float kEasePerSecond = 10;
constexpr float kMinSize = 160, kMaxSize = 500;

GameLayer* CurrentMap() {
  GameScene* scene = GameScene::Current();
  return scene ? scene->gameLayer.Get() : nullptr;
}

}  // namespace

void GameCamera::Awake() {
  gameCamera = GetComponent<engine::Camera>();
  engine::Vec3 at = transform().position();
  dragPositionX = at.x;
  dragPositionY = at.y;
  // Until a first centring the camera stays where it stands rather than easing to the origin.
  desPos = at;
  if (gameCamera) oz = gameCamera->orthographicSize;
  touchHandle = std::make_unique<TouchHandle>();
  touchHandle->SetValue(15, 10000, 0.5f, 10000);
  touchHandle->drag = [this](float x, float y) { Drag(x, y); };
  touchHandle->up = [this] { Up(); };
}

void GameCamera::Update() {
  touchHandle->Cycle();
  engine::Transform& self = transform();
  engine::Vec3 at = self.position();
  engine::Vec3 left = desPos - at;
  if (left.Length() > kSnapDistance) {
    float t = std::clamp(engine::GetTime().deltaTime * kEasePerSecond, 0.0f, 1.0f);
    self.SetPosition(at + left * t);
  } else {
    self.SetPosition(desPos);
  }
}

void GameCamera::Drag(float x, float y) {
  // The map follows the finger.
  dragPositionX += x * oz / -200;
  dragPositionY += y * oz / -200;
  CheckDragPosition(false);
  transform().SetPosition(desPos);
}

void GameCamera::CheckDragPosition(bool) {
  engine::Vec2 screen = UIManager::Instance().ScreenSize;
  float halfX = screen.x * 0.5f * oz / 200;
  float halfY = screen.y * 0.5f * oz / 200;
  if (GameLayer* map = CurrentMap()) {
    const BattleGrid& grid = map->grid;
    float maxX = static_cast<float>(grid.width * grid.tileWidth) - halfX;
    float maxY = static_cast<float>(grid.height * grid.tileHeight) - halfY;
    // Both bounds in turn: a map narrower than the view stands at its extent minus half the view.
    if (dragPositionX < halfX) dragPositionX = halfX;
    if (dragPositionX > maxX) dragPositionX = maxX;
    if (dragPositionY < halfY) dragPositionY = halfY;
    if (dragPositionY > maxY) dragPositionY = maxY;
  }
  desPos = {dragPositionX, dragPositionY, kCameraZ};
  if (!GameLanch::camLerp) transform().SetPosition(desPos);
}

void GameCamera::SetPos(float x, float y, bool isSet) {
  dragPositionX = x;
  dragPositionY = y;
  CheckDragPosition(isSet);
}

void GameCamera::Dis(float dis) {
  oz = std::clamp(oz + dis, kMinSize, kMaxSize);
  if (gameCamera) gameCamera->orthographicSize = oz;
  CheckDragPosition(false);
}

void GameCamera::Up() {
  // A drag is not a tap.
  if (touchHandle->IsDrag() || !gameCamera) return;
  auto hit = gameCamera->Raycast(touchHandle->GetPosition(), "Game");
  if (!hit) return;
  engine::Vec2 p = hit->point.XY();
  // A tap may end a unit's turn or the battle itself: hold handles, not pointers.
  engine::Ref<GameLayer> map = CurrentMap();
  if (map) {
    std::vector<engine::Ref<Unit>> units;
    for (Unit* unit : map->AllDisplayUnits()) units.emplace_back(unit);
    for (auto& unit : units)
      if (unit) unit->TouchEnded(p);
    if (map) map->TouchEnded(p);
  }
  BattleScriptHost::Current().TouchEnd(p.x, p.y);
}
