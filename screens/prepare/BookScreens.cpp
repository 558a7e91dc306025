// Registers the encyclopedia and its rows.
#include "foundation/kit/GameHooks.h"
#include "foundation/ui/UIManager.h"
#include "screens/ScreenFamilies.h"
#include "screens/prepare/BookItemUI.h"
#include "screens/prepare/BookViewUI.h"

void RegisterBookScreens(GameHooks&) {
  UIManager::RegisterUIClass<BookItemUI>("BookItemUI");
  UIManager::RegisterUIClass<BookViewUI>("BookViewUI");
}
