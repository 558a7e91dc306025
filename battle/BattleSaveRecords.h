// The records of a battle save ("GameLayerDic" with its unit, map-object and item records): each
// lists its keys once, in file order; the writer, the rebuild and the load check read these lists.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "foundation/data/CharState.h"
#include "foundation/data/SaveFields.h"

// A record that is written only when present ("AIType" of a unit without a decision part).
template <class T>
struct OptionalRecord {
  T& record;

  std::optional<engine::Json> Write() const {
    if (!record) return std::nullopt;
    return SaveWriter::Write(*record);
  }
  void Read(const engine::Json& value, SaveReader& reader, const char* key) {
    record.reset();
    if (value.is_null()) return;
    if (!value.is_object()) {
      reader.Note(key, "is not an object");
      return;
    }
    SaveReader nested(value, reader.Where(key));
    nested.Read(record.emplace());
    reader.Merge(nested);
  }
};
template <class T>
OptionalRecord(T&) -> OptionalRecord<T>;

// A list of records, in list order.
template <class List>
struct RecordList {
  List& records;

  std::optional<engine::Json> Write() const {
    engine::Json list = engine::Json::array();
    for (const auto& record : records) list.push_back(SaveWriter::Write(record));
    return list;
  }
  void Read(const engine::Json& value, SaveReader& reader, const char* key) {
    if (!value.is_array()) {
      reader.Note(key, value.is_null() ? "is missing" : "is not a list");
      return;
    }
    records.clear();
    for (size_t i = 0; i < value.size(); ++i) {
      SaveReader nested(value[i], reader.Where(key) + "[" + std::to_string(i) + "]");
      nested.Read(records.emplace_back());
      reader.Merge(nested);
    }
  }
};
template <class List>
RecordList(List&) -> RecordList<List>;

// A list of whole numbers.
template <class List>
struct NumberList {
  List& numbers;

  std::optional<engine::Json> Write() const {
    engine::Json list = engine::Json::array();
    for (int number : numbers) list.push_back(number);
    return list;
  }
  void Read(const engine::Json& value, SaveReader& reader, const char* key) {
    if (!value.is_array()) {
      reader.Note(key, value.is_null() ? "is missing" : "is not a list");
      return;
    }
    numbers.clear();
    for (size_t i = 0; i < value.size(); ++i) {
      if (value[i].is_number())
        numbers.push_back(engine::ToInt(value[i]));
      else
        reader.Note(std::string(key) + "[" + std::to_string(i) + "]", "is not a number");
    }
  }
};
template <class List>
NumberList(List&) -> NumberList<List>;

// The target of a decision type.
struct AITargetRecord {
  int unitID = 0;
  int coordX = 0;
  int coordY = 0;

  template <class Self, class V>
  static void VisitSaveFields(Self& self, V& v) {
    v("UnitID", self.unitID);
    v("CoordX", self.coordX);
    v("CoordY", self.coordY);
  }
};

// A computer unit's decision record ("AIType").
struct AITypeRecord {
  int type = 0;
  AITargetRecord target;

  template <class Self, class V>
  static void VisitSaveFields(Self& self, V& v) {
    v("Type", self.type);
    v("Target", self.target);
  }
};

// One unit of "BattleUnits" or "DeathUnits".
struct UnitRecord {
  int unitID = 0;  // hero number: read by the rebuild to find the roster record
  int owner = 0;
  bool isActed = false;
  CharState charState;
  std::optional<AITypeRecord> aiType;
  int currentHP = 0;
  int currentMP = 0;
  int coordX = 0;
  int coordY = 0;
  std::string direction;
  bool isHidden = false;
  bool isEnemyHelper = false;

  template <class Self, class V>
  static void VisitSaveFields(Self& self, V& v) {
    v("UnitID", self.unitID);
    v("Owner", self.owner);
    v("IsActed", self.isActed);
    v("CharStateData", self.charState);
    v("AIType", OptionalRecord{self.aiType});
    v("CurrentHP", self.currentHP);
    v("CurrentMP", self.currentMP);
    v("CoordX", self.coordX);
    v("CoordY", self.coordY);
    v("Direction", self.direction);
    v("IsHidden", self.isHidden);
    v("IsEnemyHelper", self.isEnemyHelper);
  }
};

struct TaskCoordRecord {
  int x = 0;
  int y = 0;

  template <class Self, class V>
  static void VisitSaveFields(Self& self, V& v) {
    v("X", self.x);
    v("Y", self.y);
  }
};

struct MapObjectRecord {
  int tileType = 0;
  int objectType = 0;
  int coordX = 0;
  int coordY = 0;
  int gateIndex = 0;

  template <class Self, class V>
  static void VisitSaveFields(Self& self, V& v) {
    v("TileType", self.tileType);
    v("ObjectType", self.objectType);
    v("CoordX", self.coordX);
    v("CoordY", self.coordY);
    v("GateIndex", self.gateIndex);
  }
};

// An item picked up during the battle.
struct GotItemRecord {
  int num = 0;
  int type = 0;
  int level = 0;

  template <class Self, class V>
  static void VisitSaveFields(Self& self, V& v) {
    v("num", self.num);
    v("type", self.type);
    v("level", self.level);
  }
};

// The battle map's state ("GameLayerDic").
struct GameLayerRecord {
  std::string winMessage;
  std::string loseMessage;
  std::vector<TaskCoordRecord> taskTargetCoords;
  std::vector<int> taskTargetUnits;
  int maxTurns = 0;
  int turns = 0;
  int weatherType = 0;
  int weatherConfig = 0;
  int playerTurn = 0;
  std::vector<UnitRecord> battleUnits;  // player, enemy, friend, then hidden units
  std::vector<UnitRecord> deathUnits;
  std::vector<MapObjectRecord> mapObjects;
  std::vector<GotItemRecord> getItems;

  template <class Self, class V>
  static void VisitSaveFields(Self& self, V& v) {
    v("WinMessage", self.winMessage);
    v("LoseMessage", self.loseMessage);
    v("TaskTargetCoords", RecordList{self.taskTargetCoords});
    v("TaskTargetUnits", NumberList{self.taskTargetUnits});
    v("MaxTurns", self.maxTurns);
    v("Turns", self.turns);
    v("WeatherType", self.weatherType);
    v("WeatherConfig", self.weatherConfig);
    v("PlayerTurn", self.playerTurn);
    v("BattleUnits", RecordList{self.battleUnits});
    v("DeathUnits", RecordList{self.deathUnits});
    v("MapObjects", RecordList{self.mapObjects});
    v("GetItems", RecordList{self.getItems});
  }
};
