// The battle's share of save games: the running map's "GameLayerDic" for the save writer, and the
// check that a save's battle can be rebuilt, run before a load replaces the running game.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleSaveRecords.h"
#include "battle/BattleScript.h"
#include "engine/Json.h"
#include "foundation/data/DramaRecords.h"
#include "foundation/data/GameLayerSaver.h"

class BattleSaver : public GameLayerSaver {
 public:
  std::optional<engine::Json> GameLayerDictionary() override;
  std::optional<std::string> BattleSaveProblem(const engine::Json& gameLayerDic, int currentSDrama) override;
};

// Why the saved battle cannot be rebuilt, or nothing: "GameLayerDic" not an object, a key of it or
// of its records missing or of another kind, one hero saved twice on the map (shown or hidden), or
// a battle script that cannot be read, has no global set-up (46) or names a map that does not
// load. The record read goes to *record when given.
std::optional<std::string> SavedBattleProblem(const engine::Json& gameLayerDic, int currentSDrama,
                                              GameLayerRecord* record = nullptr);
