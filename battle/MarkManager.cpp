// The battle map's range marks.
#include "battle/MarkManager.h"

void MarkManager::Awake() {}
void MarkManager::RunMarkAnimationWithPos(engine::Vec2, bool) {}
void MarkManager::RunForUnableMarkAnimationWithPos(engine::Vec2, bool) {}
void MarkManager::RunTileMarkAtkWithPos(engine::Vec2) {}
void MarkManager::RunTileMarkWithPos(engine::Vec2, engine::Color) {}
void MarkManager::StopAllAnimation() {}

void MarkAnim::Awake() {}
void MarkAnim::Update() {}
void MarkAnim::Stop() { isPlay = false; }
