// Lays out the first (and only) scene: the cameras, the canvas with its display area and touch
// overlays, the bridge's "CallBack" object and the launcher, which starts the game on the first
// frame.
#pragma once
#include "foundation/shell/GameLanch.h"

// Objects: "Main Camera", "Canvas" with "DisplayArea" and its overlays "LockTouch", "LockTouch2"
// and "Loading" (all lowered), "UICamera", "CallBack" and "GameLanch". Returns the launcher.
GameLanch* BuildFirstScene();
