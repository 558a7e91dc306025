// The equipment tab under a small host including its real template: each slot's lines for own and
// other units, an empty slot, and the show buttons opening the detail card.
#include <list>
#include <memory>
#include <string>

#include "battle/GameLayer.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"
#include "foundation/kit/ILRBehaviour.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/EquipViewUI.h"
#include "screens/battle/InfoRules.h"
#include "screens/prepare/EquipInfoUI.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/screens/TextLayoutChecks.h"
#include "tests/screens/battle/InfoScreenshot.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Tests the equipment view against units of a started battle. The fixture opens a host whose
// template includes the view's own one, then keeps the view, one player unit and one enemy unit. A
// test puts pieces from Piece into a unit's info, calls SetData and reads the widgets back. Show
// buttons are fired through onClick, and the detail card they open is fetched from the manager by
// OpenCard.
constexpr const char* kEquipHostUIPath = "Prefab/UI/EquipHostUI";

// Hosts the equipment tab as the unit view does.
class EquipHostUI : public UIBase {
 public:
  engine::Ref<EquipViewUI> equipViewUI;

  void AutoGetComponents() override {
    // The view is a component on a child object, so the host passes its own lifecycle calls on to
    // it. The later steps test the reference, so a child that could not be attached is skipped and
    // SetUp reports it.
    equipViewUI = ILRBehaviourManager::Instance().AddComponent<EquipViewUI>(AcquireGameObject("EquipViewUI"));
    if (equipViewUI) equipViewUI->AutoGetComponents();
  }
  void OnInit() override {
    if (equipViewUI) equipViewUI->Init();
  }
  void Events() override {
    if (equipViewUI) equipViewUI->Events();
  }
  void OnDisplay(const UIArgs&) override {
    if (equipViewUI) equipViewUI->Display({});
  }
  void Refresh() override {}
};

class InfoEquipViewTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    ASSERT_TRUE(StartBattle(0));
    // Gives the enemy side a unit at a fixed place, since the fixture takes index 0 of both unit
    // lists below.
    Map()->LoadAIUnitsWithUnitsDic({UnitData{.coordY = 7, .coordX = 12, .unitNum = 20}}, OwnerEnemy);
    // Anchors from 0 to 1 with a zero sizeDelta stretch the host over its parent, so the included
    // view is laid out in the full area.
    assets->Add(kEquipHostUIPath, R"({
      "name": "EquipHostUI",
      "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "children": [{"include": "Prefab/UI/Views/EquipViewUI"}]
    })");
    // The class name matches the template's root and the end of its path. Template and class are
    // both in place before Open is called.
    UIManager::RegisterUIClass<EquipHostUI>("EquipHostUI");
    auto* host = Open<EquipHostUI>(kEquipHostUIPath);
    ASSERT_NE(host, nullptr);
    view = host->equipViewUI.Get();
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(Map()->playerUnits.empty());
    ASSERT_FALSE(Map()->enemyUnits.empty());
    own = Map()->playerUnits[0];
    enemy = Map()->enemyUnits[0];
  }

  // Builds a piece from a copy of row 0 of the table for its item type, so changing the kind and
  // effect leaves the shared table alone. An itemType other than armour or assist takes a weapon
  // row.
  EquipmentUnitPtr Piece(int itemType, int kind, int level, int exp, int effect = 0) {
    const EquipmentData* base = itemType == kTypeArmor    ? Data().ArmorWithNum(0)
                                : itemType == kTypeAssist ? Data().AssistWithNum(0)
                                                          : Data().WeaponWithNum(0);
    EquipmentData row = *base;
    row.type = kind;
    row.numEffect = effect;
    if (row.price <= 0) row.price = 100;
    // The piece is given the address of the stored copy. A std::list never moves its elements as
    // it grows, so pieces made earlier keep a valid row when a test builds several; a vector could
    // move them.
    rows.push_back(row);
    auto piece = std::make_shared<EquipmentUnit>(&rows.back());
    piece->level = level;
    piece->exp = exp;
    return piece;
  }
  // A missing image or sprite gives a marker text, so a comparison fails with a readable message
  // instead of dereferencing null.
  static std::string SpriteOf(const engine::Ref<engine::Image>& image) {
    return image.Get() && image->sprite ? image->sprite->name : "<none>";
  }
  static std::string Effect(int code) { return DataCache::GetInstance().StringByEquipmentEffectType(code); }
  // A card that exists but is inactive counts as not open, so null covers both a card never made
  // and one that is hidden.
  EquipInfoUI* OpenCard() {
    auto* card = dynamic_cast<EquipInfoUI*>(Manager().GetUI(kEquipInfoUIPath));
    return card && card->gameObject()->activeSelf() ? card : nullptr;
  }

  EquipViewUI* view = nullptr;
  Unit* own = nullptr;
  Unit* enemy = nullptr;
  std::list<EquipmentData> rows;
};

