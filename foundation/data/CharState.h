// A unit's status effects as turn counters: the four bad states, the seven signed buffs and the
// weak flag.
#pragma once
#include "engine/Json.h"

struct CharState {
  int stop = 0;
  int chaos = 0;
  int poison = 0;
  int silent = 0;
  int buffAttack = 0;
  int buffDefend = 0;
  int buffWillpower = 0;
  int buffErupt = 0;
  int buffMorale = 0;
  int buffMove = 0;
  int buffAll = 0;
  bool isWeak = false;

  void Init() { *this = CharState{}; }
  // Sets every field; a missing key gives 0 or false.
  void SetData(const engine::Json& json);
  engine::Json DictionaryValue() const;
  bool IsHasBadState() const { return stop > 0 || chaos > 0 || poison > 0 || silent > 0; }

  template <class Self, class V>
  static void VisitSaveFields(Self& self, V& v) {
    v("stop", self.stop);
    v("chaos", self.chaos);
    v("poison", self.poison);
    v("silent", self.silent);
    v("buffAttack", self.buffAttack);
    v("buffDefend", self.buffDefend);
    v("buffWillpower", self.buffWillpower);
    v("buffErupt", self.buffErupt);
    v("buffMorale", self.buffMorale);
    v("buffMove", self.buffMove);
    v("buffAll", self.buffAll);
    v("isWeak", self.isWeak);
  }

  bool operator==(const CharState&) const = default;
};
