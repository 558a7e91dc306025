// The battle map's part of a battle save ("GameLayerDic"), supplied by the battle layer through
// GameHooks so that the data hub can write battle saves without depending on it.
#pragma once
#include <optional>

#include "engine/Json.h"

class GameLayerSaver {
 public:
  virtual ~GameLayerSaver() = default;
  // The state of the running battle map; nothing when no battle map stands.
  virtual std::optional<engine::Json> GameLayerDictionary() = 0;
};
