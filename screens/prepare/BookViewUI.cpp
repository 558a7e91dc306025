// The encyclopedia view.
#include "screens/prepare/BookViewUI.h"

#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/InfoRules.h"
#include "screens/prepare/BookItemUI.h"

namespace {

// Fills a list with treasures and shows the selected one in a detail panel. Init builds the rows
// and gives each a callback into SetSelect; OnDisplay then refreshes the rows and simulates a tap
// on the first. A tap runs from the row's UseOnClick to SetSelect, which clears the row marks,
// stores nowSelect and calls Refresh to redraw the panel. Rows and panel share the static helpers
// for icon path, tint and collection, so both draw a treasure alike.
constexpr int kTitleText = 39;
constexpr int kDetailTitleText = 9;
constexpr int kGetTitleText = 196;
constexpr int kTipsTitleText = 197;
constexpr int kEquipKindText = 93;
constexpr int kAssistTroopText = 100;
constexpr int kEffectText = 92;

void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->text = text;
}

// A code without a row in its table reads as nothing; the table is named in the log.
std::string BookCodeText(const std::map<int, int>& table, int code, const char* tableName) {
  std::optional<int> key = CodeTextKey(table, code);
  if (!key) {
    engine::Log::Warning(std::string("BookViewUI: ") + tableName + " has no code " + std::to_string(code));
    return "";
  }
  return UITools::GetText(*key);
}

}  // namespace

void BookViewUI::AutoGetComponents() {
  bookTitle = AcquireComponent<engine::Text>("bookTitle_txt");
  all = AcquireComponent<engine::ScrollRect>("all_sr");
  content = AcquireGameObject("all_sr/Viewport/Content_obj");
  title = AcquireComponent<engine::Text>("BookInfo/title_txt");
  icon = AcquireComponent<engine::Image>("BookInfo/icon_img");
  bookName = AcquireComponent<engine::Text>("BookInfo/nameback/bookName_txt");
  type = AcquireComponent<engine::Text>("BookInfo/type/type_txt");
  effe = AcquireComponent<engine::Text>("BookInfo/effe/effe_txt");
  getTitle = AcquireComponent<engine::Text>("BookInfo/get/getTitle_txt");
  get = AcquireComponent<engine::Text>("BookInfo/GetScrollView/Viewport/Content/get_txt");
  tipsTitle = AcquireComponent<engine::Text>("BookInfo/tips/tipsTitle_txt");
  tips = AcquireComponent<engine::Text>("BookInfo/Scroll View/Viewport/Content/tips_txt");
}

void BookViewUI::Init() {
  const DataCache& data = DataCache::GetInstance();
  // The arguments carry pointers to the cache's own table rows, so the tables must stay in place
  // while rows or nowSelect refer to them.
  UIArgs treasures;
  for (const EquipmentData* item : TreasureList(data.weaponDic.rows(), data.armorDic.rows(), data.assistDic.rows()))
    treasures.emplace_back(item);
  pools.Init(kBookItemUIPath, content.Get(), kPooledRows);
  pools.SetData(treasures);
  // Emptied first so that another Init does not list the same rows twice.
  bookItems.clear();
  for (const engine::Ref<UIBaseItem>& row : pools.itemList) {
    auto* bookItem = dynamic_cast<BookItemUI*>(row.Get());
    if (!bookItem) continue;
    // The callback captures this view, so the rows must not be tapped after the view is gone.
    bookItem->SetEquip = [this](const EquipmentData* item) { SetSelect(item); };
    bookItems.emplace_back(bookItem);
  }
  Show(bookTitle, UITools::GetText(kTitleText));
  Show(title, UITools::GetText(kDetailTitleText));
  Show(getTitle, UITools::GetText(kGetTitleText));
  Show(tipsTitle, UITools::GetText(kTipsTitleText));
}

void BookViewUI::OnDisplay(const UIArgs&) {
  // Init set the rows' data but not their tint; this call brings in treasures obtained since the
  // tab was last shown.
  pools.Refresh();
  if (!bookItems.empty())
    if (BookItemUI* first = bookItems.front().Get()) first->UseOnClick();
  if (engine::ScrollRect* list = all.Get()) list->SetVerticalNormalizedPosition(1);
}

void BookViewUI::SetSelect(const EquipmentData* data) {
  // Clears the mark on each row because the previously selected one is not remembered. The tapped
  // row colours itself after this method returns.
  for (const engine::Ref<BookItemUI>& row : bookItems)
    if (BookItemUI* shown = row.Get(); shown && shown->back) shown->back->color = kRowColor;
  nowSelect = data;
  Refresh();
}

void BookViewUI::Refresh() {
  // Without a selection the panel keeps what it last showed.
  if (!nowSelect) return;
  const EquipmentData& item = *nowSelect;
  UITools::SetIcon(icon.Get(), IconPath(item));
  // The collection is asked again here, so the panel does not depend on the row's tint being up to
  // date.
  if (std::optional<bool> obtained = IsTreasureObtained(item, Collection()); obtained && icon)
    icon->color = IconTint(*obtained);
  Show(bookName, UITools::GetText(item.name));
  if (item.itemType == kTypeWeapon || item.itemType == kTypeArmor || item.itemType == kTypeAssist)
    Show(type, KindLine(item));
  const DataCache& data = DataCache::GetInstance();
  // A code missing from the effect table leaves just the leading label, plus a warning in the log.
  Show(effe, UITools::GetText(kEffectText) +
                 BookCodeText(data.constantEquipEffectCode, item.numEffect, "the equipment effect table"));
  Show(get, UITools::GetText(item.get));
  Show(tips, UITools::GetText(item.dspt));
}

std::string BookViewUI::KindLine(const EquipmentData& item) const {
  const DataCache& data = DataCache::GetInstance();
  switch (item.itemType) {
    case kTypeWeapon:
      return UITools::GetText(kEquipKindText,
                              {BookCodeText(data.constantWeaponType, item.type, "the weapon kind table")});
    case kTypeArmor:
      return UITools::GetText(kEquipKindText,
                              {BookCodeText(data.constantArmorType, item.type, "the armour kind table")});
    // Refresh calls this for weapons, armour and assist items alone, so the default case is the
    // assist one. It reads teamEnable, whereas the two cases above read type.
    default:
      return UITools::GetText(kAssistTroopText,
                              {BookCodeText(data.constantTeamTypeCode, item.teamEnable, "the troop type table")});
  }
}

std::string BookViewUI::IconPath(const EquipmentData& item) { return ItemIconPath(item); }

engine::Color BookViewUI::IconTint(bool obtained) { return obtained ? engine::Color::White() : engine::Color::Black(); }

TreasureCollection BookViewUI::Collection() {
  const DataCache& data = DataCache::GetInstance();
  // The struct holds references, not copies: use it at once rather than storing it as a snapshot.
  return {data.weaponGemIds, data.armorGemIds, data.assistGemIds};
}
