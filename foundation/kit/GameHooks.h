// Every call a lower layer makes into a higher one, as one plain struct of interface pointers
// (not owned). The program sets them at start-up, test fixtures set fakes, and the one test reset
// clears them all; an empty slot means the higher layer is not there and the caller goes without.
#pragma once

// Declared in foundation/shell (the launcher's services and the support channel's tip box).
class LaunchAudio;
class LaunchPlatform;
class PanelOpener;
class TipsBoxOpener;
// Declared in foundation/data, implemented by the battle map and the drama engine.
class GameLayerSaver;
class DramaScriptParser;
// Declared by the battle, implemented by the screens (the battle HUD) and the drama engine (the
// battle-script host).
class BattleHud;
class BattleScriptHost;

struct GameHooks {
  // Start-up: audio facade, platform services, and the opener of the title screen.
  LaunchAudio* audio = nullptr;
  LaunchPlatform* platform = nullptr;
  PanelOpener* panels = nullptr;
  // Shows a support reply in the tip box.
  TipsBoxOpener* tipsBox = nullptr;
  // The data hub's share of other layers: the battle map's part of a battle save, and the parser
  // of drama scripts.
  GameLayerSaver* gameLayerSaver = nullptr;
  DramaScriptParser* dramaParser = nullptr;
  // What the battle reaches above it: its HUD panel and its script host.
  BattleHud* battleHud = nullptr;
  BattleScriptHost* battleScriptHost = nullptr;

  // The hooks of the running game.
  static GameHooks& Current();
};