TEST_F(InfoEquipViewTest, OwnUnitShowsEachSlotWithItsExperience) {
  // Takes the first effect code in the loaded table, or 0 if the table is empty, so the test does
  // not depend on a particular code.
  const int effect = Data().constantEquipEffectCode.empty() ? 0 : Data().constantEquipEffectCode.begin()->first;
  own->info->weapon = Piece(kTypeWeapon, WTSword, 2, 30, effect);
  own->info->armor = Piece(kTypeArmor, 0, 1, 5);
  own->info->assist = Piece(kTypeAssist, 0, 1, 7, effect);
  view->SetData(own);

  EXPECT_EQ(view->weaponName->text, UITools::GetText(own->info->weapon->equipment->name));
  EXPECT_EQ(view->weaponLv->text, UITools::GetText(4, {"2"}));
  // The line is made of label, ability value, a space and the effect name. Armour has the same
  // form with label 8, while an assist shows the effect name alone.
  EXPECT_EQ(view->weaponDes->text,
            UITools::GetText(7) + std::to_string(own->info->weapon->ValueAbility()) + " " + Effect(effect));
  EXPECT_TRUE(view->weaponexp->gameObject()->activeSelf());
  // Experience is measured against 100: 30 fills 0.3 of the bar and reads "30/100".
  EXPECT_FLOAT_EQ(view->weaponexp->value(), 0.3f);
  EXPECT_EQ(view->weaponexpNum->text, "30/100");
  EXPECT_EQ(SpriteOf(view->weaponIcon),
            "Image/Others/Item/Item" + std::to_string(own->info->weapon->equipment->numIcon));

  // The armour was built with the default effect 0, so its line ends with whatever name code 0
  // has.
  EXPECT_EQ(view->armorDes->text,
            UITools::GetText(8) + std::to_string(own->info->armor->ValueAbility()) + " " + Effect(0));
  EXPECT_EQ(view->armorexpNum->text, "5/100");
  EXPECT_EQ(view->assistDes->text, Effect(effect));
  EXPECT_EQ(view->assistLv->text, UITools::GetText(4, {"1"}));
  RunFrames(1);
  for (const std::string& problem : TextLayoutProblems(*view->gameObject())) ADD_FAILURE() << problem;
  InfoScreenshot("equip");
}

// These two kinds use label 6 where the sword above uses 7. The same view is filled twice, so the
// second kind must replace the first one's line.
TEST_F(InfoEquipViewTest, FansAndDoubleSwordsAreDescribedByWillpower) {
  for (int kind : {WTFan, WTDSword}) {
    own->info->weapon = Piece(kTypeWeapon, kind, 1, 0);
    view->SetData(own);
    EXPECT_EQ(view->weaponDes->text,
              UITools::GetText(6) + std::to_string(own->info->weapon->ValueAbility()) + " " + Effect(0))
        << kind;
  }
}

TEST_F(InfoEquipViewTest, AnEmptySlotShowsNothingWornAndItsButtonDoesNothing) {
  own->info->weapon = nullptr;
  own->info->armor = nullptr;
  own->info->assist = nullptr;
  view->SetData(own);
  // The loop takes addresses of the view's members, so it reads the live widgets without copying
  // the references.
  for (auto* texts : {&view->weaponName, &view->weaponDes, &view->armorName, &view->assistDes})
    EXPECT_EQ((*texts)->text, UITools::GetText(38));
  EXPECT_EQ(view->weaponLv->text, "");
  EXPECT_FALSE(view->weaponexp->gameObject()->activeSelf());
  EXPECT_FALSE(view->armorexp->gameObject()->activeSelf());
  EXPECT_EQ(SpriteOf(view->assistIcon), "Image/Others/Item/Itemwu");
  view->weaponShow->onClick.Invoke();
  view->assistShow->onClick.Invoke();
  EXPECT_EQ(OpenCard(), nullptr);
}

// Both pieces have 40 experience, so the bars are hidden because of the unit's side and not
// because there is nothing to show.
TEST_F(InfoEquipViewTest, OtherSidesShowNoExperienceBars) {
  enemy->info->weapon = Piece(kTypeWeapon, WTSword, 1, 40);
  enemy->info->armor = Piece(kTypeArmor, 0, 1, 40);
  view->SetData(enemy);
  EXPECT_FALSE(view->weaponexp->gameObject()->activeSelf());
  EXPECT_FALSE(view->armorexp->gameObject()->activeSelf());
  EXPECT_EQ(view->weaponName->text, UITools::GetText(enemy->info->weapon->equipment->name));
}

// At kShopMaxLevel the level label becomes text 83 instead of text 4 with a number. The card shows
// the same text for experience, although the piece itself holds 12.
TEST_F(InfoEquipViewTest, AWeaponAtItsCapShowsTheCapAndOpensTheCardFull) {
  own->info->weapon = Piece(kTypeWeapon, WTSword, EquipmentUnit::kShopMaxLevel, 12);
  own->info->assist = Piece(kTypeAssist, 0, 2, 15);
  view->SetData(own);
  EXPECT_EQ(view->weaponLv->text, UITools::GetText(83));
  view->weaponShow->onClick.Invoke();
  EquipInfoUI* card = OpenCard();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->eqName->text, UITools::GetText(own->info->weapon->equipment->name));
  EXPECT_EQ(card->expTxt->text, UITools::GetText(83)) << "opened with 999";
  // The first card is closed before the assist button is fired, so the next lookup depends on the
  // second opening.
  card->Close();

  view->assistShow->onClick.Invoke();
  card = OpenCard();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->eqName->text, UITools::GetText(own->info->assist->equipment->name));
}

}  // namespace

#endif
