// The equipment change and the item details on their real templates: the list a troop may use,
// the columns and their colours, equipping and taking off through the general and the inventory,
// the detail card's lines, and a victory reward row opening that card.
// With EQUIP_SCREENSHOT set to a file name, both panels are drawn offscreen into PNGs beside it.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "drama/DramaPanelInterfaces.h"
#include "drama/DramaPanels.h"
#include "engine/AssetSource.h"
#include "engine/Audio.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/ui/EventSystem.h"
#include "foundation/data/Bag.h"
#include "foundation/data/CodeTables.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/WinRewardItemUI.h"
#include "screens/battle/WinRewardUI.h"
#include "screens/prepare/ChangeEquipItemUI.h"
#include "screens/prepare/ChangeEquipUI.h"
#include "screens/prepare/EquipInfoUI.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/screens/Screenshot.h"
#include "tests/screens/TextLayoutChecks.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Plays the two equipment panels as a player would: a test dresses a general and fills the bag,
// opens the change panel for one slot, picks a row and presses its buttons. The general, the bag
// and the open panel are then compared, since an exchange has to leave all three in agreement.
// Pieces are built on rows the fixture owns, so their numbers are known and the game's tables stay
// untouched. A counting panel underneath records whether the screen below was refreshed, and the
// recorded audio calls tell whether a sound was played.
constexpr engine::Color kWhite{1, 1, 1, 1}, kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1};

// A panel below the change pop-up that counts its refreshes.
class CountingPanel : public UIBase {
 public:
  // Static so that tests can read it without finding the panel. It outlives each panel, hence the
  // reset in SetUp.
  static inline int refreshes = 0;
  void Events() override {}
  void Refresh() override { ++refreshes; }
};
constexpr const char* kCountingPath = "Prefab/UI/CountingPanel";

