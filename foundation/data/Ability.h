// The six derived battle stats of a general.
#pragma once
#include "engine/Json.h"

struct Ability {
  int attack = 0;
  int defend = 0;
  int willpower = 0;
  int erupt = 0;
  int morale = 0;
  int move = 0;

  Ability() = default;
  // Missing keys read 0; numbers truncate toward zero.
  explicit Ability(const engine::Json& json);
  engine::Json DictionaryValue() const;

  template <class Self, class V>
  static void VisitSaveFields(Self& self, V& v) {
    v("Attack", self.attack);
    v("Defend", self.defend);
    v("Willpower", self.willpower);
    v("Erupt", self.erupt);
    v("Morale", self.morale);
    v("Move", self.move);
  }

  bool operator==(const Ability&) const = default;
};
