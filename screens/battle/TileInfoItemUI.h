// The terrain-bonus number over one tile of a player unit's movement range.
#pragma once
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"

class GameLayer;
struct TileData;

class TileInfoItemUI : public UIBaseItem {
 public:
  static constexpr const char* kTemplatePath = "Prefab/UI/TileInfoItemUI";

  engine::Text* num = nullptr;
  TileData* tileData = nullptr;

  void AutoGetComponents() override;
  void Events() override {}
  void Refresh() override {}
  // Takes a TileData record; anything else is ignored.
  void SetData(const UIArg& data) override;
  void SetData(TileData& tile);
  // Keeps the number over its tile while shown.
  void LateUpdate() override;

 private:
  void Place();
  // The map the tile belongs to: a number left over from a closed battle stays where it is.
  engine::Ref<GameLayer> tileMap_;
};
