// The message and place-name steps.
#include "drama/instructions/MessageInstructions.h"

#include "drama/DramaPanels.h"
#include "drama/instructions/DramaSteps.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIManager.h"

// Builds the step that shows a message box and the step that stores the place name. A message step
// waits and is finished by the box's close action, so the script stands still while the box is
// open. The type names here serve only the step's description.
const char* MessageBoxTypeName(int type) {
  switch (type) {
    case kMessageBoxTypeMagicName: return "kMessageBoxTypeMagicName";
    case kMessageBoxTypeHeroLvUp: return "kMessageBoxTypeHeroLvUp";
    case kMessageBoxTypeEquipLvUp: return "kMessageBoxTypeEquipLvUp";
    case kMessageBoxTypeMassWord: return "kMessageBoxTypeMassWord";
    case kMessageBoxTypeMapMsg: return "kMessageBoxTypeMapMsg";
    default: return "";
  }
}

// Only a map message without isWait gets the short time of 2; all the others get 99999, more than
// 27 hours if counted in seconds, so in practice they stay until something else closes them.
float MessageCloseSeconds(int type, bool isWait) { return type == kMessageBoxTypeMapMsg && !isWait ? 2.0f : 99999.0f; }

void AddMessage(DramaMessageControl& dmc, const std::string& msg, kMessageBoxType type, bool isUnPage, bool isReturn,
                bool isWait) {
  ActionUnionPtr au = NewDramaStep(dmc, "Message Display " + msg + MessageBoxTypeName(type), true);
  std::weak_ptr<ActionUnion> step = au;
  au->action = [step, msg, type, isWait] {
    ActionUnionPtr held = step.lock();
    if (!held) return;
    std::string text = msg;
    // Script text holds a line break as two characters, a backslash and an n. Each pair becomes
    // one real newline, so a four-character text with one pair shrinks to three, and the search
    // resumes just after it.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
      text.replace(at, 2, "\n");
    UIBase* box = nullptr;
    UIArgs args = {UIArg(text), UIArg(static_cast<int>(type)), UIArg(MessageCloseSeconds(type, isWait))};
    // If the box does not open, no close will ever come, so the step is finished here.
    if (!OpenDramaPanelAs<MessageBox>(kHeroLvUpMessageUIPath, args, true, &box)) {
      held->isDone = true;
      return;
    }
    AddCloseAction(*box, FinishStepAction(held));
  };
}

void AddSetPlaceNameWithString(DramaMessageControl& dmc, const std::string& placeName) {
  ActionUnionPtr au = NewDramaStep(dmc, "AddSetPlaceNameWithString " + placeName, false);
  au->action = [placeName] {
    // Stored before the refresh, so panels that read the name while refreshing get the new one.
    DataCache::GetInstance().placeName = placeName;
    UIManager::Instance().RefreshActiveUI();
  };
}
