// Opening the tip box for the lower layers.
#include "screens/boxes/TipsBoxUIOpener.h"

#include "foundation/ui/UIManager.h"
#include "screens/boxes/TipsBoxUI.h"

bool TipsBoxUIOpener::OpenTipsBox(const std::string& text) {
  return UIManager::Instance().OpenPopUI<TipsBoxUI>(kTipsBoxUIPath, {UIArg(text)}) != nullptr;
}
