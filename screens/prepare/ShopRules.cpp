// The money shop's and the inventory's arithmetic.
#include "screens/prepare/ShopRules.h"

#include "foundation/data/DataCache.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/ui/UITools.h"

namespace {

// Decides which goods and pieces can be traded, prices a piece for sale, finds what generals wear
// and builds the rows' description lines. The three list filters share IsSellable, so the price
// test lives in one place. WornPieces and WearerOf both reach a general's equipment through
// SlotOf. The functions keep no state of their own; the text lines read the data cache and the
// text table.
constexpr int kFanAbilityText = 6;
constexpr int kWeaponAbilityText = 7;
constexpr int kArmorAbilityText = 8;

// There are two kinds of empty here: a null result means the kind has no slot, while a pointer to
// an empty unit pointer means nothing is worn there. Callers test both before using the piece.
const EquipmentUnitPtr* SlotOf(const InfoComponent& general, kItemType slot) {
  switch (slot) {
    case kTypeWeapon: return &general.weapon;
    case kTypeArmor: return &general.armor;
    case kTypeAssist: return &general.assist;
    default: return nullptr;
  }
}

}  // namespace

// A number listed twice gives two entries.
std::vector<const EquipmentData*> ShopStock(const std::vector<int>& numbers, const ItemLookUp& lookUp) {
  std::vector<const EquipmentData*> stock;
  for (int number : numbers)
    if (const EquipmentData* item = lookUp(number); IsSellable(item)) stock.push_back(item);
  return stock;
}

// Accepting null lets callers pass a failed look-up or a unit without a record straight in.
bool IsSellable(const EquipmentData* item) { return item && item->price > 0; }

// The result shares its units with the input list, so a change to a unit shows in both.
std::vector<EquipmentUnitPtr> SellablePieces(const std::vector<EquipmentUnitPtr>& pieces) {
  std::vector<EquipmentUnitPtr> sellable;
  for (const EquipmentUnitPtr& piece : pieces)
    if (piece && IsSellable(piece->equipment)) sellable.push_back(piece);
  return sellable;
}

std::vector<SundryUnitPtr> SellableStacks(const std::vector<SundryUnitPtr>& stacks) {
  std::vector<SundryUnitPtr> sellable;
  for (const SundryUnitPtr& stack : stacks)
    if (stack && IsSellable(stack->sundry)) sellable.push_back(stack);
  return sellable;
}

std::int64_t PieceSalePrice(const EquipmentUnit& piece) {
  if (!piece.equipment) return 0;
  // Widened before the multiplication, so a high price times the level cannot overflow an int. A
  // weapon priced 200 at level 3 gives 600; an assist item priced 200 gives 200 at that level too.
  const std::int64_t price = piece.equipment->price;
  return piece.equipment->itemType == kTypeAssist ? price : price * piece.level;
}

std::vector<EquipmentUnitPtr> WornPieces(const std::vector<std::shared_ptr<InfoComponent>>& generals,
                                         const std::vector<kItemType>& slots) {
  std::vector<EquipmentUnitPtr> worn;
  for (const std::shared_ptr<InfoComponent>& general : generals) {
    if (!general) continue;
    for (kItemType slot : slots)
      if (const EquipmentUnitPtr* piece = SlotOf(*general, slot); piece && *piece) worn.push_back(*piece);
  }
  return worn;
}

// Matches by number, not by pointer, so another unit object with the same number also counts. The
// returned pointer does not own the general and is valid only while the roster keeps it.
const InfoComponent* WearerOf(const std::vector<std::shared_ptr<InfoComponent>>& generals, int pieceNum) {
  for (const std::shared_ptr<InfoComponent>& general : generals) {
    if (!general) continue;
    for (kItemType slot : {kTypeWeapon, kTypeArmor, kTypeAssist})
      if (const EquipmentUnitPtr* piece = SlotOf(*general, slot); piece && *piece && (*piece)->num == pieceNum)
        return general.get();
  }
  return nullptr;
}

int AbilityTextNumber(const EquipmentData& item) {
  switch (item.itemType) {
    case kTypeWeapon: return item.IsFan() || item.IsDSword() ? kFanAbilityText : kWeaponAbilityText;
    case kTypeArmor: return kArmorAbilityText;
    default: return 0;
  }
}

std::string EffectLine(const EquipmentData& item, bool withValue) {
  std::string line =
      CodeText(DataCache::GetInstance().constantEquipEffectCode, item.numEffect, "the equipment effect table");
  // An effect value of 20 appends "+20"; zero or a negative value leaves the bare effect text.
  if (withValue && item.valueEffect > 0) line += "+" + std::to_string(item.valueEffect);
  return line;
}

std::string AbilityLine(const EquipmentData& item, int value) {
  // Meant for weapons and armour: for other kinds the heading number is 0, so callers choose by
  // item type first.
  return UITools::GetText(AbilityTextNumber(item)) + std::to_string(value);
}
