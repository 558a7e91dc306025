// The one reset between tests: a fresh engine, no game singleton, every static at its default and
// no hooks. It lives in the lowest layer that sees every static it names; the singletons of the
// layers above (battle, drama, screens) are dropped through their base, so they need no line here.
#pragma once
#include "engine/Engine.h"

// In this order: the hooks are cleared (a test's fakes may be gone already), the scene is torn
// down while the singletons still stand (handlers that run then may reach them), the singletons
// are dropped newest first, the statics return to their defaults, and a fresh engine starts.
// Returns the fresh engine.
engine::Engine& ResetGameForTests();
