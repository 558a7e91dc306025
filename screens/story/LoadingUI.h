// The loading screen every switch between story scene and battle passes through: it frees the
// touch overlays, closes the current scene and builds the requested one, all in its opening call.
#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"

class LoadingUI : public UIBase {
 public:
  static constexpr const char* kPath = "Prefab/UI/LoadingUI";

  engine::Ref<engine::Text> loadTxt;
  bool isDramaScene = false;
  // Empty: the current story or battle index from its beginning; else the save file to rebuild.
  std::string fileName;

  void AutoGetComponents() override;
  void OnInit() override;
  // [isDramaScene, fileName]; a name that is not a text counts as none.
  void OnDisplay(const UIArgs& obj) override;
  void Events() override {}
  void Refresh() override {}
  void OnRelease() override {}

  // Runs inside its opener's call and destroys the opener's scene: openers touch nothing of it
  // afterwards, and neither does this.
  void LoadingNextScene();
};
