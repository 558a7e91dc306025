// The strategy and item rows and the terrain numbers as the HUD's pools make them on a demo
// battle: what a row shows, what its button starts, and where a number sits.
#include <algorithm>

#include "battle/rules/StrategyEffects.h"
#include "battle/rules/StrategyRules.h"
#include "engine/Camera.h"
#include "foundation/data/Bag.h"
#include "foundation/data/SundryUnit.h"
#include "foundation/ui/UIItemPool.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/ItemItemUI.h"
#include "screens/battle/SkillItemUI.h"
#include "screens/battle/TileInfoItemUI.h"
#include "tests/screens/battle/HudItemFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Puts a demo battle behind pool-made rows. Their taps act on the real map and unit, while the
// calls they make to the HUD are read back from the fixture's journal.
class HudItemRowsTest : public HudItemFixture {
 protected:
  void SetUp() override {
    HudItemFixture::SetUp();
    ASSERT_TRUE(StartBattle(0));
    RunSeconds(1.2f);  // the opening script puts the enemies on the map
    player = FirstOf(Map()->playerUnits);
    ASSERT_NE(player, nullptr);
    rows = engine::CreateGameObject("rows", Manager().rootRect());
    rows->transform().isRect = true;
  }

  template <class T>
  T* OneRow(const char* path, UIArg data) {
    // The pool makes two rows but only one gets data, so the last row stays unfilled for tests
    // that need one. A row of another class comes back as null through the cast, which the
    // callers' asserts catch.
    pool.Init(path, rows, 2);
    auto made = pool.SetData({std::move(data)});
    return made.empty() ? nullptr : dynamic_cast<T*>(made.front());
  }

  // Looks for the entry anywhere in the journal, which also holds notes from the battle's start,
  // so order and number of calls are not checked.
  bool Noted(const std::string& entry) const { return std::count(journal.begin(), journal.end(), entry) > 0; }

  // A strategy the unit may cast here with enough MP, aimed at an enemy.
  const MagicData* CastableStrategy() const {
    StrategyUnit caster = StrategyRules::StrategyUnitFrom(*player->info, player->TerrainBonus());
    // Only this copy gets the MP; the unit keeps its own, so a strategy found here may still be
    // refused when its row is tapped.
    caster.currentMP = 9999;
    int weather = Map()->weather ? Map()->weather->weather : 0;
    for (int num = 0; num < 400; ++num) {
      // Numbers without a record give null and are skipped. A cost above 0 is required because the
      // refusal test sets the unit's MP to one less than the cost.
      const MagicData* magic = Data().MagicWithNum(num);
      if (magic && magic->consume > 0 && magic->target == MTargetEnemy &&
          !StrategyEffects::MagicCommandRefusal(*magic, caster, weather))
        return magic;
    }
    return nullptr;
  }

  Unit* player = nullptr;
  engine::GameObject* rows = nullptr;
  UIItemPool pool;
};

TEST_F(HudItemRowsTest, StrategyRowShowsItsRecord) {
  const MagicData* magic = CastableStrategy();
  ASSERT_NE(magic, nullptr);
  auto* row = OneRow<SkillItemUI>(SkillItemUI::kTemplatePath, magic);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->magicData, magic);
  ASSERT_TRUE(row->icon->sprite);
  EXPECT_EQ(row->icon->sprite->name, "Image/Others/Magic/Magic" + std::to_string(magic->numIcon));
  // The record stores text numbers, so the expected labels go through the same text lookup as the
  // row's.
  EXPECT_EQ(row->nameTxt->text, UITools::GetText(magic->name));
  EXPECT_EQ(row->mpTxt->text, UITools::GetText(159, {std::to_string(magic->consume)}));
  EXPECT_EQ(row->typeTxt->text, UITools::GetText(Data().constantMagicEffectCode.at(magic->numEffect)));
}

