// Seeded random battles for the computer player's differential test and benchmark: a map of the demo
// tile types with random troop costs, two camps of units with random classes, levels, HP, MP, states,
// buffs and movement, attack and strategy items, decision types with targets, and a pool of
// strategies of every shape, area, effect and scoring kind.
#pragma once
#include <algorithm>
#include <deque>
#include <random>
#include <vector>

#include "battle/rules/AIAnalysis.h"
#include "foundation/data/CodeTables.h"

namespace random_ai_battle {

// An entry's id is also its index in facts, because each placement draws one id and appends one
// facts record. randomMagics and the strategy lists inside facts hold plain pointers into
// magicPool. Moving the battle keeps those pointers good, as a moved deque keeps its elements, but
// a copy would still point into the source's pool and must not outlive it.
struct RandomAIBattle {
  BattleGrid grid;
  BattleUnits units;
  std::vector<AIUnitFacts> facts;  // by entry id
  int weather = 0;
  std::vector<MagicTerrain> magicTerrain;
  // A deque, because appending to it leaves earlier elements where they are, so pointers to them
  // stay good while the pool grows.
  std::deque<MagicData> magicPool;
  std::vector<const MagicData*> randomMagics;

  // A decision view over a grid (the battle's own or a copy of it).
  void Fill(AIBattle& battle, BattleGrid& onGrid) const {
    // Grid and units are held by address, so both must outlive the view. Two views filled from one
    // battle share its units: a unit moved there has moved for both.
    battle.grid = &onGrid;
    battle.units = &units;
    battle.facts = facts;
    battle.weather = weather;
    battle.magicTerrain = magicTerrain;
    battle.randomMagics = randomMagics;
  }
};

// Both ends are included, and low must not exceed high. Each call advances the shared generator,
// so adding, removing or reordering a draw changes everything generated after it for the same
// seed. The distribution's results also differ between standard libraries, so a seed names the
// same battle only within one of them.
inline int Draw(std::mt19937& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

inline MagicData RandomMagic(std::mt19937& random, int num) {
  MagicData magic;
  magic.num = num;
  magic.consume = Draw(random, 0, 20);
  magic.numEffect = Draw(random, 0, 32);
  static const int kShapes[] = {MarkTypeCommon1, MarkTypeAround, MarkTypeCommon2, MarkTypeCommon3, MarkTypeOne,
                                MarkTypeAll,     MarkTypeArcher, MarkTypeSiege,   MarkTypeFireSS,  MarkTypeCommon4};
  // The upper bound here and in the draw of aiType is the last index of its table, so both must
  // follow a change in the table's length.
  magic.numRangeAttack = kShapes[Draw(random, 0, 9)];
  magic.numRangeEffect = Draw(random, 0, 4);
  // One strategy in six has an unknown target; the others split evenly between 0 and 1.
  magic.target = Draw(random, 0, 5) == 0 ? MTargetUnknown : Draw(random, 0, 1);
  magic.type = Draw(random, 0, 4);
  magic.valueAlpha = Draw(random, 50, 120);
  magic.valueC = Draw(random, 5, 100);
  static const int kKinds[] = {0, 1, 2, 3, 4, 6, 7, 8, 10, 12, 13, 14, 15, 17, 5};
  magic.aiType = kKinds[Draw(random, 0, 14)];
  return magic;
}

inline ItemEffects RandomItems(std::mt19937& random) {
  ItemEffects items;
  static const int kEffects[] = {EEIgnoreZOC,    EEIgnoreMovement,      EEAssistAttackLength,
                                 EEAttackPierce, EEMysticalMagicEnable, EEReduceHPToMP};
  // About one unit in four carries items, with one to three effects. The same effect can be drawn
  // twice with different values.
  int count = Draw(random, 0, 3) == 0 ? Draw(random, 1, 3) : 0;
  for (int i = 0; i < count; ++i) items.push_back({kEffects[Draw(random, 0, 5)], Draw(random, 5, 30)});
  return items;
}

// A battle on a width × height map with the given camp sizes; the enemy camp are computer units,
// and some of the player's camp are friends with decisions too.
inline RandomAIBattle MakeRandomAIBattle(unsigned seed, int width, int height, int playerSide, int enemySide) {
  std::mt19937 random(seed);
  RandomAIBattle battle;
  battle.weather = Draw(random, 0, 4);
  std::vector<int> types(static_cast<size_t>(width) * height);
  for (int& type : types) {
    int r = Draw(random, 0, 99);
    // Out of 100 draws, 0 to 54 give plain, 55 to 61 one of five types starting at the city, and
    // 62 to 99 any type from 0 to 30, which can be plain again.
    type = r < 55 ? TileTypePlain : r < 62 ? TileTypeCity + Draw(random, 0, 4) : Draw(random, 0, 30);
  }
  battle.grid = MakeBattleGrid(width, height, 48, 48, types);
  // One entry per strategy type, appended in order so that the index is the type; each tile type
  // is allowed five times in six.
  for (int type = 0; type <= MTOther; ++type) {
    MagicTerrain terrain;
    for (int tile = 0; tile < kTileTypeCount; ++tile) terrain.allowedByTileType.push_back(Draw(random, 0, 5) != 0);
    battle.magicTerrain.push_back(terrain);
  }
  // A strategy's num equals its place in the pool. The pool is filled before any pointer into it
  // is taken.
  for (int num = 0; num < 40; ++num) battle.magicPool.push_back(RandomMagic(random, num));
  for (int i = 0; i < 6; ++i) battle.randomMagics.push_back(&battle.magicPool[Draw(random, 0, 39)]);
  // Troop classes: each with its costs by tile type.
  std::vector<MoveCosts> classCosts(24);
  // Of 100 draws, 60 give cost 1, 20 give 2, 10 give 3 and 10 give 255. The 24 classes match the
  // range 0 to 23 drawn for classType, which indexes this table.
  for (MoveCosts& costs : classCosts) {
    for (int tile = 0; tile < kTileTypeCount; ++tile) {
      int r = Draw(random, 0, 99);
      costs.byTileType.push_back(r < 60 ? 1 : r < 80 ? 2 : r < 90 ? 3 : 255);
    }
  }

  std::vector<bool> taken(types.size(), false);
  int id = 0;
  // Puts one unit on a free tile and appends its entry and its facts in the same call, which keeps
  // facts[id] matched to the entry with that id across all three lists.
  auto place = [&](std::vector<UnitEntry>& list, int owner) {
    int tile = 0;
    // Draws again until the tile is free, so the map needs more tiles than units or this never
    // ends. The differential test places at most 60 units on 1200 tiles.
    do tile = Draw(random, 0, width * height - 1);
    while (taken[tile]);
    taken[tile] = true;
    // Tiles are numbered row by row: on a map 40 wide, tile 85 is x 5, y 2.
    engine::Vec2 coord(static_cast<float>(tile % width), static_cast<float>(tile / width));
    list.push_back(UnitEntry{id++, coord, owner});
    AIUnitFacts facts;
    // One unit in 21 has no maximum HP. Its current HP is then set to 0 without a draw, since a
    // range from 1 to 0 would be invalid.
    facts.maxHP = Draw(random, 0, 20) == 0 ? 0 : Draw(random, 40, 200);
    facts.currentHP = facts.maxHP ? Draw(random, 1, facts.maxHP) : 0;
    facts.maxMP = Draw(random, 0, 80);
    facts.currentMP = Draw(random, 0, facts.maxMP);
    facts.charState.chaos = Draw(random, 0, 8) == 0 ? Draw(random, 1, 3) : 0;
    facts.charState.stop = Draw(random, 0, 8) == 0 ? Draw(random, 1, 3) : 0;
    facts.charState.poison = Draw(random, 0, 8) == 0 ? Draw(random, 1, 3) : 0;
    facts.charState.silent = Draw(random, 0, 8) == 0 ? Draw(random, 1, 3) : 0;
    facts.charState.buffAttack = Draw(random, 0, 6) == 0 ? Draw(random, 1, 3) : 0;
    // Weak means at most one fifth of the maximum: 40 of 200 is weak, 41 is not. The first test
    // keeps a unit without a maximum from counting as weak.
    facts.charState.isWeak = facts.maxHP > 0 && facts.currentHP * 5 <= facts.maxHP;
    facts.classType = Draw(random, 0, 23);
    facts.classLevel = Draw(random, 1, 3);
    facts.isOfficer =
        !(facts.classType >= 8 && facts.classType <= 11) && !(facts.classType >= 18 && facts.classType <= 20);
    facts.isGeneral = Draw(random, 0, 4) == 0;
    facts.items = RandomItems(random);
    static const int kAttackShapes[] = {MarkTypeCommon1, MarkTypeCommon1, MarkTypeAround,  MarkTypeArcher,
                                        MarkTypeArcherS, MarkTypeFireSS,  MarkTypeCommon2, MarkTypeSiege,
                                        MarkTypeSiegeS,  MarkTypeArcherL, MarkTypeOne};
    // The item effect decides the shape without a draw, so such a unit also shifts the draws that
    // follow it.
    facts.attackMarkType =
        HasItemEffect(facts.items, EEAssistAttackLength) ? MarkTypeCommon2 : kAttackShapes[Draw(random, 0, 10)];
    facts.move = Draw(random, 0, 7);
    facts.willpower = Draw(random, 20, 100);
    facts.mover.coord = coord;
    facts.mover.owner = owner;
    facts.mover.costs = classCosts[facts.classType];
    facts.mover.ignoreZOC = HasItemEffect(facts.items, EEIgnoreZOC);
    facts.mover.ignoreMovement = HasItemEffect(facts.items, EEIgnoreMovement);
    facts.mover.isStopped = facts.charState.stop > 0;
    const int level = Draw(random, 1, 40);
    const int bonus = Draw(random, 0, 3) == 0 ? Draw(random, 80, 130) : 100;
    // The fighter and caster records repeat the unit's level, HP, MP, items and terrain bonus, so
    // they must be filled from the same values to describe one unit.
    Combatant& fighter = facts.combatant;
    fighter.attack = Draw(random, 20, 150);
    fighter.defence = Draw(random, 20, 150);
    fighter.erupt = Draw(random, 20, 150);
    fighter.morale = Draw(random, 20, 150);
    fighter.level = level;
    fighter.classType = facts.classType;
    fighter.classLevel = facts.classLevel;
    fighter.x = static_cast<int>(coord.x);
    fighter.y = static_cast<int>(coord.y);
    fighter.inChaos = facts.charState.chaos > 0;
    fighter.currentHP = facts.currentHP;
    fighter.currentMP = facts.currentMP;
    fighter.terrainBonus = bonus;
    fighter.items = facts.items;
    StrategyUnit& caster = facts.strategyUnit;
    caster.willpower = facts.willpower;
    caster.morale = fighter.morale;
    caster.level = level;
    caster.teamNum = Draw(random, 0, 26);
    caster.currentHP = facts.currentHP;
    caster.maxHP = facts.maxHP;
    caster.currentMP = facts.currentMP;
    caster.maxMP = facts.maxMP;
    caster.terrainBonus = bonus;
    caster.items = facts.items;
    facts.hasEnded = Draw(random, 0, 3) == 0;
    facts.hasAI = owner != OwnerPlayer || Draw(random, 0, 3) == 0;
    facts.aiType = Draw(random, 0, 6);
    facts.targetCoord = {static_cast<float>(Draw(random, 0, width - 1)),
                         static_cast<float>(Draw(random, 0, height - 1))};
    // These are attempts, not a count: a strategy drawn twice is kept once, so six attempts may
    // give fewer than six strategies.
    int known = facts.isOfficer ? Draw(random, 0, 2) : Draw(random, 1, 6);
    for (int k = 0; k < known; ++k) {
      const MagicData* magic = &battle.magicPool[Draw(random, 0, 39)];
      if (std::find(facts.magics.begin(), facts.magics.end(), magic) == facts.magics.end())
        facts.magics.push_back(magic);
    }
    // Order by num, which is unique in the pool, so the list does not depend on the order of the
    // draws.
    std::sort(facts.magics.begin(), facts.magics.end(),
              [](const MagicData* a, const MagicData* b) { return a->num < b->num; });
    battle.facts.push_back(facts);
  };
  // Friends are taken out of the player side's number, so its total stays the same: with 30 units,
  // 0 to 10 are friends. Ids run through the player's units first, then friends, then enemies.
  int friends = Draw(random, 0, playerSide / 3);
  for (int n = 0; n < playerSide - friends; ++n) place(battle.units.playerUnits, OwnerPlayer);
  for (int n = 0; n < friends; ++n) place(battle.units.friendUnits, OwnerFriend);
  for (int n = 0; n < enemySide; ++n) place(battle.units.enemyUnits, OwnerEnemy);
  // Targets: any unit by id; some are hidden (not on the map), which the facts give as no target.
  for (AIUnitFacts& facts : battle.facts) {
    // Done after all placements, when id equals the number of units and any of them can be drawn.
    // Four in five of the units that need a target get one, which may be on their own side or the
    // unit itself; the rest keep -1.
    bool targetsUnit = facts.aiType == kAITypeAttackUnit || facts.aiType == kAITypeFollowUnit;
    facts.targetId = targetsUnit && Draw(random, 0, 4) != 0 ? Draw(random, 0, id - 1) : -1;
  }
  return battle;
}

}  // namespace random_ai_battle
