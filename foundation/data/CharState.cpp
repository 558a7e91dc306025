// CharState save form (carried by the battle unit record).
#include "foundation/data/CharState.h"

void CharState::SetData(const engine::Json& json) {
  stop = engine::ReadInt(json, "stop");
  chaos = engine::ReadInt(json, "chaos");
  poison = engine::ReadInt(json, "poison");
  silent = engine::ReadInt(json, "silent");
  buffAttack = engine::ReadInt(json, "buffAttack");
  buffDefend = engine::ReadInt(json, "buffDefend");
  buffWillpower = engine::ReadInt(json, "buffWillpower");
  buffErupt = engine::ReadInt(json, "buffErupt");
  buffMorale = engine::ReadInt(json, "buffMorale");
  buffMove = engine::ReadInt(json, "buffMove");
  buffAll = engine::ReadInt(json, "buffAll");
  isWeak = engine::ReadBool(json, "isWeak");
}

engine::Json CharState::DictionaryValue() const {
  engine::Json json = engine::Json::object();
  json["stop"] = stop;
  json["chaos"] = chaos;
  json["poison"] = poison;
  json["silent"] = silent;
  json["buffAttack"] = buffAttack;
  json["buffDefend"] = buffDefend;
  json["buffWillpower"] = buffWillpower;
  json["buffErupt"] = buffErupt;
  json["buffMorale"] = buffMorale;
  json["buffMove"] = buffMove;
  json["buffAll"] = buffAll;
  json["isWeak"] = isWeak;
  return json;
}