TEST_F(HudItemRowsTest, ARefusedStrategyLeavesTheListAndPanelOpen) {
  const MagicData* magic = CastableStrategy();
  ASSERT_NE(magic, nullptr);
  auto* row = OneRow<SkillItemUI>(SkillItemUI::kTemplatePath, magic);
  ASSERT_NE(row, nullptr);
  Map()->unitATK = player;

  // The row was built before the MP changed, so the cost has to be checked at the tap. For a
  // strategy costing 8, a unit with 7 MP is refused and one with 8 goes on to choose a target with
  // the same row.
  player->info->currentMP = magic->consume - 1;
  row->use->onClick.Invoke();
  EXPECT_FALSE(Noted("HideSubMenu"));
  EXPECT_FALSE(Noted("HideInfoMenu"));
  // A refused tap must leave the unit's state alone as well as the panels, or the player would be
  // choosing a target for a strategy that cannot be cast.
  EXPECT_NE(player->logicalState, LogicalStateChoose);

  player->info->currentMP = magic->consume;
  row->use->onClick.Invoke();
  EXPECT_TRUE(Noted("HideSubMenu"));
  EXPECT_TRUE(Noted("HideInfoMenu"));
  EXPECT_EQ(player->logicalState, LogicalStateChoose) << "the targeting started";
  EXPECT_EQ(player->subActionItem.magic, magic);
}

TEST_F(HudItemRowsTest, WithoutACommandedUnitATapDoesNothing) {
  const MagicData* magic = CastableStrategy();
  ASSERT_NE(magic, nullptr);
  auto* row = OneRow<SkillItemUI>(SkillItemUI::kTemplatePath, magic);
  ASSERT_NE(row, nullptr);
  // The row is filled and its button works; only the commanded unit is missing, so the tap has
  // nobody to act for.
  Map()->unitATK = nullptr;
  row->use->onClick.Invoke();
  EXPECT_TRUE(journal.empty() || !Noted("HideSubMenu"));
}

TEST_F(HudItemRowsTest, ItemRowShowsItsStackAndStartsItsTargeting) {
  const EquipmentData* item = nullptr;
  // Takes the first item number below 100 that has a record, so the test does not depend on a
  // certain item being in the demo data.
  for (int num = 0; num < 100 && !item; ++num) item = Data().SundryWithNum(num);
  ASSERT_NE(item, nullptr);
  auto stack = std::make_shared<SundryUnit>(item, 3);
  // The stack must be in the bag, not just in the row: a tap on a stack the bag no longer holds is
  // ignored.
  Bag::GetInstance().sundriesUnits.push_back(stack);
  auto* row = OneRow<ItemItemUI>(ItemItemUI::kTemplatePath, stack.get());
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->icon->sprite);
  EXPECT_EQ(row->icon->sprite->name, "Image/Others/Item/Item" + std::to_string(item->numIcon));
  EXPECT_EQ(row->nameTxt->text, UITools::GetText(item->name));
  // The 3 is the stack's count, put into text 5; the item record itself knows nothing of how many
  // are held.
  EXPECT_EQ(row->numTxt->text, UITools::GetText(5, {"3"}));
  EXPECT_EQ(row->infoTxt->text, UITools::GetText(Data().constantEquipEffectCode.at(item->numEffect)));

  Map()->unitATK = player;
  row->use->onClick.Invoke();
  // The unit takes up this very stack, compared by pointer, and not another one of the same item.
  EXPECT_EQ(player->subActionItem.sundry, stack.get());
  EXPECT_EQ(player->logicalState, LogicalStateChoose);
  EXPECT_TRUE(Noted("HideSubMenu"));
  EXPECT_TRUE(Noted("HideInfoMenu"));
}

TEST_F(HudItemRowsTest, AStackUsedUpSinceTheListWasFilledIsNotTakenUp) {
  const EquipmentData* item = nullptr;
  for (int num = 0; num < 100 && !item; ++num) item = Data().SundryWithNum(num);
  ASSERT_NE(item, nullptr);
  auto stack = std::make_shared<SundryUnit>(item, 1);
  Bag::GetInstance().sundriesUnits.push_back(stack);
  auto* row = OneRow<ItemItemUI>(ItemItemUI::kTemplatePath, stack.get());
  ASSERT_NE(row, nullptr);
  // The test still owns the stack, so the row's pointer stays valid and the count still reads 1.
  // Only a search of the bag can tell the row that the stack is gone.
  std::erase(Bag::GetInstance().sundriesUnits, stack);
  Map()->unitATK = player;
  row->use->onClick.Invoke();
  EXPECT_TRUE(player->subActionItem.IsNone());
  EXPECT_FALSE(Noted("HideSubMenu"));
}

