// The overview map tab of the battle information menu.
#include "screens/battle/MapViewUI.h"

#include <string>
#include <vector>

#include "battle/GameLayer.h"
#include "battle/Unit.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TemplateLoader.h"
#include "foundation/ui/UITools.h"

namespace {

// Draws the battle's overview map from the current GameLayer. OnDisplay writes the turn count,
// sizes the picture, removes the old marks and adds one for each entry that
// ConditionRules::OverviewMarks returns. The picture has to be sized before marks are added,
// because AddMark places them by the half sizes kept in mapWidth and mapHeight. Marks are children
// of the picture, which is how ClearMarks finds them.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->text = text;
}

// Copies what the mark rules need out of the live units, so those rules work on plain values. Null
// entries are dropped, while a unit without info stays in the list with hero number -1.
std::vector<ConditionRules::MapUnit> MapUnitsOf(const GameLayer& layer) {
  std::vector<ConditionRules::MapUnit> units;
  for (Unit* unit : layer.AllDisplayUnits()) {
    if (!unit) continue;
    units.push_back({unit->info ? unit->info->hero.num : -1, unit->owner, unit->logicalState == LogicalStateEnd,
                     unit->MyTileCoord()});
  }
  return units;
}

}  // namespace

void MapViewUI::Init() {
  SetLabel(mapTitle, UITools::GetText(14));
  SetLabel(my, UITools::GetText(62));
  SetLabel(friend_, UITools::GetText(63));
  SetLabel(enemy, UITools::GetText(64));
  SetLabel(target, UITools::GetText(65));
  SetLabel(targetPos, UITools::GetText(66));
}

void MapViewUI::AutoGetComponents() {
  mapTitle = AcquireComponent<engine::Text>("mapTitle_txt");
  turn = AcquireComponent<engine::Text>("turn_txt");
  my = AcquireComponent<engine::Text>("my/my_txt");
  friend_ = AcquireComponent<engine::Text>("friend/friend_txt");
  enemy = AcquireComponent<engine::Text>("enemy/enemy_txt");
  target = AcquireComponent<engine::Text>("target/target_txt");
  targetPos = AcquireComponent<engine::Text>("targetPos/targetPos_txt");
  map = AcquireComponent<engine::Image>("Scroll View/Viewport/Content/map_img");
}

void MapViewUI::OnDisplay(const UIArgs&) {
  GameLayer* layer = Unit::gameLayer();
  // Without a map the method stops here, so the turn text, picture and marks of the last showing
  // remain.
  if (!layer) {
    engine::Log::Error("MapViewUI: no battle map to show");
    return;
  }
  SetLabel(turn, UITools::GetText(67, {std::to_string(layer->turns), std::to_string(layer->maxTurns)}));
  // A missing tile map is passed on as a tile width of 0.
  ShowMapPicture(layer->mapIndex, layer->tileMap ? layer->tileMap->m_TileWidth : 0);
  ClearMarks();
  for (const ConditionRules::OverviewMark& mark :
       ConditionRules::OverviewMarks(MapUnitsOf(*layer), layer->taskTargetUnits, layer->taskTargetCoords))
    AddMark(mark);
}

// Loads the picture by map number, so index 3 gives "Image/Tiles/Map/Map3", and scales it. When it
// returns false, mapWidth and mapHeight keep their former values.
bool MapViewUI::ShowMapPicture(int mapIndex, int tileWidth) {
  engine::Image* picture = map.Get();
  if (!picture) return false;
  UITools::SetIcon(picture, "Image/Tiles/Map/Map" + std::to_string(mapIndex));
  const engine::Sprite* sprite = picture->activeSprite();
  if (!sprite) return false;
  picture->SetNativeSize();
  // Map pictures have their own pixels per tile; the overview steps one tile by a fixed amount.
  float scale = ConditionRules::OverviewScale(tileWidth);
  engine::Vec2 shown{sprite->Size().x * scale, sprite->Size().y * scale};
  picture->transform().rect.sizeDelta = shown;
  // The scroll content follows the picture, so a large map scrolls as far as it reaches.
  if (engine::Transform* content = picture->transform().parent()) content->rect.sizeDelta = shown;
  // Half sizes are stored: a 960 by 640 sprite at scale 0.5 is shown at 480 by 320 and leaves 240
  // and 160 here.
  mapWidth = shown.x / 2;
  mapHeight = shown.y / 2;
  return true;
}

// Destroys every child of the picture, so nothing that should last may be parented to it.
void MapViewUI::ClearMarks() {
  engine::Image* picture = map.Get();
  if (!picture) return;
  engine::Transform& parent = picture->transform();
  // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
  // once.
  for (int i = parent.childCount() - 1; i >= 0; --i)
    if (engine::Transform* child = parent.GetChild(i)) engine::Destroy(child->gameObject());
}

void MapViewUI::AddMark(const ConditionRules::OverviewMark& mark) {
  engine::Image* picture = map.Get();
  if (!picture) return;
  auto made = engine::Engine::Get().templates().TryInstantiate(kMapItemPath, &picture->transform());
  // A template that fails to load costs this mark alone; OnDisplay carries on with the next.
  if (!made.root) {
    engine::Log::Error(std::string(kMapItemPath) + ": " + made.error);
    return;
  }
  engine::Transform& placed = made.root->transform();
  // Scale and rotation are reset so that values saved in the template do not alter the mark.
  placed.SetLocalScale({1, 1, 1});
  placed.SetLocalRotation(0);
  engine::Vec2 at = ConditionRules::MarkPosition(mark.tile, mapWidth, mapHeight);
  // The layout places a new object by its anchored position, so both say where the mark stands.
  placed.rect.anchoredPosition = at;
  placed.SetLocalPosition({at.x, at.y, 0});
  if (auto* image = made.root->GetComponent<engine::Image>()) {
    UITools::SetIcon(image, mark.sprite);
    // A negative alpha means the template's own colour is kept; 0.5 gives a half transparent white
    // tint, and 0 makes the mark invisible.
    if (mark.alpha >= 0) image->color = engine::Color(1, 1, 1, mark.alpha);
  }
}
