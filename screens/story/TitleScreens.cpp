// Registers the title and game-over screens, the story HUD and the loading screen.
#include "foundation/kit/GameHooks.h"
#include "foundation/ui/UIManager.h"
#include "screens/ScreenFamilies.h"
#include "screens/story/BattleEndUI.h"
#include "screens/story/BattleLoseUI.h"
#include "screens/story/BeginGameUI.h"
#include "screens/story/DramaLayerUI.h"
#include "screens/story/LoadingUI.h"

void RegisterTitleScreens(GameHooks&) {
  UIManager::RegisterUIClass<BeginGameUI>("BeginGameUI");
  UIManager::RegisterUIClass<BattleEndUI>("BattleEndUI");
  UIManager::RegisterUIClass<BattleLoseUI>("BattleLoseUI");
  UIManager::RegisterUIClass<DramaLayerUI>("DramaLayerUI");
  UIManager::RegisterUIClass<LoadingUI>("LoadingUI");
}
