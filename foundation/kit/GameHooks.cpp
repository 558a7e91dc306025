// The hooks of the running game: one set for the whole run.
#include "foundation/kit/GameHooks.h"

GameHooks& GameHooks::Current() {
  static GameHooks hooks;
  return hooks;
}
