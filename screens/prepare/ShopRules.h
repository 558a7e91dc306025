// The arithmetic of the money shop and the inventory: what a shop offers, what the player may sell
// back and for how much, the worn pieces listed before the inventory, and who wears a piece.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/EquipmentData.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/data/SundryUnit.h"
#include "screens/prepare/EquipRules.h"

class InfoComponent;

using ItemLookUp = std::function<const EquipmentData*(int num)>;

// The goods of one shop list, in list order: numbers without a table row and rows priced 0 or
// below (treasures) are left out.
std::vector<const EquipmentData*> ShopStock(const std::vector<int>& numbers, const ItemLookUp& lookUp);

// Ordinary goods (price above 0) may be sold back; treasures never.
bool IsSellable(const EquipmentData* item);
std::vector<EquipmentUnitPtr> SellablePieces(const std::vector<EquipmentUnitPtr>& pieces);
std::vector<SundryUnitPtr> SellableStacks(const std::vector<SundryUnitPtr>& stacks);

// A piece sells at its price times its level, an assist item at its price whatever its level.
std::int64_t PieceSalePrice(const EquipmentUnit& piece);

// The pieces the generals wear in the given slots: general by general, each general's slots in
// the order given.
std::vector<EquipmentUnitPtr> WornPieces(const std::vector<std::shared_ptr<InfoComponent>>& generals,
                                         const std::vector<kItemType>& slots);

// The first general wearing the piece of that unique number, or null.
const InfoComponent* WearerOf(const std::vector<std::shared_ptr<InfoComponent>>& generals, int pieceNum);

// The text number that heads a piece's ability value: fans and double swords raise willpower,
// other weapons attack, armour defence; 0 for the other kinds.
int AbilityTextNumber(const EquipmentData& item);

// What an item does, as its rows show it: its effect's text, with "+" and the effect value when
// `withValue` and that value is above 0; a missing effect code reads as "" (logged).
std::string EffectLine(const EquipmentData& item, bool withValue);
// A weapon's or armour's ability heading followed by the value.
std::string AbilityLine(const EquipmentData& item, int value);
