// The deployment map of the sortie screen.
#include "screens/story/FightMapViewUI.h"

#include <cstdio>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TemplateLoader.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UITools.h"
#include "screens/story/SortieRules.h"

// Builds and shows a preview of the next battle's map with numbered markers. Init must run after
// AutoGetComponents, as it hangs the markers beside the map picture. The first OnDisplay after an
// opening of the sortie screen reads the script, sizes the picture and places the markers; later
// ones return at once because sDramaData is set. FightUI::OnDisplay clears that pointer, which is
// what makes the preview follow the story.
void FightMapViewUI::AutoGetComponents() {
  scrollView = AcquireComponent<engine::ScrollRect>("ScrollView_sr");
  content = AcquireGameObject("ScrollView_sr/Viewport/Content_rts");
  map = AcquireComponent<engine::Image>("ScrollView_sr/Viewport/Content_rts/map_img");
  close = AcquireComponent<engine::Button>("Close_btn");
}

// The markers are made once and reused; OnDisplay just moves, shows or hides them.
void FightMapViewUI::Init() {
  engine::Image* picture = map.Get();
  engine::Transform* parent = picture ? picture->transform().parent() : nullptr;
  if (!parent) return;
  for (size_t i = 0; i < fightMapItems.size(); ++i) {
    auto made = engine::Engine::Get().templates().TryInstantiate(kFightMapItemUIPath, parent);
    if (!made.root) {
      engine::Log::Error(std::string(kFightMapItemUIPath) + ": " + made.error);
      // The slots not yet filled stay empty, and OnDisplay passes over them.
      return;
    }
    // Named like pooled rows, so each marker has a path of its own.
    char digits[24];
    // Slot 7 gives the suffix 0007. The buffer holds the 20 digits of the largest 64-bit value and
    // the terminator.
    std::snprintf(digits, sizeof digits, "%04zu", i);
    made.root->SetName(made.root->name() + digits);
    engine::Transform& placed = made.root->transform();
    placed.SetLocalPosition({0, 0, 0});
    placed.SetLocalRotation(0);
    placed.SetLocalScale({1, 1, 1});
    auto* item = made.root->AddComponent<FightMapItemUI>();
    item->Init();
    // Slots count from 0 and markers from 1, so the last slot, 29, shows 30.
    if (engine::Text* number = item->num.Get()) number->text = std::to_string(i + 1);
    fightMapItems[i] = item;
  }
}

void FightMapViewUI::Events() {
  ButtonOnClickEvent(close.Get(), [this] { Close(); });
}

void FightMapViewUI::OnDisplay(const UIArgs&) {
  if (sDramaData) return;
  DataCache& data = DataCache::GetInstance();
  // Read for the preview only: the story's current battle script and its texts stay as they are.
  std::string error;
  // On failure sDramaData stays null, so the next display tries the read again.
  std::shared_ptr<SDramaData> script = data.ReadSDramaData(data.nextSDrama, &error);
  if (!script) {
    engine::Log::Error("load SDrama" + std::to_string(data.nextSDrama) + " is null : " + error);
    return;
  }
  sDramaData = script;
  SortieRules::MapPlan plan = SortieRules::PlanOf(script->preSetting);
  engine::Vec2 shown;
  if (!ShowMapPicture(plan.mapIndex, shown)) return;

  // The count bounds the index into playerSetups below, so it must not exceed that list's size.
  int count = SortieRules::MarkerCount(data.maxBattlePlayerNum, static_cast<int>(plan.playerSetups.size()));
  for (int i = 0; i < static_cast<int>(fightMapItems.size()); ++i) {
    FightMapItemUI* marker = fightMapItems[static_cast<size_t>(i)].Get();
    if (!marker) continue;
    // Hides markers that an earlier preview with more places may have left on. With a count of 5,
    // slots 5 to 29 go dark.
    if (i >= count) {
      marker->gameObject()->SetActive(false);
      continue;
    }
    const UnitData& setup = plan.playerSetups[static_cast<size_t>(i)];
    engine::Vec2 at = SortieRules::MarkerPosition(setup.coordX, setup.coordY, shown.x, shown.y);
    marker->gameObject()->SetActive(true);
    marker->transform().SetLocalPosition({at.x, at.y, 0});
    if (i == 0)
      if (engine::ScrollRect* scroll = scrollView.Get())
        scroll->SetVerticalNormalizedPosition(SortieRules::ScrollToMarker(at.y, shown.y));
  }
}

bool FightMapViewUI::ShowMapPicture(int mapIndex, engine::Vec2& shown) {
  engine::Image* picture = map.Get();
  engine::GameObject* area = content.Get();
  if (!picture || !area) return false;
  std::optional<MapData> mapFile = DataCache::GetInstance().LoadMapData(mapIndex);
  if (!mapFile) return false;
  UITools::SetIcon(picture, "Image/Tiles/Map/Map" + std::to_string(mapIndex));
  // Read after SetIcon, because the size below comes from the new picture.
  const engine::Sprite* sprite = picture->activeSprite();
  if (!sprite) return false;
  picture->SetNativeSize();
  // Map pictures have their own pixels per tile; the markers step one tile by a fixed amount.
  float scale = SortieRules::PreviewScale(mapFile->m_TileWidth);
  // A 960 by 720 picture at scale 0.5 is shown at 480 by 360. The caller places its markers within
  // this size, and the scroll content gets it too.
  shown = {sprite->Size().x * scale, sprite->Size().y * scale};
  picture->transform().rect.sizeDelta = shown;
  area->transform().rect.sizeDelta = shown;
  return true;
}
