// The preparation menu's costs on the program's start-up (the built demo content, the drama
// components and RegisterScreens) with 25 generals in the party, 300 entries in the inventory and
// a shop offering every ordinary item of the tables; each against a simple reference timed in the
// same run. Ratios are taken between per-iteration medians (bench/Samples.h).
//  - BM_ColdOpen/FightReadyUI: the menu's first opening (its template and its rows' parsed afresh,
//    the six views attached, initialised, shown and refreshed) against instantiating the menu's
//    template alone from the same cold start (`ratio`), and against the menu's template with the
//    rows its opening makes (`ratio_to_templates`: the pools' rows made in advance, 50 of them the
//    encyclopedia's, and the consumable rows its first refresh fills). Counters: ratio,
//    ratio_to_templates, ms_open, ms_template, ms_templates.
//  - BM_RefreshAfterPurchase: RefreshActiveUI right after a piece is bought through the menu's
//    confirmation box, on the shop's weapons, against one UIItemPool::SetData of the same goods and
//    sellable rows with a row class that does nothing, from hidden rows. Counters: ratio,
//    ms_refresh, ms_reference; ms_reference_shown for the same call over rows already shown.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/ColdOpening.h"
#include "bench/Samples.h"
#include "drama/DramaComponents.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/TemplateLoader.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/ui/UIItemPool.h"
#include "foundation/ui/UIManager.h"
#include "screens/RegisterScreens.h"
#include "screens/prepare/FightReadyUI.h"
#include "screens/prepare/ShopItemUI.h"
#include "tests/battle/support/BattleProgram.h"

