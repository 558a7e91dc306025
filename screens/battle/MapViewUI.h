// The overview map tab of the battle information menu: the battle map's picture with a mark for
// every unit by side and for the task targets. Each showing builds the marks afresh; hiding the
// tab leaves them in place.
#pragma once
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"
#include "screens/battle/ConditionRules.h"

inline constexpr const char* kMapItemPath = "Prefab/UI/MapItem";

class MapViewUI : public UIViewBase {
 public:
  engine::Ref<engine::Text> mapTitle;
  engine::Ref<engine::Text> turn;
  engine::Ref<engine::Text> my;
  engine::Ref<engine::Text> friend_;
  engine::Ref<engine::Text> enemy;
  engine::Ref<engine::Text> target;
  engine::Ref<engine::Text> targetPos;
  // The map picture; the marks are its children.
  engine::Ref<engine::Image> map;
  static constexpr float rectangleWidth = ConditionRules::kRectangleWidth;
  static constexpr float rectangleHeight = ConditionRules::kRectangleHeight;
  // Half the shown picture's width and height.
  float mapWidth = 0;
  float mapHeight = 0;

  // The heading and the legend.
  void Init() override;
  // The turn count, the picture, and the marks rebuilt.
  void OnDisplay(const UIArgs& obj) override;
  void AutoGetComponents() override;
  void Events() override {}
  void Refresh() override {}
  void Release() override {}

 private:
  // The battle map's picture at the overview's scale; false when it cannot be shown.
  bool ShowMapPicture(int mapIndex, int tileWidth);
  void ClearMarks();
  void AddMark(const ConditionRules::OverviewMark& mark);
};
