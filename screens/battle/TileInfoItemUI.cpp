// The terrain-bonus number over a tile.
#include "screens/battle/TileInfoItemUI.h"

#include <string>

#include "battle/GameLayer.h"
#include "battle/Unit.h"
#include "battle/rules/TileData.h"
#include "engine/Camera.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/HudItemRules.h"

namespace {

// The tile's bonus for the troop type of the unit last tapped; 100 without one.
int BonusForSelected(const GameLayer* map, const TileData& tile) {
  const Unit* selected = map ? map->nowSelect.Get() : nullptr;
  if (!selected || !selected->info || !selected->info->team) return 100;
  return DataCache::GetInstance().BuffValueWithTeam(selected->info->team->type, tile.tileType);
}

}  // namespace

void TileInfoItemUI::AutoGetComponents() { num = AcquireComponent<engine::Text>("num_txt"); }

void TileInfoItemUI::SetData(const UIArg& data) {
  if (TileData* tile = data.GetRecord<TileData>()) SetData(*tile);
}

void TileInfoItemUI::SetData(TileData& tile) {
  tileData = &tile;
  GameLayer* map = Unit::gameLayer();
  tileMap_ = map;
  int bonus = BonusForSelected(map, tile);
  if (num) {
    num->text = std::to_string(bonus);
    num->color = HudItemRules::ColourOf(HudItemRules::ToneOf(bonus));
  }
  Place();
}

void TileInfoItemUI::LateUpdate() { Place(); }

void TileInfoItemUI::Place() {
  if (!tileData || !tileMap_ || !gameObject()->activeInHierarchy()) return;
  engine::Vec2 at =
      UITools::WorldPointToUILocalPoint(engine::MainCamera(), {tileData->worldPos.x, tileData->worldPos.y, 0});
  transform().SetLocalPosition({at.x, at.y, 0});
}