class EquipScreensTest : public ScreenFixture {
 protected:
  // Starts a game, borrows general 0 and points him at the fixture's own `troop`, so a test
  // changes what he may wear by editing that member. The bag is a shared instance and is emptied
  // so that only the test's pieces are listed.
  void SetUp() override {
    ScreenFixture::SetUp();
    NewGame(0, {0, 1, 2});
    general = Data().UnitInfoWithNum(0);
    ASSERT_NE(general, nullptr);
    general->team = &troop;
    Bag& bag = Bag::GetInstance();
    bag.weaponUnits.clear();
    bag.armorUnits.clear();
    bag.assistUnits.clear();
    CountingPanel::refreshes = 0;
    // The template and the class must both be registered before the panel can be opened below.
    assets->Add(kCountingPath, R"({"name": "CountingPanel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}})");
    UIManager::RegisterUIClass<CountingPanel>("CountingPanel");
    // The pop-ups open over a screen, as over the preparation menu.
    ASSERT_NE(Manager().OpenUI(kCountingPath), nullptr);
  }

  // A piece on a row of its own, built from a real table row so it has a name and an icon.
  EquipmentUnitPtr Piece(int itemType, int kind, int valueAbility, int effect = 0, int valueEffect = 0) {
    // Chooses a table row of the right kind as the base. Anything that is neither armour nor an
    // assist item starts from weapon 0.
    const EquipmentData* base = itemType == kTypeArmor    ? Data().ArmorWithNum(0)
                                : itemType == kTypeAssist ? Data().AssistWithNum(0)
                                                          : Data().WeaponWithNum(0);
    EquipmentData row = *base;
    row.itemType = itemType;
    row.type = kind;
    row.valueAbility = valueAbility;
    row.numEffect = effect;
    row.valueEffect = valueEffect;
    // Without growth the ability stays at the given value on any level, so a test can set a level
    // without working out new numbers.
    row.grow = 0;
    rows.push_back(row);
    // The unit keeps pointing at the row just stored, so each piece can be edited without
    // affecting another.
    return std::make_shared<EquipmentUnit>(&rows.back());
  }

  // The general comes first and the slot second, as the panel reads its arguments by position.
  ChangeEquipUI& OpenChange(int slot) {
    ChangeEquipUI* panel = OpenPop<ChangeEquipUI>(kChangeEquipUIPath, {UIArg(general.get()), UIArg(slot)});
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
  // The pool keeps hidden rows for reuse, so only active ones count as listed. The order is the
  // pool's, which the tests rely on when they pick a row by index.
  static std::vector<ChangeEquipItemUI*> Rows(ChangeEquipUI& panel) {
    std::vector<ChangeEquipItemUI*> shown;
    for (UIBaseItem* item : panel.itemPool->GetItemList())
      if (item->gameObject()->activeSelf()) shown.push_back(dynamic_cast<ChangeEquipItemUI*>(item));
    return shown;
  }
  // Compares units by address, which tells apart two pieces with identical values.
  static std::vector<EquipmentUnit*> Listed(ChangeEquipUI& panel) {
    std::vector<EquipmentUnit*> units;
    for (ChangeEquipItemUI* row : Rows(panel)) units.push_back(row->equipmentUnit);
    return units;
  }
  // A label that the template failed to bind becomes a readable word in the comparison instead of
  // a null access.
  static std::vector<std::string> Texts(const std::vector<engine::Ref<engine::Text>>& values) {
    std::vector<std::string> texts;
    for (const auto& value : values) texts.push_back(value.Get() ? value->text : "<missing>");
    return texts;
  }
  // An unbound label yields a fully transparent colour, which equals none of the expected tints.
  static std::vector<engine::Color> Colours(const std::vector<engine::Ref<engine::Text>>& values) {
    std::vector<engine::Color> colours;
    for (const auto& value : values) colours.push_back(value.Get() ? value->color : engine::Color{0, 0, 0, 0});
    return colours;
  }
  // Counts all matching plays recorded so far, not those since the last call, so tests take a
  // number beforehand and compare the difference. The cast to a reference throws if the engine is
  // not using the recording backend.
  static int Se9Plays() {
    int plays = 0;
    for (const auto& call : dynamic_cast<engine::RecordingAudioBackend&>(engine::Engine::Get().audio()).calls)
      if (call.op == "play" && call.clip == engine::AssetKey("Sound/Se9")) ++plays;
    return plays;
  }
  // Each opening closes the card first: a card shown already would only refresh.
  EquipInfoUI& Details(const EquipmentData& item, int exp, int level) {
    // Closes the card only if it is there and active; on the first use in a test there may be none
    // yet.
    if (auto* shown = dynamic_cast<EquipInfoUI*>(Manager().GetUI(kEquipInfoUIPath));
        shown && shown->gameObject()->activeSelf())
      shown->Close();
    EquipInfoUI* card = OpenPop<EquipInfoUI>(kEquipInfoUIPath, {UIArg(&item), UIArg(exp), UIArg(level)});
    EXPECT_NE(card, nullptr);
    return *card;
  }
  static void Screenshot(const std::string& file) { RenderScreenshot(file); }

  // The general points at this member, so changes to it take effect at the next opening without
  // being assigned again.
  TeamData troop;
  std::list<EquipmentData> rows;  // stable addresses for the pieces
  std::shared_ptr<InfoComponent> general;
};

