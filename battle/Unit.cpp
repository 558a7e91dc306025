// A battle unit: set-up, HP bar, queries and the player's command steps.
#include "battle/Unit.h"

#include "battle/GameScene.h"

void Unit::OnEnable() {}
void Unit::OnDisable() {}
void Unit::OnDestroy() {}
void Unit::SetData(InfoComponentPtr record, const UnitData&, int side) {
  info = std::move(record);
  owner = side;
}
void Unit::CreatSpriteWithCoord(engine::Vec2, const std::string&) {}
int Unit::GetNumSAnim() const { return 0; }
void Unit::SetHp(bool) {}
std::vector<const MagicData*> Unit::LearnNewMagicWithLv(int, int) { return {}; }
void Unit::ClearMagics() {}
void Unit::TurnBegin() {}
void Unit::SetDemageHp(float) {}
engine::Vec2 Unit::MyTileCoord() const { return {}; }
bool Unit::CanWalkOverTile(const TileData&) const { return true; }
bool Unit::IsFrinedWithUnit(const Unit&) const { return false; }
bool Unit::IsUnitWithOwnerType(int) const { return false; }
GameLayer* Unit::gameLayer() { return GameScene::Instance()->gameLayer.Get(); }
BattleHud* Unit::gameUILayer() { return nullptr; }
void Unit::TouchEnded(engine::Vec2) {}
void Unit::ToMovable() {}
void Unit::ToCancel() {}
void Unit::ToActionMenu() {}
bool Unit::TryBackAction() { return false; }
void Unit::DoBackAction() {}
void Unit::ToEnd(int) {}
std::string Unit::UnitName() const { return ""; }
const char* LogicalStateName(LogicalState) { return ""; }
