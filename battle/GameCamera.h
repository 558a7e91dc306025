// The battle camera on the engine's main camera: drag, centring with easing, and the tap dispatch
// to the units, the map and the script host.
#pragma once
#include <memory>

#include "engine/Camera.h"
#include "engine/Math.h"
#include "foundation/kit/ILRBehaviour.h"
#include "foundation/kit/TouchHandle.h"

class GameCamera : public ILRBehaviour {
 public:
  engine::Camera* gameCamera = nullptr;
  std::unique_ptr<TouchHandle> touchHandle;
  engine::Vec3 desPos;
  float oz = 350;
  float dragPositionX = 0, dragPositionY = 0;

  void Awake() override;
  void Update() override;

  void Drag(float x, float y);
  void Up();
  void CheckDragPosition(bool isSet);
  void SetPos(float x, float y, bool isSet);
  void Dis(float dis);
};
