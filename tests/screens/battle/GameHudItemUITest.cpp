// The unit panel filled from demo battle units: names, bars and numbers, experience or computer
// behaviour, terrain and its bonus, element marks, and state counts; its bars tween.
#include "screens/battle/GameHudItemUI.h"

#include <cmath>
#include <vector>

#include "engine/ui/Canvas.h"

#include "foundation/data/CodeTables.h"
#include "foundation/ui/UITools.h"
#include "tests/screens/battle/HudItemFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// The fixture runs demo battle 0 until enemies are on the map, takes one player unit and one
// enemy, and builds a unit panel on its own, apart from the HUD. Most tests write values straight
// into a unit's live record or its map tile, fill the panel with DisplayInfoMenuWithUnit, and read
// the widgets back. The panel shows what it was last filled with, so an edit to the record is
// followed by a new fill before anything is checked.
class GameHudItemUITest : public HudItemFixture {
 protected:
  void SetUp() override {
    HudItemFixture::SetUp();
    ASSERT_TRUE(StartBattle(0));
    RunSeconds(1.2f);  // the opening script puts the enemies on the map
    player = FirstOf(Map()->playerUnits);
    enemy = FirstOf(Map()->enemyUnits);
    ASSERT_TRUE(player && enemy);
    // The capture starts right before the panel is built, so warnings from the battle's start do
    // not count against the template.
    engine::LogCapture log;
    panel = Build<GameHudItemUI>("Prefab/UI/GameHudItemUI");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << log.All();
  }

  // A missing widget counts as not shown. Only the widget's own flag is read, so the result does
  // not depend on whether the panel itself is active.
  static bool Shown(const engine::Component* widget) { return widget && widget->gameObject()->activeSelf(); }
  // Gives the map's own tile, not a copy: writing to it changes the terrain the unit stands on.
  TileData& TileOf(const Unit& unit) { return *Map()->GetTileData(unit.MyTileCoord()); }

  Unit* player = nullptr;
  Unit* enemy = nullptr;
  GameHudItemUI* panel = nullptr;
};

TEST_F(GameHudItemUITest, EveryWidgetIsFoundAtItsPath) {
  // The widgets have different types, so they are gathered as plain addresses; only null matters.
  // A failure prints the position in this list, counted from zero: 12 is expTxt.
  const std::vector<const void*> widgets{
      panel->head,     panel->up,        panel->upNum,  panel->down,   panel->downNum,   panel->hp,
      panel->hpTxt,    panel->hpMaxTxt,  panel->mp,     panel->mpTxt,  panel->mpMaxTxt,  panel->exp,
      panel->expTxt,   panel->expMaxTxt, panel->aiType, panel->weapon, panel->weaponLev, panel->armor,
      panel->armorLev, panel->heroName,  panel->heroLv, panel->title,  panel->tmhuo,     panel->tmshui,
      panel->tmdi,     panel->tmfeng};
  for (size_t i = 0; i < widgets.size(); ++i) EXPECT_NE(widgets[i], nullptr) << "widget " << i;
}

