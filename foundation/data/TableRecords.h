// Plain records of the read-only data tables. Each lists its fields once, in VisitFields, under the
// names the table files use, so the row mapper and any writer agree on them.
#pragma once
#include <vector>

#include "foundation/data/CodeTables.h"

// One strategy.
struct MagicData {
  int consume = 0;  // MP cost
  int dspt = 0;
  int name = 0;
  int num = 0;
  int numAnimCall = 0;
  int numAnimMeff = 0;
  int numAnimSeff = 0;  // -1 for none
  int numEffect = 0;    // MagicEffectCode
  int numIcon = 0;
  int numRangeAttack = 0;  // MarkType of the reach
  int numRangeEffect = 0;  // MarkEffectType of the affected area
  int target = 0;          // MagicTargetType
  int type = 0;            // MagicTypeCode
  int valueAlpha = 0;
  int valueC = 0;
  int aiType = 0;

  template <class V>
  void VisitFields(V& v) {
    v("consume", consume);
    v("dspt", dspt);
    v("name", name);
    v("num", num);
    v("numAnimCall", numAnimCall);
    v("numAnimMeff", numAnimMeff);
    v("numAnimSeff", numAnimSeff);
    v("numEffect", numEffect);
    v("numIcon", numIcon);
    v("numRangeAttack", numRangeAttack);
    v("numRangeEffect", numRangeEffect);
    v("target", target);
    v("type", type);
    v("valueAlpha", valueAlpha);
    v("valueC", valueC);
    v("aiType", aiType);
  }
};

// One hero of the hero table.
struct HeroData {
  int general = 0;  // 1 marks a named general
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
  std::vector<int> numSAnim;  // battle sprite numbers; the first one is used
  int numTeam = 0;            // troop class num
  int dspt = 0;
  int weapon = 0;
  int armor = 0;
  int assist = 0;

  template <class V>
  void VisitFields(V& v) {
    v("general", general);
    v("agile", agile);
    v("command", command);
    v("force", force);
    v("hp", hp);
    v("intelligence", intelligence);
    v("luck", luck);
    v("mp", mp);
    v("name", name);
    v("num", num);
    v("numHead", numHead);
    v("numMsgCrit", numMsgCrit);
    v("numMsgDeath", numMsgDeath);
    v("numRAnim", numRAnim);
    v("numSAnim", numSAnim);
    v("numTeam", numTeam);
    v("dspt", dspt);
    v("weapon", weapon);
    v("armor", armor);
    v("assist", assist);
  }
};

// One shop: the items on sale; `num` is the story index it belongs to (shop 0 is the fallback).
struct ShopData {
  std::vector<int> weaponsEnable;
  std::vector<int> armorsEnable;
  std::vector<int> assistsEnable;
  std::vector<int> sundriesEnable;
  int num = 0;

  template <class V>
  void VisitFields(V& v) {
    v("weaponsEnable", weaponsEnable);
    v("armorsEnable", armorsEnable);
    v("assistsEnable", assistsEnable);
    v("sundriesEnable", sundriesEnable);
    v("num", num);
  }
};

// One strategy effect animation.
struct MeffData {
  int num = 0;
  int seff = 0;       // sound number
  int animKey = 0;    // frame at which the hit shows
  float animA = 0;    // opacity of the effect sprite
  int animSpeed = 0;  // frame-time factor; 0 means 1
  std::vector<int> animIndex;
  std::vector<int> animX;
  std::vector<int> animY;

  template <class V>
  void VisitFields(V& v) {
    v("num", num);
    v("seff", seff);
    v("animKey", animKey);
    v("animA", animA);
    v("animSpeed", animSpeed);
    v("animIndex", animIndex);
    v("animX", animX);
    v("animY", animY);
  }
};

// One state-effect animation.
struct SeffData {
  int num = 0;
  int seff = 0;
  float animA = 0;
  int animSpeed = 0;
  std::vector<int> animIndex;
  std::vector<int> animX;
  std::vector<int> animY;

  template <class V>
  void VisitFields(V& v) {
    v("num", num);
    v("seff", seff);
    v("animA", animA);
    v("animSpeed", animSpeed);
    v("animIndex", animIndex);
    v("animX", animX);
    v("animY", animY);
  }
};

// One troop type's terrain row: combat percent and movement cost per tile type.
struct TerrainRow {
  int num = 0;  // troop type
  std::vector<int> battle;
  std::vector<int> move;

  template <class V>
  void VisitFields(V& v) {
    v("num", num);
    v("battle", battle);
    v("move", move);
  }
};

// One strategy type's row: 1 where it may be cast, per tile type.
struct TerrainMagicRow {
  int num = 0;  // strategy type
  std::vector<int> data;

  template <class V>
  void VisitFields(V& v) {
    v("num", num);
    v("data", data);
  }
};

// The sound of one call animation.
struct CallSoundRow {
  int num = 0;
  int seff = 0;

  template <class V>
  void VisitFields(V& v) {
    v("num", num);
    v("seff", seff);
  }
};

// One code of a code table and the text number of its name.
struct CodeRow {
  int num = 0;
  int dspt = 0;

  template <class V>
  void VisitFields(V& v) {
    v("num", num);
    v("dspt", dspt);
  }
};

// A reward or picked-up item, built by code.
struct WinRewardData {
  int num = 0;
  int itemType = 0;  // 1 weapon, 2 armour, 3 assist, anything else a consumable
  int level = 0;
};

struct Constant {
  static constexpr int TILE_HEIGHT = 32;
  static constexpr int TILE_HEIGHT_HD = 64;
  static constexpr int UnitFrameWidth = 48;
  static constexpr int UnitFrameHeight = 48;
};
