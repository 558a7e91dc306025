// Ability record and its save form.
#include "foundation/data/Ability.h"

Ability::Ability(const engine::Json& json)
    : attack(engine::ReadInt(json, "Attack")),
      defend(engine::ReadInt(json, "Defend")),
      willpower(engine::ReadInt(json, "Willpower")),
      erupt(engine::ReadInt(json, "Erupt")),
      morale(engine::ReadInt(json, "Morale")),
      move(engine::ReadInt(json, "Move")) {}

engine::Json Ability::DictionaryValue() const {
  engine::Json json = engine::Json::object();
  json["Attack"] = attack;
  json["Defend"] = defend;
  json["Willpower"] = willpower;
  json["Erupt"] = erupt;
  json["Morale"] = morale;
  json["Move"] = move;
  return json;
}