TEST_F(GameHudItemUITest, PlayerUnitShowsItsRecordAndExperience) {
  InfoComponent& record = *player->info;
  // Integer division drops the remainder: a maximum of 102 gives 25, a ratio of about 0.245. That
  // is why the bar is checked below with a tolerance of 0.01 and not for exact equality.
  record.currentHPV = record.maxHP / 4;
  record.currentMP = record.maxMP;
  record.level = 3;
  record.currentExp = 30;
  record.maxExp = 120;
  // The panel's visibility belongs to its caller, so its state is noted here and must be the same
  // after the fill.
  bool wasActive = panel->gameObject()->activeSelf();
  panel->DisplayInfoMenuWithUnit(*player);

  EXPECT_EQ(panel->gameObject()->activeSelf(), wasActive) << "filling never shows or hides the panel";
  EXPECT_EQ(panel->heroName->text, UITools::GetText(record.hero.name));
  EXPECT_EQ(panel->heroLv->text, UITools::GetText(4, {"3"}));
  ASSERT_TRUE(panel->head->sprite);
  EXPECT_EQ(panel->head->sprite->name, "Image/Others/Head/Head" + std::to_string(record.hero.numHead));
  EXPECT_NEAR(panel->hp->value(), 0.25f, 0.01f);
  EXPECT_EQ(panel->hpTxt->text, std::to_string(record.currentHPV));
  EXPECT_EQ(panel->hpMaxTxt->text, "/" + std::to_string(record.maxHP));
  EXPECT_FLOAT_EQ(panel->mp->value(), 1);
  EXPECT_EQ(panel->mpMaxTxt->text, "/" + std::to_string(record.maxMP));
  EXPECT_TRUE(Shown(panel->exp));
  EXPECT_FALSE(Shown(panel->aiType));
  // 30 of 120 experience is exactly a quarter.
  EXPECT_FLOAT_EQ(panel->exp->value(), 0.25f);
  EXPECT_EQ(panel->expTxt->text, "30");
  EXPECT_EQ(panel->expMaxTxt->text, "/120");
}

TEST_F(GameHudItemUITest, AtTheLevelCapTheExperienceReadsTheCapText) {
  InfoComponent& record = *player->info;
  record.level = Data().maxLevel;
  // With both values at zero the ratio has no meaning, so the full bar expected below must come
  // from the level and not from a division.
  record.currentExp = 0;
  record.maxExp = 0;
  panel->DisplayInfoMenuWithUnit(*player);
  EXPECT_EQ(panel->expTxt->text, UITools::GetText(83));
  EXPECT_EQ(panel->expMaxTxt->text, "");
  EXPECT_FLOAT_EQ(panel->exp->value(), 1);

  // Here the experience is an ordinary 50 of 100, yet the cap text must win, so the level test has
  // to cover levels beyond the maximum as well as the maximum itself.
  record.level = Data().maxLevel + 4;
  record.maxExp = 100;
  record.currentExp = 50;
  panel->DisplayInfoMenuWithUnit(*player);
  EXPECT_EQ(panel->expTxt->text, UITools::GetText(83)) << "above the cap too";
}

TEST_F(GameHudItemUITest, EmptyMaximaGiveEmptyBars) {
  InfoComponent& record = *player->info;
  // currentHPV keeps its old value, so the empty bar must follow from the zero maximum alone.
  record.maxHP = 0;
  record.maxMP = 0;
  record.currentMP = 0;
  // A low level keeps the cap rule, which would fill the experience bar, out of this case.
  record.level = 1;
  record.maxExp = 0;
  panel->DisplayInfoMenuWithUnit(*player);
  for (engine::Slider* bar : {panel->hp, panel->mp, panel->exp}) {
    // Zero divided by zero in floating point is NaN; naming it separately makes such a failure
    // plain to read.
    EXPECT_FALSE(std::isnan(bar->value()));
    EXPECT_FLOAT_EQ(bar->value(), 0);
  }
}

TEST_F(GameHudItemUITest, ComputerUnitShowsItsBehaviourInsteadOfExperience) {
  struct Case {
    int aiType;
    int text;
  };
  ASSERT_TRUE(enemy->AI) << "the demo's enemies act on their own";
  for (const Case& c : {Case{kAITypeDefend, 252}, Case{kAITypePassiveAttack, 250}, Case{kAITypeFleeToPos, 256}}) {
    // The behaviour is overwritten on the live unit, so one enemy serves all three cases and the
    // panel has to pick up the change at each fill.
    enemy->AI->aiType = c.aiType;
    panel->DisplayInfoMenuWithUnit(*enemy);
    EXPECT_FALSE(Shown(panel->exp)) << c.aiType;
    EXPECT_TRUE(Shown(panel->aiType)) << c.aiType;
    EXPECT_EQ(panel->aiType->text, UITools::GetText(c.text)) << c.aiType;
  }
  // The same panel goes from an enemy to a player unit, so the fill must set both widgets each
  // time and not only hide the one it does not need.
  panel->DisplayInfoMenuWithUnit(*player);
  EXPECT_TRUE(Shown(panel->exp)) << "a player unit brings the bar back";
  EXPECT_FALSE(Shown(panel->aiType));
}

