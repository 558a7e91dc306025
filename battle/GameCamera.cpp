// The battle camera.
#include "battle/GameCamera.h"

void GameCamera::Awake() {}
void GameCamera::Update() {}
void GameCamera::Drag(float, float) {}
void GameCamera::Up() {}
void GameCamera::CheckDragPosition(bool) {}
void GameCamera::SetPos(float, float, bool) {}
void GameCamera::Dis(float) {}
