// The save screen.
#include "screens/system/SaveUI.h"

#include "engine/Engine.h"
#include "foundation/shell/BackupBundle.h"
#include "foundation/shell/Sdk.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"
#include "screens/system/SaveSlotFiles.h"
#include "screens/system/ServiceText.h"

// Fills a pool of rows from the listed slot numbers and runs the backup. GetComponents must come
// first, since the click handlers and OnInit use the widgets it finds. UpSave ends in SaveFin on
// each path, which turns the outcome into a message.
void SaveUI::GetComponents() {
  title = AcquireComponent<engine::Text>("title_txt");
  close = AcquireComponent<engine::Button>("close_btn");
  saveItem = AcquireGameObject("saveItem_obj");
  up = AcquireComponent<engine::Button>("up_btn");
  upTxt = AcquireComponent<engine::Text>("up_btn/upTxt_txt");
}

void SaveUI::Events() {
  ButtonOnClickEvent(close.Get(), [this] { Close(); });
  ButtonOnClickEvent(up.Get(), [this] { UpSave(); });
}

void SaveUI::OnInit() {
  itemPool.Init(kItemPath, saveItem.Get(), 30);
  if (title) title->text = UITools::GetText(kTitleText);
  if (upTxt) upTxt->text = UITools::GetText(kBackupText);
}

void SaveUI::Refresh() {
  UIArgs slots;
  for (int slot : SaveSlotRules::ListedSlots()) slots.emplace_back(slot);
  itemPool.SetData(slots);
}

void SaveUI::UpSave() {
  // The answer can come after the panel is gone, so the callback holds a Ref and asks it for the
  // panel instead of capturing a bare `this`.
  engine::Ref<SaveUI> self(this);
  auto finished = [self](bool success, const std::string& info) {
    if (SaveUI* panel = self.Get()) panel->SaveFin(success, info);
  };
  engine::Engine& running = engine::Engine::Get();
  auto bundle =
      BackupBundle::Encode(BackupBundle::GatherSaves(SaveSlotFiles::Reader()), running.wallClock().LocalTime());
  // Without a bundle the clipboard keeps its content, nothing is sent, and the failure message
  // carries an empty info.
  if (!bundle) {
    finished(false, "");
    return;
  }
  // Copied before sending, so the player has the bundle even when the service refuses it.
  UITools::CopyBuffer(*bundle);
  Sdk::Instance().Save(*bundle, finished);
}

void SaveUI::SaveFin(bool success, const std::string& info) {
  UIManager& manager = UIManager::Instance();
  if (success)
    manager.ShowMessage(UITools::GetText(kBackupDoneText));
  else
    manager.ShowMessage(UITools::GetText(kBackupFailedText, {ServiceText(info)}));
}
