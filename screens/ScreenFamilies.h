// One registration per screen family, each beside its screens; RegisterScreens runs them all.
#pragma once

struct GameHooks;

void RegisterBoxScreens(GameHooks& hooks);         // screens/boxes: dialogue, choice, chapter, message, tip, ask
void RegisterTitleScreens(GameHooks& hooks);       // screens/story: title, game over, story HUD, loading
void RegisterSortieScreens(GameHooks& hooks);      // screens/story: sortie selection
void RegisterBattleHudScreens(GameHooks& hooks);   // screens/battle: the battle HUD and its BattleHud
void RegisterHudItemScreens(GameHooks& hooks);     // screens/battle: HP bars, unit panel, terrain numbers, rows
void RegisterBattleCardScreens(GameHooks& hooks);  // screens/battle: battle start card and victory rewards
void RegisterSaveScreens(GameHooks& hooks);        // screens/system: save, load and feedback
void RegisterSettingsScreens(GameHooks& hooks);    // screens/system: settings and difficulty views
void RegisterConditionScreens(GameHooks& hooks);   // screens/battle: victory conditions and overview map
void RegisterDuelScreens(GameHooks& hooks);        // screens/duel: duel overlay, speech boxes and fighters
void RegisterEquipScreens(GameHooks& hooks);       // screens/prepare: equipment change and item details
void RegisterBookScreens(GameHooks& hooks);        // screens/prepare: the encyclopedia
void RegisterShopScreens(GameHooks& hooks);        // screens/prepare: the money shop and inventory views
void RegisterInfoScreens(GameHooks& hooks);        // screens/battle: the unit information views
void RegisterInfoMenuScreens(GameHooks& hooks);    // screens/battle: the battle information menu
void RegisterHeroViewScreens(GameHooks& hooks);    // screens/prepare: the hero view, its rows and the fruits
void RegisterReadyScreens(GameHooks& hooks);       // screens/prepare: the preparation menu and its trade boxes
