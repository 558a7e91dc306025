// The per-game copy of a hero's base data, kept in the roster record and written into saves.
#pragma once
#include "engine/Json.h"
#include "foundation/data/TableRecords.h"

struct HeroInfoData {
  int general = 0;
  int agile = 0;
  int command = 0;
  int force = 0;
  int hp = 0;
  int intelligence = 0;
  int luck = 0;
  int mp = 0;
  int name = 0;
  int num = 0;
  int numHead = 0;
  int numMsgCrit = 0;
  int numMsgDeath = 0;
  int numRAnim = 0;
  int numSAnim = 0;  // a single sprite number here
  int numTeam = 0;
  int dspt = 0;

  HeroInfoData() = default;
  // Copies the hero; an empty sprite list takes the sprite of the hero's troop class.
  explicit HeroInfoData(const HeroData& hero);
  // From a saved object; `general`, `name` and `dspt` come from the hero table by "Num".
  explicit HeroInfoData(const engine::Json& saved);

  engine::Json DictionaryValue() const;
};
