// The calls from the shop's and the inventory's rows into the preparation menu, which owns the
// trade boxes, and the item detail pop-up the rows open.
#pragma once
#include "foundation/data/EquipmentData.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/data/SundryUnit.h"

#include "screens/prepare/FightReadyUI.h"

namespace ShopTrade {

// The menu's buy box for a consumable (a quantity to choose) or one piece of another kind.
void ShowBuyBox(const EquipmentData& item);
// The menu's sell box for a stack or for one piece.
void ShowSellBox(const SundryUnitPtr& stack);
void ShowSellBox(const EquipmentUnitPtr& piece);
// The detail pop-up of an item at a level; 999 as the experience stands for the level cap.
void ShowDetail(const EquipmentData& item, int experience, int level);
void ShowDetail(const EquipmentUnit& piece);

}  // namespace ShopTrade