TEST_F(EquipScreensTest, TheListHoldsOnlyWhatTheTroopMayUseInInventoryOrder) {
  troop.weaponType = {WTSPSword, WTDSword};
  troop.type = 0;
  Bag& bag = Bag::GetInstance();
  // The middle piece is one the troop may not use. The list has to skip it and still keep the
  // other two in order.
  bag.weaponUnits = {Piece(kTypeWeapon, WTSPSword, 10), Piece(kTypeWeapon, WTSPLance, 10),
                     Piece(kTypeWeapon, WTDSword, 10)};
  ChangeEquipUI& panel = OpenChange(kTypeWeapon);
  EXPECT_EQ(panel.type->text, UITools::GetText(80));
  EXPECT_EQ(Listed(panel), (std::vector<EquipmentUnit*>{bag.weaponUnits[0].get(), bag.weaponUnits[2].get()}));
  // A double sword's ability is willpower, an ordinary sword's attack.
  EXPECT_EQ(Rows(panel)[0]->des->text, UITools::GetText(7) + "10");
  EXPECT_EQ(Rows(panel)[1]->des->text, UITools::GetText(6) + "10");
  EXPECT_FLOAT_EQ(panel.all->verticalNormalizedPosition(), 1);

  // Assist items: for all troops, or for this troop's type only.
  troop.type = 5;
  EquipmentUnitPtr forAll = Piece(kTypeAssist, 0, 0, EEAssistMove, 1);
  // A unit exposes its row as const, but this row is an ordinary element of `rows`, so writing
  // through the cast is well defined. The same cast on a row from the game's tables would change
  // it for all users.
  const_cast<EquipmentData*>(forAll->equipment)->teamEnable = TCAll;
  EquipmentUnitPtr forThese = Piece(kTypeAssist, 0, 0, EEAssistMove, 1);
  const_cast<EquipmentData*>(forThese->equipment)->teamEnable = 5;
  EquipmentUnitPtr forOthers = Piece(kTypeAssist, 0, 0, EEAssistMove, 1);
  const_cast<EquipmentData*>(forOthers->equipment)->teamEnable = 6;
  // The piece for another troop type comes first, so a list that merely kept the leading entries
  // would fail.
  bag.assistUnits = {forOthers, forAll, forThese};
  // With nothing worn and nothing picked, both sides of the comparison must be hidden.
  general->assist = nullptr;
  panel.Close();
  ChangeEquipUI& assists = OpenChange(kTypeAssist);
  EXPECT_EQ(assists.type->text, UITools::GetText(82));
  EXPECT_EQ(Listed(assists), (std::vector<EquipmentUnit*>{forAll.get(), forThese.get()}));
  EXPECT_EQ(Rows(assists)[0]->eqLv->text, "");
  EXPECT_FALSE(assists.nowEquip->activeSelf()) << "no assist worn";
  EXPECT_FALSE(assists.selectEquip->activeSelf());
}

TEST_F(EquipScreensTest, ThePickedPieceIsComparedColumnByColumn) {
  troop.weaponType = {WTSword, WTFan};
  // The worn sword fills only attack and the fan only willpower, so each comparison has a value on
  // one side and nothing on the other.
  general->weapon = Piece(kTypeWeapon, WTSword, 20);
  EquipmentUnitPtr fan = Piece(kTypeWeapon, WTFan, 15);
  Bag::GetInstance().weaponUnits = {fan};
  ChangeEquipUI& panel = OpenChange(kTypeWeapon);

  // Nothing picked: the worn side alone, all white.
  EXPECT_TRUE(panel.nowEquip->activeSelf());
  EXPECT_FALSE(panel.selectEquip->activeSelf());
  EXPECT_EQ(Texts(panel.nowText), (std::vector<std::string>{"-", "-", "20", "-", "-", "-", "-", "-"}));
  // Colours appear only once there is something to compare with. Until then the worn side stays
  // white in all eight columns.
  EXPECT_EQ(Colours(panel.nowText), std::vector<engine::Color>(8, kWhite));
  EXPECT_EQ(panel.equipLev->text, UITools::GetText(4, {"1"}));
  EXPECT_EQ(panel.nowexpNum->text, "0/100");
  EXPECT_TRUE(panel.nowexp->gameObject()->activeSelf());

  ASSERT_EQ(Rows(panel).size(), 1u);
  Rows(panel)[0]->show->onClick.Invoke();
  EXPECT_EQ(panel.nowSelectEu, fan);
  EXPECT_TRUE(panel.selectEquip->activeSelf());
  EXPECT_EQ(Texts(panel.selectText), (std::vector<std::string>{"-", "-", "-", "-", "-", "-", "15", "-"}));
  // Attack is 20 against nothing, green for the worn piece and red for the picked one. Willpower
  // is nothing against 15, so the colours are the other way round. Columns empty on both sides tie
  // and stay white.
  EXPECT_EQ(Colours(panel.nowText),
            (std::vector<engine::Color>{kWhite, kWhite, kGreen, kWhite, kWhite, kWhite, kRed, kWhite}));
  EXPECT_EQ(Colours(panel.selectText),
            (std::vector<engine::Color>{kWhite, kWhite, kRed, kWhite, kWhite, kWhite, kGreen, kWhite}));

  // A new opening forgets the pick and its colours.
  panel.Close();
  ChangeEquipUI& again = OpenChange(kTypeWeapon);
  // The pick has to be dropped on opening: left in place, it could equip a piece the player did
  // not choose this time.
  EXPECT_EQ(again.nowSelectEu, nullptr);
  EXPECT_FALSE(again.selectEquip->activeSelf());
  EXPECT_EQ(Colours(again.nowText), std::vector<engine::Color>(8, kWhite));
}

