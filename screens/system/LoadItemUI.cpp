// A load screen row.
#include "screens/system/LoadItemUI.h"

#include "drama/DramaPanels.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"
#include "screens/system/SaveSlotFiles.h"
#include "screens/system/SlotRowView.h"

// Shows one save slot and loads it when tapped. SetData stores the slot number and fills the
// widgets from the slot's file; LoadOnClick later builds the file name from that same number, so a
// row must have received its data before a tap means anything. The flag isR travels from the row
// to the loading screen.
void LoadItemUI::GetComponents() {
  load = AcquireComponent<engine::Button>("load_btn");
  lv = AcquireComponent<engine::Text>("load_btn/lv_txt");
  eventName = AcquireComponent<engine::Text>("load_btn/eventName_txt");
  placeName = AcquireComponent<engine::Text>("load_btn/placeName_txt");
  type = AcquireComponent<engine::Text>("load_btn/type_txt");
  time = AcquireComponent<engine::Text>("load_btn/time_txt");
  no = AcquireGameObject("no_obj");
  noTxt = AcquireComponent<engine::Text>("no_obj/noTxt_txt");
}

void LoadItemUI::Events() {
  ButtonOnClickEvent(load.Get(), [this] { LoadOnClick(); });
}

void LoadItemUI::SetData(const UIArg& data) {
  if (!data.Is<int>()) {
    // The row keeps its previous index and texts when the argument is not an int.
    engine::Log::Error("LoadItemUI: the slot number is missing");
    return;
  }
  index = data.Get<int>();
  SlotRowWidgets widgets{load ? load->gameObject() : nullptr,
                         no.Get(),
                         lv.Get(),
                         eventName.Get(),
                         placeName.Get(),
                         type.Get(),
                         time.Get(),
                         noTxt.Get()};
  ShowSlotRow(widgets, index, SaveSlotFiles::ReadRow(index), false, isR);
}

void LoadItemUI::LoadOnClick() {
  // Copied first: the scene's clearing destroys this row.
  const std::string fileName = SaveSlotRules::FileName(index);
  const bool story = isR;
  // Loading comes before the scene is cleared, so a failure can still return to an intact scene.
  if (!DataCache::GetInstance().LoadSaveWithDataFile(fileName)) {
    UIManager::Instance().ShowMessage(UITools::GetText(kLoadFailedText));
    return;
  }
  DramaMessageControl::ClearScene();
  // LoadingUI reads these by position: the bool first, true for a story scene and false for a
  // battle, then the save file to rebuild from.
  UIManager::Instance().OpenUI(kLoadingUIPath, {UIArg(story), UIArg(fileName)});
}
