// The sortie screen's deployment map: the next battle's map picture with a numbered marker on
// each player set-up, marker n where the general with member number n will stand.
#pragma once
#include <array>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/data/DramaRecords.h"
#include "foundation/ui/UIBase.h"
#include "screens/story/FightMapItemUI.h"

inline constexpr const char* kFightMapItemUIPath = "Prefab/UI/FightMapItemUI";

class FightMapViewUI : public UIViewBase {
 public:
  static constexpr float rectangleWidth = 48.0f;
  static constexpr float rectangleHeight = -48.0f;

  engine::Ref<engine::ScrollRect> scrollView;
  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::Image> map;
  engine::Ref<engine::Button> close;
  // The next battle's script, read for this preview only; null until the view is first shown
  // after each opening of the sortie screen.
  std::shared_ptr<SDramaData> sDramaData;
  std::array<engine::Ref<FightMapItemUI>, 30> fightMapItems;

  void AutoGetComponents() override;
  // Makes the 30 markers under the scroll content.
  void Init();
  void Events() override;
  // Builds the preview when it is not built yet.
  void OnDisplay(const UIArgs& obj) override;
  void Refresh() override {}
  void Release() override {}

 private:
  // The map picture at the preview's scale, the content sized to it; false when the picture or
  // the map file is missing.
  bool ShowMapPicture(int mapIndex, engine::Vec2& shown);
};