TEST_F(EquipScreensTest, ArmourShowsItsEffectInTheColumns) {
  troop.armorType = {0};
  // Both pieces have defence 5. The worn one adds 3 for 8, and the vest puts its 50 into HP, so
  // each side wins one column.
  general->armor = Piece(kTypeArmor, 0, 5, EEAssistDefend, 3);
  EquipmentUnitPtr vest = Piece(kTypeArmor, 0, 5, EEAssistHP, 50);
  // The highest level replaces the level and experience texts but leaves the defence at 5, because
  // the piece has no growth.
  vest->level = EquipmentUnit::kShopMaxLevel;
  Bag::GetInstance().armorUnits = {vest};
  ChangeEquipUI& panel = OpenChange(kTypeArmor);
  EXPECT_EQ(panel.type->text, UITools::GetText(81));
  EXPECT_EQ(panel.nowText[kColumnDefence]->text, "8");
  Rows(panel)[0]->Show();
  EXPECT_EQ(panel.selectText[kColumnHP]->text, "50");
  EXPECT_EQ(panel.selectText[kColumnDefence]->text, "5");
  EXPECT_EQ(panel.nowText[kColumnDefence]->color, kGreen);
  EXPECT_EQ(panel.selectText[kColumnHP]->color, kGreen);
  EXPECT_EQ(panel.nowText[kColumnHP]->color, kRed);
  // The picked piece is at its highest level.
  EXPECT_EQ(panel.selectequipLev->text, UITools::GetText(83));
  EXPECT_EQ(panel.selectexpNum->text, UITools::GetText(83));
  // The bar is full at the highest level although the vest has gained no experience in this test.
  EXPECT_FLOAT_EQ(panel.selectexp->value(), 1);
  EXPECT_EQ(Rows(panel)[0]->eqLv->text, UITools::GetText(83));
  EXPECT_EQ(Rows(panel)[0]->des->text, UITools::GetText(8) + std::to_string(vest->ValueAbility()));
}

TEST_F(EquipScreensTest, TakingOffAndEquippingGoThroughTheGeneralAndTheInventory) {
  troop.weaponType = {WTSword};
  EquipmentUnitPtr worn = Piece(kTypeWeapon, WTSword, 20);
  EquipmentUnitPtr first = Piece(kTypeWeapon, WTSword, 11);
  EquipmentUnitPtr second = Piece(kTypeWeapon, WTSword, 12);
  general->weapon = worn;
  Bag& bag = Bag::GetInstance();
  bag.weaponUnits = {first, second};
  ChangeEquipUI& panel = OpenChange(kTypeWeapon);
  // Opening may itself have refreshed the panel below, so counting starts again here and covers
  // only the button presses.
  CountingPanel::refreshes = 0;
  int soundsBefore = Se9Plays();

  panel.unEq->onClick.Invoke();
  EXPECT_EQ(general->weapon, nullptr);
  // A piece taken off goes to the end of the inventory, and the open list follows at once without
  // being reopened.
  EXPECT_EQ(bag.weaponUnits, (std::vector<EquipmentUnitPtr>{first, second, worn}));
  EXPECT_EQ(Listed(panel), (std::vector<EquipmentUnit*>{first.get(), second.get(), worn.get()}));
  EXPECT_FALSE(panel.nowEquip->activeSelf());
  EXPECT_EQ(Se9Plays(), soundsBefore + 1);
  EXPECT_EQ(CountingPanel::refreshes, 1);

  // Equip the second; then swap for the first: the worn one goes to the end of the list.
  Rows(panel)[1]->Show();
  panel.change->onClick.Invoke();
  EXPECT_EQ(general->weapon, second);
  // After an exchange the picked piece is the worn one, so the pick is cleared and its side
  // hidden.
  EXPECT_EQ(panel.nowSelectEu, nullptr);
  EXPECT_FALSE(panel.selectEquip->activeSelf());
  EXPECT_EQ(bag.weaponUnits, (std::vector<EquipmentUnitPtr>{first, worn}));
  Rows(panel)[0]->Show();
  panel.change->onClick.Invoke();
  EXPECT_EQ(general->weapon, first);
  // Before the swap the bag is first, worn. The first leaves it and the second is put at the end,
  // giving worn, second: no piece is lost or doubled.
  EXPECT_EQ(bag.weaponUnits, (std::vector<EquipmentUnitPtr>{worn, second}));
  EXPECT_EQ(panel.nowText[kColumnAttack]->text, "11");
  // Three actions, taking off, equipping and swapping, give exactly three sounds and three
  // refreshes. Picking a row adds neither.
  EXPECT_EQ(Se9Plays(), soundsBefore + 3);
  EXPECT_EQ(CountingPanel::refreshes, 3);
}

