// Registers the duel overlay, its speech boxes and its fighters.
#include "foundation/kit/GameHooks.h"
#include "foundation/ui/UIManager.h"
#include "screens/ScreenFamilies.h"
#include "screens/duel/ArenaUnitItemUI.h"
#include "screens/duel/DramaDialogItemUI.h"
#include "screens/duel/GameArenaLayerUI.h"

// The duel steps open the overlay by its path; the overlay makes its fighters and boxes itself.
void RegisterDuelScreens(GameHooks&) {
  UIManager::RegisterUIClass<GameArenaLayerUI>("GameArenaLayerUI");
  UIManager::RegisterUIClass<DramaDialogItemUI>("DramaDialogItemUI");
  UIManager::RegisterUIClass<ArenaUnitItemUI>("ArenaUnitItemUI");
}
