// The battle map's creation-time set-up, the fresh battle from its script, the unit registry with
// its queries and transitions, and the tear-down.
#include "battle/GameLayer.h"
#include "battle/Unit.h"

void GameLayer::Awake() {}
bool GameLayer::BattleDramaPreSetting() { return false; }
bool GameLayer::InitGlobal(const PreSettingData&) { return false; }
bool GameLayer::CreateTileMapWithTMX(int, const std::string&) { return false; }
void GameLayer::LoadPlayerUnitsWithUnitsDic(const PreSettingData&) {}
void GameLayer::LoadAIUnitsWithUnitsDic(const std::vector<UnitData>&, int) {}
void GameLayer::ClearScene() {}
void GameLayer::HideGameLayer() {}
void GameLayer::DisplayGameLayer() {}
Unit* GameLayer::CreateUnitObject(const InfoComponentPtr&) { return nullptr; }
Unit* GameLayer::UnitByCoord(engine::Vec2) const { return nullptr; }
Unit* GameLayer::UnitByID(int) const { return nullptr; }
Unit* GameLayer::UnitDisplayedByID(int) const { return nullptr; }
bool GameLayer::UnitDisplayedHasUnit(const Unit*) const { return false; }
UnitList GameLayer::AllDisplayUnits() const { return {}; }
UnitList GameLayer::AllUnits() const { return {}; }
UnitList GameLayer::UnitsWithOwnerType(int) const { return {}; }
Unit* GameLayer::OtherUnitInTile(const TileData*) const { return nullptr; }
Unit* GameLayer::OtherEnemyUnitInTile(const TileData*, int) const { return nullptr; }
Unit* GameLayer::OtherEnemyUnitInTile(engine::Vec2, int) const { return nullptr; }
Unit* GameLayer::OtherOwnerUnitInTile(const TileData*, int) const { return nullptr; }
Unit* GameLayer::OtherOwnerUnitInTile(engine::Vec2, int) const { return nullptr; }
UnitList GameLayer::FriendUnitsForOwner(int) const { return {}; }
UnitList GameLayer::EnemyUnitsForOwner(int) const { return {}; }
BattleUnits GameLayer::RulesUnits(UnitList*) const { return {}; }
void GameLayer::RemoveUnit(Unit*) {}
void GameLayer::HideHiddenUnit(Unit*) {}
void GameLayer::DisplayHidddenUnit(Unit*) {}
void GameLayer::ResucitateUnitWithID(int, engine::Vec2, SDramaObjectDirectionTag) {}
void GameLayer::SetShowHp(int) {}
void GameLayer::HideUnitDamage() {}
void GameLayer::SetAllUnitNowColor() {}
void GameLayer::RecoverMyHpMp() {}
void GameLayer::DestroyEnemyHpMp(float) {}