TEST_F(EquipScreensTest, TheCheckButtonsOpenTheDetailsOfTheirSide) {
  troop.weaponType = {WTSword};
  general->weapon = Piece(kTypeWeapon, WTSword, 20);
  // The two sides get different levels and experience, so a button that opened the other side's
  // piece would show the wrong texts.
  general->weapon->level = EquipmentUnit::kShopMaxLevel;
  EquipmentUnitPtr picked = Piece(kTypeWeapon, WTSword, 10);
  picked->exp = 37;
  Bag::GetInstance().weaponUnits = {picked};
  ChangeEquipUI& panel = OpenChange(kTypeWeapon);
  panel.check->onClick.Invoke();
  auto* card = dynamic_cast<EquipInfoUI*>(Manager().GetUI(kEquipInfoUIPath));
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->eqLv->text, UITools::GetText(83));
  EXPECT_EQ(card->expTxt->text, UITools::GetText(83));
  // Closed before the second button so that the card is displayed anew with the other piece. The
  // old pointer is still good because the panel is kept.
  card->Close();
  Rows(panel)[0]->Show();
  panel.selectcheck->onClick.Invoke();
  EXPECT_EQ(card->expTxt->text, "37/100");
  // 37 of 100 points fill the bar to 0.37.
  EXPECT_FLOAT_EQ(card->exp->value(), 0.37f);
  EXPECT_EQ(card->eqLv->text, UITools::GetText(4, {"1"}));
}

TEST_F(EquipScreensTest, TheDetailCardShowsEachKindOfItem) {
  const DataCache& data = Data();
  // Both helpers use `at`, so a code that the demo tables lack stops the test with an exception
  // instead of comparing two empty texts.
  auto effectText = [&](int code) { return UITools::GetText(data.constantEquipEffectCode.at(code)); };
  auto troopText = [&](int code) { return UITools::GetText(data.constantTeamTypeCode.at(code)); };

  // A copy of the table row: the price and values set below must not reach the shared data.
  EquipmentData treasure = *data.WeaponWithNum(0);
  treasure.price = -1;
  treasure.valueAbility = 10;
  treasure.grow = 4;
  EquipInfoUI& card = Details(treasure, 20, 3);
  // A negative price is not printed as a number; text 97 takes its place.
  EXPECT_EQ(card.jiage->text, UITools::GetText(96, {UITools::GetText(97)}));
  // At level 3 the card shows 10 + 4 * (3 - 1) = 18, and the label before it depends on whether
  // the weapon's ability is willpower.
  EXPECT_EQ(card.nengli->text, UITools::GetText(101) + UITools::GetText(AbilityIsWillpower(treasure) ? 6 : 7) + "18");
  EXPECT_EQ(card.eqLv->text, UITools::GetText(4, {"3"}));
  EXPECT_EQ(card.expTxt->text, "20/100");
  EXPECT_TRUE(card.exp->gameObject()->activeSelf());
  EXPECT_EQ(card.zhonglei->text, UITools::GetText(93, {UITools::GetText(data.constantWeaponType.at(treasure.type))}));
  EXPECT_EQ(card.des->text, UITools::GetText(treasure.dspt));
  // Each troop type whose troops may use the kind, once, in table order.
  std::vector<std::string> names;
  for (int type : TroopTypesFor(data.teamList, kTypeWeapon, treasure.type)) names.push_back(troopText(type));
  // An empty list would make the expected line empty too, and the comparison would prove little.
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(card.bingzhong->text, UITools::GetText(100, {JoinNames(names)}));

  // At the highest level.
  Details(treasure, EquipInfoUI::kMaxLevelExp, 9);
  EXPECT_EQ(card.eqLv->text, UITools::GetText(83));
  EXPECT_EQ(card.expTxt->text, UITools::GetText(83));
  EXPECT_FLOAT_EQ(card.exp->value(), 1);

  EquipmentData potion = *data.SundryWithNum(0);
  potion.price = 30;
  potion.valueEffect = 30;
  Details(potion, 0, 1);
  // An effect with a value shows it with a plus sign after the name, so 30 gives "+30".
  EXPECT_EQ(card.teshu->text, UITools::GetText(98, {effectText(potion.numEffect) + "+30"}));
  EXPECT_EQ(card.jiage->text, UITools::GetText(96, {"30"}));
  EXPECT_EQ(card.zhonglei->text, UITools::GetText(95));
  EXPECT_EQ(card.nengli->text, UITools::GetText(101) + UITools::GetText(38));
  // A consumable has no level, no experience and no troop restriction. The texts must be cleared
  // and the bar hidden, since the card was last filled with a weapon that had all of them.
  EXPECT_EQ(card.eqLv->text, "");
  EXPECT_EQ(card.bingzhong->text, "");
  EXPECT_FALSE(card.exp->gameObject()->activeSelf());

  EquipmentData charm = *data.AssistWithNum(0);
  charm.teamEnable = TCAll;
  Details(charm, 0, 1);
  // For the assist item the effect's name stands alone.
  EXPECT_EQ(card.teshu->text, UITools::GetText(98, {effectText(charm.numEffect)}));
  EXPECT_EQ(card.zhonglei->text, UITools::GetText(94));
  // The code for all troops has its own entry in the team type table, so no list of types is
  // joined here.
  EXPECT_EQ(card.bingzhong->text, UITools::GetText(100, {troopText(TCAll)}));
  EXPECT_FALSE(card.exp->gameObject()->activeSelf());

  // A code no table has: empty texts, no crash.
  charm.teamEnable = 999;
  charm.numEffect = 999;
  Details(charm, 0, 1);
  EXPECT_EQ(card.bingzhong->text, UITools::GetText(100, {""}));
  EXPECT_EQ(card.teshu->text, UITools::GetText(98, {""}));
}

