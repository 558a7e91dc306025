// The load screen: a row per save slot, and the restore of a backup from the game service into the
// slot files (after the player confirms; nothing is loaded into the running game).
#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIItemPool.h"

class LoadUI : public UIBase {
 public:
  static constexpr const char* kPath = "Prefab/UI/LoadUI";
  static constexpr const char* kItemPath = "Prefab/UI/LoadItemUI";
  static constexpr int kTitleText = 155;
  static constexpr int kRestoreText = 207;
  static constexpr int kRestoreDoneText = 203;
  static constexpr int kRestoreFailedText = 204;
  static constexpr int kRestoreQuestionText = 205;
  static constexpr int kUnreadableBackupText = 225;

  engine::Ref<engine::Text> title;
  engine::Ref<engine::Button> close;
  engine::Ref<engine::GameObject> loadItem;
  engine::Ref<engine::Button> down;
  engine::Ref<engine::Text> downTxt;
  UIItemPool itemPool;
  // The saves of the last readable download, waiting for the player's confirmation.
  engine::Json ds = engine::Json::array();

  void GetComponents() override;
  void Events() override;
  void OnInit() override;
  void Refresh() override;
  // Asks the game service for the backup; DownSaveFin takes the answer while the panel lives.
  void DownSave();
  void DownSaveFin(bool success, const std::string& data);
  // Writes every save of `ds` that names a slot to its slot file, then shows the new list.
  void DoLoad();
};
