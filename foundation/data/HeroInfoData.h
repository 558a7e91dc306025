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
  // From a saved object, missing keys read as 0; `general`, `name` and `dspt` come from the hero
  // table by "Num".
  explicit HeroInfoData(const engine::Json& saved);

  engine::Json DictionaryValue() const;
  // Takes `general`, `name` and `dspt` from the hero table; a hero the table lacks keeps 0.
  void TakeTableTexts();

  // The saved keys; `general`, `name` and `dspt` are the table's and not saved.
  template <class Self, class V>
  static void VisitSaveFields(Self& self, V& v) {
    v("Num", self.num);
    v("Agile", self.agile);
    v("Command", self.command);
    v("Force", self.force);
    v("Luck", self.luck);
    v("Intelligence", self.intelligence);
    v("HP", self.hp);
    v("MP", self.mp);
    v("NumHead", self.numHead);
    v("NumMsgCrit", self.numMsgCrit);
    v("NumMsgDeath", self.numMsgDeath);
    v("NumRAnim", self.numRAnim);
    v("NumSAnim", self.numSAnim);
    v("NumTeam", self.numTeam);
  }
};