TEST_F(EquipScreensTest, AVictoryRewardRowOpensTheRealDetailCard) {
  BattleRewardsPanel* rewards = OpenDramaPanelAs<BattleRewardsPanel>(kWinRewardUIPath, {}, true);
  ASSERT_NE(rewards, nullptr);
  const EquipmentData* sword = Data().WeaponWithNum(0);
  // The last number of the reward comes back below as the level on the card, with the experience
  // starting at 0.
  std::vector<WinRewardData> list = {{0, kTypeWeapon, 2}};
  rewards->SetItemWithPlace(list);
  auto* panel = dynamic_cast<WinRewardUI*>(rewards);
  ASSERT_NE(panel, nullptr);
  // The row is fetched only after the rewards are set; `at` throws if the pool is still empty.
  auto* row = dynamic_cast<WinRewardItemUI*>(panel->itemPool->itemList.at(0).Get());
  ASSERT_NE(row, nullptr);
  row->show->onClick.Invoke();
  auto* card = dynamic_cast<EquipInfoUI*>(Manager().GetUI(kEquipInfoUIPath));
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->gameObject()->activeInHierarchy());
  EXPECT_EQ(card->eqName->text, UITools::GetText(sword->name));
  EXPECT_EQ(card->eqLv->text, UITools::GetText(4, {"2"}));
  EXPECT_EQ(card->expTxt->text, "0/100");
  for (const std::string& problem : TextLayoutProblems(*card->gameObject())) ADD_FAILURE() << problem;
  // Closing the card must hide the card alone and leave the rewards panel beneath it open.
  card->close->onClick.Invoke();
  EXPECT_FALSE(card->gameObject()->activeSelf());
  EXPECT_TRUE(panel->gameObject()->activeSelf()) << "the rewards stay";
}

