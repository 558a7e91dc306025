// The battle map's part of a battle save ("GameLayerDic"), supplied by the battle layer through
// GameHooks so that the data hub can write and check battle saves without depending on it.
#pragma once
#include <optional>
#include <string>

#include "engine/Json.h"

class GameLayerSaver {
 public:
  virtual ~GameLayerSaver() = default;
  // The state of the running battle map; nothing when no battle map stands.
  virtual std::optional<engine::Json> GameLayerDictionary() = 0;
  // Why the battle of a save could not be rebuilt, or nothing: `gameLayerDic` is the save's
  // "GameLayerDic", `currentSDrama` its "CurrentSDrama". A load refuses a save this names.
  virtual std::optional<std::string> BattleSaveProblem(const engine::Json& gameLayerDic, int currentSDrama) {
    (void)gameLayerDic;
    (void)currentSDrama;
    return std::nullopt;
  }
};
