// Lays out the first (and only) scene: the cameras, the canvas with its display area, panel roots
// and touch overlays, the bridge's "CallBack" object and the launcher, which starts the game on
// the first frame.
#pragma once
#include "foundation/shell/GameLanch.h"

// Objects: "Main Camera", "Canvas" (with its scaler) holding "DisplayArea", stretched over it, with
// the panel roots "Normal", "Pop" and "Message" and, above them, the overlays "LockTouch",
// "LockTouch2" and "Loading" (full-screen invisible hit targets, all lowered), "UICamera" and
// "CallBack". Everything but the launcher; UI tests build the same scene with it.
void BuildFirstSceneObjects();

// The scene objects and "GameLanch", which starts with the services in GameHooks. Returns the
// launcher.
GameLanch* BuildFirstScene();