TEST_F(GameHudItemUITest, StateCountsShowOnlyWhenAboveZero) {
  CharState& state = player->info->charState;
  // Clears whatever the opening script left on the unit, so only the four fields set below can
  // count. As state is a reference, the assignment changes the unit's own record.
  state = CharState{};
  state.poison = 2;
  // A negative buff counts as a lowering and a positive one as a raise, so this set of values has
  // something to show on both marks.
  state.buffAttack = -2;
  state.buffDefend = 2;
  state.buffAll = 2;
  panel->DisplayInfoMenuWithUnit(*player);
  EXPECT_TRUE(panel->down->activeSelf());
  EXPECT_EQ(panel->downNum->text, "2");
  EXPECT_TRUE(panel->up->activeSelf());
  EXPECT_EQ(panel->upNum->text, "2");

  state = CharState{};
  panel->DisplayInfoMenuWithUnit(*player);
  EXPECT_FALSE(panel->down->activeSelf());
  EXPECT_FALSE(panel->up->activeSelf());
  EXPECT_EQ(panel->downNum->text, "0") << "the numbers are set either way";
  EXPECT_EQ(panel->upNum->text, "0");
}

TEST_F(GameHudItemUITest, TerrainNameBonusAndElementMarks) {
  ASSERT_TRUE(player->info->team);
  int team = player->info->team->type;
  TileData& tile = TileOf(*player);
  int ownType = tile.tileType;
  // One tile type of each tone for the unit's troop type.
  int plain = -1, raised = -1, lowered = -1;
  // Keeps the first type found for each tone. Types without an entry in constantTileType are
  // skipped, because the name lookup below uses at(), which throws on a missing key.
  for (int type = 0; type < 64; ++type) {
    if (!Data().constantTileType.count(type)) continue;
    // The bonus is a percentage with 100 as neutral: 120 would count as raised and 80 as lowered.
    int bonus = Data().BuffValueWithTeam(team, type);
    if (bonus == 100 && plain < 0) plain = type;
    if (bonus > 100 && raised < 0) raised = type;
    if (bonus < 100 && lowered < 0) lowered = type;
  }
  // A tone that no type matched is still -1, and the test stops here before that could be used as
  // a tile type.
  ASSERT_GE(plain, 0);
  ASSERT_GE(raised, 0);
  ASSERT_GE(lowered, 0);
  struct Case {
    int type;
    // The function that colours the bonus text; null means the bonus stays plain, as at 100%.
    std::string (*tone)(const std::string&);
  };
  for (const Case& c : {Case{plain, nullptr}, Case{raised, &UITools::SetGreen}, Case{lowered, &UITools::SetRed}}) {
    tile.tileType = c.type;
    panel->DisplayInfoMenuWithUnit(*player);
    // Rebuilds the expected text from the same tables the battle uses: a bonus of 120 reads
    // "120%", is then wrapped in the tone's colour, and follows the terrain name after three
    // spaces.
    std::string bonus = std::to_string(Data().BuffValueWithTeam(team, c.type)) + "%";
    std::string name = UITools::GetText(Data().constantTileType.at(c.type));
    EXPECT_EQ(panel->title->text, name + "   " + (c.tone ? c.tone(bonus) : bonus)) << c.type;
    struct Mark {
      engine::GameObject* object;
      int element;
    };
    // Each mark must match IsEnableMagic in both directions, so a mark left on from the previous
    // terrain fails just as a missing one does.
    for (const Mark& m : {Mark{panel->tmhuo, MTFire}, Mark{panel->tmshui, MTWater}, Mark{panel->tmdi, MTLand},
                          Mark{panel->tmfeng, MTWind}})
      EXPECT_EQ(m.object->activeSelf(), Data().IsEnableMagic(m.element, c.type)) << c.type << " " << m.element;
  }
  // The tile belongs to the running battle, so its own type is put back.
  tile.tileType = ownType;
}

