// Registers the dialogue, choice, chapter, message, tip and ask boxes, and gives the lower layers
// the tip box.
#include "foundation/kit/GameHooks.h"
#include "foundation/ui/UIManager.h"
#include "screens/ScreenFamilies.h"
#include "screens/boxes/AskBoxUI.h"
#include "screens/boxes/ChapterUI.h"
#include "screens/boxes/DialogUI.h"
#include "screens/boxes/HeroLvUpMessageUI.h"
#include "screens/boxes/InteractionUI.h"
#include "screens/boxes/TipsBoxUI.h"
#include "screens/boxes/TipsBoxUIOpener.h"

void RegisterBoxScreens(GameHooks& hooks) {
  UIManager::RegisterUIClass<DialogUI>("DialogUI");
  UIManager::RegisterUIClass<InteractionUI>("InteractionUI");
  UIManager::RegisterUIClass<ChapterUI>("ChapterUI");
  UIManager::RegisterUIClass<HeroLvUpMessageUI>("HeroLvUpMessageUI");
  UIManager::RegisterUIClass<TipsBoxUI>("TipsBoxUI");
  UIManager::RegisterUIClass<AskBoxUI>("AskBoxUI");
  // It holds nothing, so one for the whole run serves every game and every test.
  static TipsBoxUIOpener tipsBox;
  hooks.tipsBox = &tipsBox;
}