class TileInfoItemUITest : public HudItemRowsTest {
 protected:
  // A tile type giving the player's troop type a bonus of the wanted tone.
  int TypeWhere(bool (*wanted)(int)) const {
    int team = player->info->team->type;
    // Searching for a type by its bonus keeps the tests free of fixed tile numbers. If no type
    // below 64 fits, the result is -1.
    for (int type = 0; type < 64; ++type)
      if (wanted(Data().BuffValueWithTeam(team, type))) return type;
    return -1;
  }
  static engine::Vec2 Over(const TileData& tile) {
    // The expected place is worked out from the camera as it stands at the moment of the call, so
    // a test that moves the camera must call this again.
    return UITools::WorldPointToUILocalPoint(engine::MainCamera(), {tile.worldPos.x, tile.worldPos.y, 0});
  }
};

TEST_F(TileInfoItemUITest, NumberByTheSelectedUnitsTroopType) {
  ASSERT_TRUE(player->info->team);
  // A reference into the map's own tiles: changing the type changes the battle's map, hence the
  // saved type that is put back at the end.
  TileData& tile = *Map()->GetTileData(player->MyTileCoord());
  int ownType = tile.tileType;
  struct Case {
    bool (*tone)(int);
    engine::Color colour;
  };
  // Exactly 100 is white, above it green and below it red. The lambdas capture nothing, so they
  // convert to the plain function pointers that TypeWhere takes.
  for (const Case& c :
       {Case{[](int v) { return v == 100; }, {1, 1, 1, 1}}, Case{[](int v) { return v > 100; }, {0, 1, 0, 1}},
        Case{[](int v) { return v < 100; }, {1, 0, 0, 1}}}) {
    int type = TypeWhere(c.tone);
    ASSERT_GE(type, 0);
    // Type and selected unit must be set before the row is made, because the number is checked
    // straight after filling, with no frame run in between.
    tile.tileType = type;
    Map()->nowSelect = player;
    auto* row = OneRow<TileInfoItemUI>(TileInfoItemUI::kTemplatePath, &tile);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->tileData, &tile);
    EXPECT_EQ(row->num->text, std::to_string(Data().BuffValueWithTeam(player->info->team->type, type)));
    EXPECT_EQ(row->num->color, c.colour);
  }
  // No unit selected: a plain 100.
  tile.tileType = TypeWhere([](int v) { return v > 100; });
  // The tile keeps a type worth more than 100 to the player's troops, so a plain white 100 shows
  // that the type is ignored when no unit is selected.
  Map()->nowSelect = nullptr;
  auto* row = OneRow<TileInfoItemUI>(TileInfoItemUI::kTemplatePath, &tile);
  EXPECT_EQ(row->num->text, "100");
  EXPECT_EQ(row->num->color, (engine::Color{1, 1, 1, 1}));
  tile.tileType = ownType;
}

TEST_F(TileInfoItemUITest, SitsOverItsTileWhileShown) {
  TileData& tile = *Map()->GetTileData(player->MyTileCoord());
  auto* row = OneRow<TileInfoItemUI>(TileInfoItemUI::kTemplatePath, &tile);
  ASSERT_NE(row, nullptr);
  engine::Vec2 at = Over(tile);
  EXPECT_FLOAT_EQ(row->transform().localPosition().x, at.x);
  EXPECT_FLOAT_EQ(row->transform().localPosition().y, at.y);

  engine::Camera* camera = engine::MainCamera();
  engine::Vec3 from = camera->transform().position();
  camera->transform().SetPosition({from.x - 96, from.y + 48, from.z});
  // The row is placed again as frames run, so one frame must pass before its new place is
  // compared.
  RunFrames(1);
  engine::Vec2 moved = Over(tile);
  EXPECT_FLOAT_EQ(row->transform().localPosition().x, moved.x);
  EXPECT_FLOAT_EQ(row->transform().localPosition().y, moved.y);

  // Hidden, it stays where it was.
  row->gameObject()->SetActive(false);
  // The camera returns to its start, so a hidden row that still followed it would go back to the
  // first x.
  camera->transform().SetPosition(from);
  RunFrames(1);
  EXPECT_FLOAT_EQ(row->transform().localPosition().x, moved.x);

  // A row never given a tile does not move.
  auto* spare = dynamic_cast<TileInfoItemUI*>(pool.GetItemList().back());
  ASSERT_NE(spare, nullptr);
  // Shown on purpose: a hidden row stays put anyway, so only an active one proves that the missing
  // tile is what keeps it still.
  spare->gameObject()->SetActive(true);
  engine::Vec3 before = spare->transform().localPosition();
  RunFrames(1);
  EXPECT_EQ(spare->transform().localPosition(), before);
}

}  // namespace

#endif
