// A save screen row.
#include "screens/system/SaveItemUI.h"

#include "drama/stage/DramaLayer.h"
#include "drama/stage/DramaScene.h"
#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"
#include "screens/system/SaveSlotFiles.h"
#include "screens/system/SaveUI.h"
#include "screens/system/SlotRowView.h"

// Shows one save slot and writes the running game into it when tapped. SetData remembers the slot
// number and draws the row from the slot's file, as the load screen's row does; SaveOnClick turns
// that number into a file name, picks the story or battle form of the save, and closes the whole
// save screen.
void SaveItemUI::GetComponents() {
  save = AcquireComponent<engine::Button>("save_btn");
  lv = AcquireComponent<engine::Text>("save_btn/lv_txt");
  eventName = AcquireComponent<engine::Text>("save_btn/eventName_txt");
  placeName = AcquireComponent<engine::Text>("save_btn/placeName_txt");
  type = AcquireComponent<engine::Text>("save_btn/type_txt");
  time = AcquireComponent<engine::Text>("save_btn/time_txt");
  no = AcquireComponent<engine::Button>("no_btn");
  noTxt = AcquireComponent<engine::Text>("no_btn/noTxt_txt");
}

void SaveItemUI::Events() {
  ButtonOnClickEvent(save.Get(), [this] { SaveOnClick(); });
  // Two buttons share one handler, so saving works the same whichever of them the row is showing.
  ButtonOnClickEvent(no.Get(), [this] { SaveOnClick(); });
}

void SaveItemUI::SetData(const UIArg& data) {
  if (!data.Is<int>()) {
    engine::Log::Error("SaveItemUI: the slot number is missing");
    return;
  }
  index = data.Get<int>();
  SlotRowWidgets widgets{save ? save->gameObject() : nullptr,
                         no ? no->gameObject() : nullptr,
                         lv.Get(),
                         eventName.Get(),
                         placeName.Get(),
                         type.Get(),
                         time.Get(),
                         noTxt.Get()};
  ShowSlotRow(widgets, index, SaveSlotFiles::ReadRow(index), true, isR);
}

void SaveItemUI::SaveOnClick() {
  UIManager& manager = UIManager::Instance();
  // Checked before anything is written: the automatic save's slot is never overwritten by hand,
  // and the screen stays open for another choice.
  if (SaveSlotRules::IsAutoSaveSlot(index)) {
    manager.ShowMessage(UITools::GetText(SaveSlotRules::kAutoSaveRefusedText));
    return;
  }
  std::string fileName = SaveSlotRules::FileName(index);
  DataCache& data = DataCache::GetInstance();
  DramaLayer* stage = DramaScene::Instance().layer.Get();
  // The layer can exist while hidden, so it must also be active in the hierarchy to count as the
  // current stage. Otherwise the game is saved as a battle, which needs no data from the layer.
  if (stage && stage->gameObject()->activeInHierarchy())
    data.SaveCouncilGamDatasWith(stage->DramaLayerDictionary(), fileName);
  else
    data.SaveBattleGameDatasWithFileName(fileName);
  // Kept last because closing the panel may take this row with it. The panel is looked up by path,
  // as the row holds no reference to its screen.
  if (UIBase* panel = manager.GetUI(SaveUI::kPath)) panel->Close();
}
