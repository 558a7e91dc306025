// The launcher: the one game component of the first scene. When the scene starts it brings the
// game up in a fixed order and then does nothing; its statics hold the stored display settings.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Settings.h"
#include "foundation/shell/VersionText.h"

// The display settings as stored: only 1 switches a flag on; the speed is 1 or 2.
struct DisplaySettings {
  bool camLerp = true;
  bool fixDialog = false;
  bool tileNum = true;
  int speed = 1;
};

// "cam" (1), "dialog" (0), "tile_num" (1), "speed" (1). A stored speed other than 1 or 2 reads
// as 1: 0 would freeze the game and negative scales are meaningless.
DisplaySettings ReadDisplaySettings(const engine::Settings& settings);

class GameLanch : public engine::Component {
 public:
  static constexpr const char* VER = kGameVersionText;
  // The data key text of data and save files; a setting, never a literal here.
  static std::string KEY();

  static bool camLerp;    // the battle camera eases towards its target
  static bool fixDialog;  // the dialogue box always stands low
  static bool tileNum;    // the battle HUD lists the tiles of a shown movement range
  // Why start-up stopped (a data key that cannot be used, a data text that cannot be read);
  // empty when it ran through. These are faults of the build, not of the player.
  static std::string stopReason;
  // Back to the defaults of a fresh run (the test reset).
  static void ResetStatics();

  // The start-up sequence; it runs once, when the scene starts.
  void Start() override;

 private:
  static void StopStartUp(const std::string& reason);
};
