// The load screen.
#include "screens/system/LoadUI.h"

#include "foundation/shell/BackupBundle.h"
#include "foundation/shell/Sdk.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"
#include "screens/system/SaveSlotFiles.h"
#include "screens/system/ServiceText.h"

// Lists the save slots through an item pool and restores a downloaded backup in steps: DownSave
// requests it, DownSaveFin decodes it and asks the player, and DoLoad writes the files. The
// decoded saves wait in `ds` between the last two steps.
void LoadUI::GetComponents() {
  title = AcquireComponent<engine::Text>("title_txt");
  close = AcquireComponent<engine::Button>("close_btn");
  loadItem = AcquireGameObject("loadItem_obj");
  down = AcquireComponent<engine::Button>("down_btn");
  downTxt = AcquireComponent<engine::Text>("down_btn/downTxt_txt");
}

void LoadUI::Events() {
  ButtonOnClickEvent(close.Get(), [this] { Close(); });
  ButtonOnClickEvent(down.Get(), [this] { DownSave(); });
}

void LoadUI::OnInit() {
  itemPool.Init(kItemPath, loadItem.Get(), 10);
  if (downTxt) downTxt->text = UITools::GetText(kRestoreText);
}

void LoadUI::Refresh() {
  if (title) title->text = UITools::GetText(kTitleText);
  UIArgs slots;
  // Slots go in as ints because LoadItemUI::SetData rejects any other type.
  for (int slot : SaveSlotRules::ListedSlots()) slots.emplace_back(slot);
  itemPool.SetData(slots);
}

void LoadUI::DownSave() {
  // The answer may arrive after the panel is gone, so the callback holds a Ref and checks it
  // instead of capturing this.
  engine::Ref<LoadUI> self(this);
  Sdk::Instance().Load([self](bool success, const std::string& data) {
    if (LoadUI* panel = self.Get()) panel->DownSaveFin(success, data);
  });
}

void LoadUI::DownSaveFin(bool success, const std::string& data) {
  UIManager& manager = UIManager::Instance();
  if (!success) {
    // On failure `data` carries the service's message rather than a backup.
    manager.ShowMessage(UITools::GetText(kRestoreFailedText, {ServiceText(data)}));
    return;
  }
  auto bundle = BackupBundle::Decode(data);
  if (!bundle) {
    manager.ShowMessage(UITools::GetText(kUnreadableBackupText, {ServiceText(data)}));
    return;
  }
  // Replaced only after a successful decode; an unreadable download leaves the earlier content
  // alone.
  ds = std::move(bundle->data);
  engine::Ref<LoadUI> self(this);
  manager.ShowAskBoxUI(
      UITools::GetText(kRestoreQuestionText, {"\n\n", ServiceText(bundle->time), "\n\n"}),
      [self] {
        if (LoadUI* panel = self.Get()) panel->DoLoad();
      },
      nullptr);
}

void LoadUI::DoLoad() {
  BackupBundle::RestoreSaves(ds, SaveSlotFiles::Writer());
  // Must follow the writing, since the rows read their slot files again when the pool hands them
  // their data.
  Refresh();
  UIManager::Instance().ShowMessage(UITools::GetText(kRestoreDoneText));
}