TEST_F(EquipScreensTest, BothPanelsFitTheirTextsAndBlockWhatLiesBehind) {
  troop.weaponType = {WTSword, WTFan};
  general->weapon = Piece(kTypeWeapon, WTSword, 20, EEAssistAttack, 5);
  // The fan is listed first and gets picked below, so both sides of the comparison are filled when
  // the texts are measured.
  Bag::GetInstance().weaponUnits = {Piece(kTypeWeapon, WTFan, 15), Piece(kTypeWeapon, WTSword, 30)};
  ChangeEquipUI& panel = OpenChange(kTypeWeapon);
  Rows(panel)[0]->Show();
  RunFrames(1);
  for (const std::string& problem : TextLayoutProblems(*panel.gameObject())) ADD_FAILURE() << problem;
  const char* file = std::getenv("EQUIP_SCREENSHOT");
  if (file) Screenshot(std::string(file) + ".change.png");

  const engine::Screen& screen = engine::Engine::Get().screen();
  const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
  // A failed ASSERT leaves only this lambda, so the test goes on after it. The lambda must return
  // void for the macro to compile.
  auto blocks = [&](UIBase& shown) {
    // Four points two pixels inside the corners, and the centre: a background that does not cover
    // the whole screen is caught at its edges.
    for (engine::Vec2 at : {engine::Vec2{2, 2}, {w - 2, 2}, {2, h - 2}, {w - 2, h - 2}, {w / 2, h / 2}}) {
      engine::GameObject* hit = engine::Engine::Get().events().RaycastScreen(at);
      ASSERT_NE(hit, nullptr) << shown.path;
      // The topmost object hit must be the panel or something inside it. Anything else means a tap
      // would reach the screen below.
      EXPECT_TRUE(hit == shown.gameObject() || hit->transform().IsChildOf(&shown.transform()))
          << shown.path << " lets a tap at " << at.x << ", " << at.y << " through to " << hit->name();
    }
  };
  blocks(panel);

  panel.check->onClick.Invoke();
  auto* card = dynamic_cast<EquipInfoUI*>(Manager().GetUI(kEquipInfoUIPath));
  ASSERT_NE(card, nullptr);
  RunFrames(1);
  for (const std::string& problem : TextLayoutProblems(*card->gameObject())) ADD_FAILURE() << problem;
  // The change panel is still open underneath, so a hit on it counts as a failure for the card.
  blocks(*card);
  if (file) Screenshot(std::string(file) + ".info.png");
}

TEST_F(EquipScreensTest, TraditionalChineseAndTheLongestTroopLineFit) {
  // The other tests draw the simplified table; the panels here are built in the traditional one.
  Data().SetLanguage(DataCache::zhtw);
  // The armour kind the most troop types wear gives the card's longest line.
  const DataCache& data = Data();
  const EquipmentData* widest = nullptr;
  size_t most = 0;
  // The strict comparison keeps the first armour among those with equally many troop types, and a
  // kind nobody wears is never chosen because its count of 0 does not exceed the start value.
  for (const EquipmentData& armour : data.armorDic)
    if (size_t count = TroopTypesFor(data.teamList, kTypeArmor, armour.type).size(); count > most)
      most = count, widest = &armour;
  ASSERT_NE(widest, nullptr);
  // The troop must be allowed to wear this kind, or the list would be empty and there would be no
  // row to pick.
  troop.armorType = {widest->type};
  general->armor = Piece(kTypeArmor, widest->type, 5, EEAssistHP, 50);
  Bag::GetInstance().armorUnits = {Piece(kTypeArmor, widest->type, 8, EEAssistDefend, 3)};
  ChangeEquipUI& panel = OpenChange(kTypeArmor);
  Rows(panel)[0]->Show();
  // Confirms that the caption comes from the traditional table before any layout is measured.
  EXPECT_EQ(panel.hp->text, UITools::GetText(84));
  RunFrames(1);
  for (const std::string& problem : TextLayoutProblems(*panel.gameObject())) ADD_FAILURE() << problem;
  EquipInfoUI& card = Details(*widest, 0, 1);
  RunFrames(1);
  // The separator appears only between two names, so finding it shows that the line really lists
  // several troop types and is worth measuring.
  EXPECT_NE(card.bingzhong->text.find("、"), std::string::npos);
  for (const std::string& problem : TextLayoutProblems(*card.gameObject())) ADD_FAILURE() << problem;
  if (const char* file = std::getenv("EQUIP_SCREENSHOT")) Screenshot(std::string(file) + ".zhtw.png");
  // Puts the language back to the simplified table that the other tests draw.
  Data().SetLanguage(DataCache::zh);
}

}  // namespace

#endif