TEST_F(GameHudItemUITest, BarsTweenAndNumbersAreSetByTheBattle) {
  panel->DisplayInfoMenuWithUnit(*player);
  // Sets the bar at once, giving the tween a known start at 1 whatever the unit's health is.
  panel->hp->SetValue(1);
  panel->SetHpValue(0.2f);
  panel->SetMpValue(0.6f);
  panel->SetExpValue(0.9f);
  // Part way through, the bar must lie strictly between its start of 1 and its target of 0.2; a
  // jump straight to the target would fail here.
  RunSeconds(0.25f);
  EXPECT_GT(panel->hp->value(), 0.2f);
  EXPECT_LT(panel->hp->value(), 1);
  // 0.55 s have now passed in total, by which time all three tweens must have landed on their
  // targets.
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(panel->hp->value(), 0.2f);
  EXPECT_FLOAT_EQ(panel->mp->value(), 0.6f);
  EXPECT_FLOAT_EQ(panel->exp->value(), 0.9f);

  // Numbers do not tween: the texts are read straight after the calls, with no frame in between.
  panel->SetHpNum(85);
  panel->SetMpNum(12);
  panel->SetExpNum(7);
  EXPECT_EQ(panel->hpTxt->text, "85");
  EXPECT_EQ(panel->mpTxt->text, "12");
  EXPECT_EQ(panel->expTxt->text, "7");
}

// Filled from each of the demo's units, every shown text fits its rectangle on one line and no
// two shown texts share space.
TEST_F(GameHudItemUITest, FilledTextsFitAndKeepApart) {
  struct Box {
    std::string name;
    float left, bottom, right, top;
  };
  for (const UnitList* side : {&Map()->playerUnits, &Map()->enemyUnits, &Map()->friendUnits}) {
    for (Unit* unit : *side) {
      panel->DisplayInfoMenuWithUnit(*unit);
      // No frame runs between the fill and the measuring, so the layout is brought up to date by
      // hand; otherwise the sizes could belong to the previous unit's texts.
      engine::CanvasOf(*panel->gameObject())->Layout();
      std::vector<Box> boxes;
      for (engine::Text* text : panel->gameObject()->GetComponentsInChildren<engine::Text>()) {
        // Hidden or empty texts take no visible space, so they may overlap others freely. An
        // example is the experience text while a computer unit's behaviour is shown.
        if (!text->gameObject()->activeInHierarchy() || text->text.empty()) continue;
        engine::Transform& at = text->transform();
        engine::Vec2 size = at.layout.size;
        engine::Vec2 preferred = text->PreferredSize();
        std::string name = text->gameObject()->name() + " \"" + text->text + "\" of " + unit->UnitName();
        // Half a unit of slack absorbs rounding in the text measurement.
        EXPECT_LE(preferred.x, size.x + 0.5f) << name;
        EXPECT_LE(preferred.y, size.y + 0.5f) << name;
        engine::Vec3 centre = at.position();
        engine::Vec2 pivot = at.rect.pivot;
        // The position is where the pivot lies, so the edges are worked out from it: at x 200 with
        // width 100 and pivot 0.25, the left edge is 175 and the right edge 275.
        float left = centre.x - size.x * pivot.x, bottom = centre.y - size.y * pivot.y;
        boxes.push_back({name, left, bottom, left + size.x, bottom + size.y});
      }
      // Guards the checks around it: with few or no texts found, they would pass without testing
      // anything.
      EXPECT_GE(boxes.size(), 8u) << "name, level, bar numbers, terrain";
      for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
          const Box &a = boxes[i], &b = boxes[j];
          // Two boxes are clear of each other if they are separated on one axis. Overlaps up to
          // 0.5 are let through, so a right edge at 100.4 beside a left edge at 100 still counts
          // as apart.
          bool apart = a.right <= b.left + 0.5f || b.right <= a.left + 0.5f || a.top <= b.bottom + 0.5f ||
                       b.top <= a.bottom + 0.5f;
          EXPECT_TRUE(apart) << a.name << " and " << b.name;
        }
    }
  }
}

}  // namespace

#endif
