// Registers the screen families in turn.
#include "screens/RegisterScreens.h"

#include "foundation/kit/GameHooks.h"
#include "screens/ScreenFamilies.h"

void RegisterScreens() {
  // Every family receives this same object, so a family that provides a hook, as
  // RegisterBattleHudScreens does with battleHud, writes it where the lower layers read it. A new
  // family needs its own call here, or its classes stay unregistered.
  GameHooks& hooks = GameHooks::Current();
  RegisterBoxScreens(hooks);
  RegisterTitleScreens(hooks);
  RegisterSortieScreens(hooks);
  RegisterHudItemScreens(hooks);
  RegisterBattleHudScreens(hooks);
  RegisterBattleCardScreens(hooks);
  RegisterSaveScreens(hooks);
  RegisterSettingsScreens(hooks);
  RegisterConditionScreens(hooks);
  RegisterDuelScreens(hooks);
  RegisterEquipScreens(hooks);
  RegisterBookScreens(hooks);
  RegisterShopScreens(hooks);
  RegisterInfoScreens(hooks);
  RegisterInfoMenuScreens(hooks);
  RegisterHeroViewScreens(hooks);
  RegisterReadyScreens(hooks);
}
