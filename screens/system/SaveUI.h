// The save screen: a row per save slot, and the backup of every slot to the game service and the
// clipboard.
#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIItemPool.h"

class SaveUI : public UIBase {
 public:
  static constexpr const char* kPath = "Prefab/UI/SaveUI";
  static constexpr const char* kItemPath = "Prefab/UI/SaveItemUI";
  static constexpr int kTitleText = 158;
  static constexpr int kBackupText = 206;
  static constexpr int kBackupDoneText = 201;
  static constexpr int kBackupFailedText = 202;

  engine::Ref<engine::Text> title;
  engine::Ref<engine::Button> close;
  engine::Ref<engine::GameObject> saveItem;
  engine::Ref<engine::Button> up;
  engine::Ref<engine::Text> upTxt;
  UIItemPool itemPool;

  void GetComponents() override;
  void Events() override;
  void OnInit() override;
  void Refresh() override;
  // Builds the backup bundle of every slot, puts it on the clipboard and sends it to the game
  // service; SaveFin tells the outcome (an answer after the panel is gone is dropped).
  void UpSave();
  void SaveFin(bool success, const std::string& info);
};