namespace {

constexpr int kGenerals = 25;
constexpr size_t kInventoryEntries = 300;
constexpr int kOpenings = 40;
constexpr int kRefreshes = 400;
constexpr const char* kNullRowPath = "Prefab/UI/NullRowUI";

UIManager& Manager() { return UIManager::Instance(); }
DataCache& Data() { return DataCache::GetInstance(); }

// A row that shows whatever it is given and does nothing with it: what a pool costs by itself.
class NullRowUI : public UIBaseItem {
 public:
  void Events() override {}
  void Refresh() override {}
  void SetData(const UIArg&) override {}
};

class MenuProgram : public BattleProgram {
 public:
  void Start() {
    BattleProgram::Start();
    RegisterDramaComponents();
    RegisterScreens();
    UIManager::RegisterUIClass<NullRowUI>("NullRowUI");
    // The reference rows are the shop's own row template under another class.
    if (auto text = engine::Engine::Get().assets()->Read("Prefab/UI/ShopItemUI")) assets->Add(kNullRowPath, *text);
  }
};

// 25 generals, a purse that never runs short, every ordinary item in the current shop, and an
// inventory of 300 entries: each consumable as a stack, the rest weapons, armour and assist pieces.
bool PrepareMenu(std::string& why) {
  if (!EnlistNewGameParty(kGenerals, why)) return false;
  DataCache& data = Data();
  Bag& bag = Bag::GetInstance();

  auto* shop = const_cast<ShopData*>(data.CurrentShop());
  if (!shop) return (why = "no current shop"), false;
  auto everything = [](const auto& table) {
    std::vector<int> numbers;
    for (const EquipmentData& row : table.rows()) numbers.push_back(row.num);
    return numbers;
  };
  shop->weaponsEnable = everything(data.weaponDic);
  shop->armorsEnable = everything(data.armorDic);
  shop->assistsEnable = everything(data.assistDic);
  shop->sundriesEnable = everything(data.sundrieDic);

  bag.weaponUnits.clear();
  bag.armorUnits.clear();
  bag.assistUnits.clear();
  bag.sundriesUnits.clear();
  for (const EquipmentData& row : data.sundrieDic.rows()) bag.AddSundry(&row, 5);
  std::vector<const EquipmentData*> pieces;
  for (const auto* table : {&data.weaponDic, &data.armorDic, &data.assistDic})
    for (const EquipmentData& row : table->rows())
      if (row.price > 0) pieces.push_back(&row);
  if (pieces.empty()) return (why = "no ordinary equipment in the tables"), false;
  for (size_t i = 0;
       bag.sundriesUnits.size() + bag.weaponUnits.size() + bag.armorUnits.size() + bag.assistUnits.size() <
       kInventoryEntries;
       ++i) {
    const EquipmentData* item = pieces[i % pieces.size()];
    auto piece = std::make_shared<EquipmentUnit>(item);
    piece->level = 1 + static_cast<int>(i % 3);
    if (item->itemType == kTypeWeapon) bag.weaponUnits.push_back(piece);
    if (item->itemType == kTypeArmor) bag.armorUnits.push_back(piece);
    if (item->itemType == kTypeAssist) bag.assistUnits.push_back(piece);
  }
  bag.money = 1000000000;
  return true;
}

// The rows the first opening makes: the pools' rows made in advance, and the shop's consumable
// goods and stacks beyond them (its refresh at the opening shows consumables).
const std::vector<TemplatePart> kOpeningRows = {{"Prefab/UI/ShopItemUI", 17},
                                                {"Prefab/UI/BagItemUI", 17},
                                                {"Prefab/UI/FightBagItemUI", 10},
                                                {"Prefab/UI/BookItemUI", 50}};

// The program started on the menu's game state; false, the benchmark skipped and the program
// stopped, when that state cannot be laid.
bool StartWithTheMenusState(MenuProgram& program, benchmark::State& state) {
  program.Start();
  std::string why;
  if (PrepareMenu(why)) return true;
  state.SkipWithError(why.c_str());
  program.Stop();
  return false;
}

void BM_ColdOpenFightReadyUI(benchmark::State& state) {
  MenuProgram program;
  if (!StartWithTheMenusState(program, state)) return;
  Samples open, alone, withRows;
  for (auto _ : state) {
    for (int i = 0; i < kOpenings; ++i) {
      ColdStart(kFightReadyUIPath);
      auto from = Samples::Clock::now();
      engine::GameObject* copy = InstantiateAlone(kFightReadyUIPath, {});
      alone.Add(from, Samples::Clock::now());
      if (!copy) {
        state.SkipWithError("the menu's template does not build");
        break;
      }
      engine::Destroy(copy);
      ColdStart(kFightReadyUIPath);
      from = Samples::Clock::now();
      copy = InstantiateAlone(kFightReadyUIPath, kOpeningRows);
      withRows.Add(from, Samples::Clock::now());
      if (!copy) {
        state.SkipWithError("the menu's row templates do not build");
        break;
      }
      engine::Destroy(copy);
      ColdStart(kFightReadyUIPath);
      from = Samples::Clock::now();
      auto* menu = dynamic_cast<FightReadyUI*>(Manager().OpenPopUI(kFightReadyUIPath));
      open.Add(from, Samples::Clock::now());
      if (!menu || !menu->readyShopViewUI || !menu->readyShopViewUI->bagItemPool) {
        state.SkipWithError("the menu did not open with its shop");
        break;
      }
    }
  }
  ReportColdOpen(state, open, alone, withRows);
  ColdStart(kFightReadyUIPath);
  program.Stop();
}
BENCHMARK(BM_ColdOpenFightReadyUI)->Name("BM_ColdOpen/FightReadyUI")->Unit(benchmark::kMillisecond)->Iterations(1);

std::vector<UIBaseItem*> ShownRows(const std::optional<UIItemPool>& pool) {
  std::vector<UIBaseItem*> rows;
  if (pool)
    for (UIBaseItem* row : pool->GetItemList())
      if (row->gameObject()->activeSelf()) rows.push_back(row);
  return rows;
}

void BM_RefreshAfterPurchase(benchmark::State& state) {
  MenuProgram program;
  if (!StartWithTheMenusState(program, state)) return;
  auto* menu = dynamic_cast<FightReadyUI*>(Manager().OpenPopUI(kFightReadyUIPath));
  if (!menu || !menu->shop || !menu->readyShopViewUI) {
    state.SkipWithError("the menu did not open with its shop");
    program.Stop();
    return;
  }
  menu->shop->SetIsOn(true);
  ReadyShopViewUI& shop = *menu->readyShopViewUI;
  std::vector<UIBaseItem*> goods = ShownRows(shop.shopItemPool);
  auto* firstGoods = goods.empty() ? nullptr : dynamic_cast<ShopItemUI*>(goods.front());
  if (!firstGoods || !firstGoods->equipmentData) {
    state.SkipWithError("the shop offers no weapon");
    program.Stop();
    return;
  }
  const EquipmentData& weapon = *firstGoods->equipmentData;
  Bag& bag = Bag::GetInstance();

  // The reference: the same rows the refresh fills, through one pool of rows that do nothing,
  // made in advance as the menu's pools are.
  UIArgs sameRows;
  for (UIBaseItem* row : goods) sameRows.emplace_back(static_cast<ShopItemUI*>(row)->equipmentData);
  std::vector<EquipmentUnitPtr> sellable;
  for (const EquipmentUnitPtr& piece : bag.weaponUnits)
    if (piece->equipment->price > 0) sellable.push_back(piece);
  sellable.push_back(std::make_shared<EquipmentUnit>(&weapon));  // the one just bought
  for (const EquipmentUnitPtr& piece : sellable) sameRows.emplace_back(&piece);
  // Beside the shop's lists, shown, with nothing else under it.
  engine::GameObject* referenceParent =
      engine::Engine::Get().scene().CreateGameObject("referenceRows", &menu->gameObject()->transform());
  UIItemPool reference;
  reference.Init(kNullRowPath, referenceParent, static_cast<int>(sameRows.size()));
  reference.SetData(sameRows);

  Samples refresh, plain, plainShown;
  for (auto _ : state) {
    for (int i = 0; i < kRefreshes; ++i) {
      // The purchase itself, untimed, through the confirmation box as a player makes it, then its
      // refresh timed alone (the box's own refresh is the same call).
      menu->ShowBuyAskBox2(weapon);
      bag.BuyWeaponWith(&weapon, 1);
      auto from = Samples::Clock::now();
      Manager().RefreshActiveUI();
      refresh.Add(from, Samples::Clock::now());
      bag.weaponUnits.pop_back();
      menu->CloseBuy2AskBox();

      // The reference fills its rows from hidden, as a pool shows a list; filling rows already
      // shown (a loop over calls that do nothing) is reported beside it.
      reference.SetData({});
      from = Samples::Clock::now();
      reference.SetData(sameRows);
      plain.Add(from, Samples::Clock::now());
      from = Samples::Clock::now();
      reference.SetData(sameRows);
      plainShown.Add(from, Samples::Clock::now());
    }
  }
  if (size_t shown = ShownRows(shop.bagItemPool).size(); shown != sellable.size()) {
    std::string why =
        "the shop shows " + std::to_string(shown) + " sellable rows, not " + std::to_string(sellable.size());
    state.SkipWithError(why.c_str());
  }
  state.counters["ratio"] = MedianRatio(refresh, plain);
  state.counters["ms_refresh"] = refresh.MedianMs();
  state.counters["ms_reference"] = plain.MedianMs();
  state.counters["ms_reference_shown"] = plainShown.MedianMs();
  program.Stop();
}
BENCHMARK(BM_RefreshAfterPurchase)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
