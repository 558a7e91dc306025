// The sortie screen on the real templates: who is listed, member numbers and the counter as
// generals are chosen and removed, refusals, sorting, and what the fight and close buttons do.
#include <algorithm>

#include "foundation/ui/UIMessageBoxManager.h"
#include "foundation/ui/UITools.h"
#include "tests/screens/story/SortieFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Drives the sortie screen as a player would, through row taps, the drop-down and the two buttons,
// and reads the result back from its widgets, from the game data and from recorded sounds and
// neighbour calls. Most cases start from the same limits: eight generals, two fixed, one barred,
// at most six. With two fixed, the chosen ones are numbered from 3 in the order of their taps.
// Nothing chosen reaches the battle list until the fight button accepts, which takes the needed
// count; closing throws the choice away. The recorders gather across steps, so they are emptied
// before the step under test.
constexpr int A = 0, B = 2, C = 3, D = 4, E = 5, F = 6, G = 7, H = 8;
const std::string kGreen = "<color=#00FF00>";

class SortieScreen : public SortieFixture {
 protected:
  // Max 6 with A and B fixed and C barred: the case the screen is built around.
  FightUI* OpenSixWithTwoFixed() {
    // The limits must be in place before the screen opens, since it builds its list, numbers and
    // counter from them. The lists are the party, the fixed and the barred. A maximum of 6 needs 6
    // * 2 / 3 = 4 members.
    Limit({A, B, C, D, E, F, G, H}, {A, B}, {C}, 6);
    return OpenSortie();
  }
  static std::string Counter(FightUI& screen) { return screen.xianzhi->text; }
  // Text 127 takes the chosen count as a string, not a number, so a caller can pass it wrapped in
  // the colour tag that the counter shows once enough are chosen.
  static std::string CounterText(const std::string& chosen, int max) {
    return UITools::GetText(127, {chosen, std::to_string(max)});
  }
};

TEST_F(SortieScreen, ListsThePartyWithoutTheBarredAndNumbersFixedMembersFirst) {
  FightUI* screen = OpenSixWithTwoFixed();
  ASSERT_NE(screen, nullptr);
  std::vector<int> listed = Listed(*screen);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), C), 0);
  // Eight in the party less the barred C.
  EXPECT_EQ(listed.size(), 7u);
  EXPECT_EQ(Counter(*screen), CounterText("2", 6)) << "2 of 6 is below the 4 needed: not green";
  EXPECT_EQ(screen->needNum, 4);
  EXPECT_EQ(Number(*screen, A), "1");
  EXPECT_EQ(Number(*screen, B), "2");
  EXPECT_EQ(Number(*screen, D), "");
  EXPECT_TRUE(Row(*screen, A)->selectObj->activeSelf());
  EXPECT_FALSE(Row(*screen, D)->selectObj->activeSelf());
  // A row that is neither fixed nor chosen has a half-bright icon.
  EXPECT_EQ(Row(*screen, D)->icon->color, engine::Color(0.5f, 0.5f, 0.5f, 1));
  // The requisite is the general's place in the fixed list counted from 0, and -1 for one who is
  // not fixed; the shown number is one higher.
  EXPECT_EQ(Data().UnitInfoWithNum(A)->requisite, 0);
  EXPECT_EQ(Data().UnitInfoWithNum(B)->requisite, 1);
  EXPECT_EQ(Data().UnitInfoWithNum(D)->requisite, -1);
  // The details show the leading hero at opening.
  const HeroInfoData& lead = Data().UnitInfoWithNum(A)->hero;
  // A search from position 0 that returns 0 means the text begins with the name, so whatever
  // follows the name is left open.
  EXPECT_EQ(screen->heroName->text.rfind(UITools::GetText(lead.name), 0), 0u);
  EXPECT_EQ(screen->gongji->text, UITools::GetText(46) + " " + std::to_string(lead.force));
  std::vector<float> chart = screen->wuweitui->element;
  // The chart takes its values in this fixed order, luck first and force last; swapping two would
  // draw them on each other's axes.
  EXPECT_EQ(chart, (std::vector<float>{float(lead.luck), float(lead.command), float(lead.intelligence),
                                       float(lead.agile), float(lead.force)}));
}

TEST_F(SortieScreen, ChoosingUpToTheMaximumNumbersInOrderAndRefusesMore) {
  FightUI* screen = OpenSixWithTwoFixed();
  ASSERT_NE(screen, nullptr);
  // Reading the sounds also empties the record, so this drops what opening the screen played and
  // the next read holds the taps alone.
  Sounds();
  Tap(*screen, D);
  EXPECT_EQ(Number(*screen, D), "3");
  EXPECT_EQ(Counter(*screen), CounterText("3", 6));
  Tap(*screen, E);
  EXPECT_EQ(Counter(*screen), CounterText(kGreen + "4</color>", 6)) << "green from the needed 4 on";
  Tap(*screen, F);
  Tap(*screen, G);
  EXPECT_EQ(Number(*screen, G), "6");
  // Four accepted taps, D to G, bring the two fixed members to the maximum of six.
  EXPECT_EQ(Sounds(), (std::vector<std::string>(4, "sound/se0")));

  Tap(*screen, H);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"sound/se2"}) << "a full sortie refuses";
  EXPECT_EQ(Number(*screen, H), "");
  // The count includes the fixed members: 2 fixed + 4 chosen.
  EXPECT_EQ(screen->currentChosedNum, 6);
  EXPECT_EQ(screen->heroName->text.rfind(UITools::GetText(Data().UnitInfoWithNum(H)->hero.name), 0), 0u)
      << "a refused tap still shows the general";

  Tap(*screen, A);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"sound/se2"}) << "a fixed member cannot be removed";
  EXPECT_EQ(Number(*screen, A), "1");

  // Removing E moves F and G up one place.
  Tap(*screen, E);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"sound/se0"});
  EXPECT_EQ(Number(*screen, E), "");
  EXPECT_FALSE(Row(*screen, E)->selectObj->activeSelf());
  EXPECT_EQ(Number(*screen, D), "3");
  EXPECT_EQ(Number(*screen, F), "4");
  EXPECT_EQ(Number(*screen, G), "5");
  EXPECT_EQ(screen->currentChosedNum, 5);
}

TEST_F(SortieScreen, ResortingKeepsTheChoiceAndEverySortKeyOrdersHighestFirst) {
  FightUI* screen = OpenSixWithTwoFixed();
  ASSERT_NE(screen, nullptr);
  Data().UnitInfoWithNum(H)->level = 30;
  Data().UnitInfoWithNum(E)->level = 20;
  // The levels were changed behind the open screen, so the list has to be sorted again by key 0,
  // the level, before H at 30 and E at 20 lead it.
  screen->Change(0);
  EXPECT_EQ(Listed(*screen)[0], H);
  EXPECT_EQ(Listed(*screen)[1], E);
  // F is tapped before D, against their order in the party, so numbers taken from list positions
  // instead of the tap order would show up below.
  Tap(*screen, F);
  Tap(*screen, D);
  for (int key = 0; key < 6; ++key) {
    screen->paixu->SetValue(key);  // the drop-down's change
    EXPECT_EQ(screen->sortType, key);
    EXPECT_EQ(Number(*screen, A), "1") << key;
    EXPECT_EQ(Number(*screen, F), "3") << key;
    EXPECT_EQ(Number(*screen, D), "4") << key;
    EXPECT_EQ(Number(*screen, E), "") << key;
    std::vector<int> listed = Listed(*screen);
    ASSERT_EQ(listed.size(), 7u);
    // Names the ability that belongs to each sort key, so the order is checked against the game
    // data and not against what the rows show.
    auto value = [key](int num) {
      auto info = Data().UnitInfoWithNum(num);
      switch (key) {
        case 0: return info->level;
        case 1: return info->AbilityCurAttack();
        case 2: return info->AbilityCurDefend();
        case 3: return info->AbilityCurWillpower();
        case 4: return info->AbilityCurErupt();
        default: return info->AbilityCurMorale();
      }
    };
    // Equal neighbours are allowed: generals may share a value, and their order among themselves
    // is not fixed here.
    for (size_t i = 1; i < listed.size(); ++i) EXPECT_GE(value(listed[i - 1]), value(listed[i])) << key;
  }
  // A chosen general found after a re-sort is removed by a tap.
  Tap(*screen, F);
  EXPECT_EQ(Number(*screen, F), "");
  EXPECT_EQ(Number(*screen, D), "3");
}

TEST_F(SortieScreen, EveryPressSavesTheStoryMenuFirstAndTooFewMembersAreRefused) {
  DramaLayer* stage = Stage();
  ASSERT_NE(stage, nullptr);
  FightUI* screen = OpenSixWithTwoFixed();
  ASSERT_NE(screen, nullptr);
  // Two fixed and one chosen make 3, one short of the needed 4.
  Tap(*screen, D);
  Sounds();
  std::string saves = engine::Engine::Get().folders().persistent.string();
  // Slot 1 must be empty before the press, or the check after it would pass on an older save.
  ASSERT_FALSE(ResManager::Instance()->LoadFile(saves, "SaveData1"));
  screen->fight->onClick.Invoke();
  EXPECT_TRUE(ResManager::Instance()->LoadFile(saves, "SaveData1")) << "slot 1 is written even when refused";
  EXPECT_EQ(Sounds(), std::vector<std::string>{"sound/se2"});
  UIMessageBoxManager* messages = Manager().uiMessageBoxManager.Get();
  ASSERT_NE(messages, nullptr);
  EXPECT_EQ(std::vector<std::string>(messages->infos.begin(), messages->infos.end()),
            std::vector<std::string>{UITools::GetText(134, {"4"})});
  EXPECT_EQ(Manager().GetCurrentUIBase(), screen) << "the screen stays";
  EXPECT_TRUE(SortieNeighbourCalls().empty());
  // The refused press leaves the two fixed members alone in the battle list; D has not been added.
  EXPECT_EQ(Data().battlePlayerUnits.size(), 2u);
}

TEST_F(SortieScreen, FightAppendsTheChosenAfterTheFixedAndContinuesTheStoryOnce) {
  ASSERT_NE(Stage(), nullptr);
  FightUI* screen = OpenSixWithTwoFixed();
  ASSERT_NE(screen, nullptr);
  Tap(*screen, F);
  Tap(*screen, D);
  DataCache& data = Data();
  // Flags 0 and 255 are the two ends of the local range that the fight clears, and 256 is the
  // first one that must survive.
  data.SetVarWith(0, true);
  data.SetVarWith(255, true);
  data.SetVarWith(256, true);
  // A maximum of 1 HP is set by hand so that a refresh of the abilities shows as a larger value.
  data.UnitInfoWithNum(B)->maxHP = 1;
  data.UnitInfoWithNum(D)->maxHP = 1;
  Sounds();
  SortieNeighbourCalls().clear();
  // Taken before the press, because confirming the sortie makes this the current scene.
  int next = data.nextSDrama;

  screen->fight->onClick.Invoke();
  EXPECT_FALSE(data.VarValueWith(0));
  EXPECT_FALSE(data.VarValueWith(255));
  EXPECT_TRUE(data.VarValueWith(256)) << "story flags above the local ones stay";
  std::vector<int> sortie;
  for (auto& member : data.battlePlayerUnits) sortie.push_back(member->hero.num);
  // The fixed come first in their own order, then the chosen in the order of the taps, F before D.
  EXPECT_EQ(sortie, (std::vector<int>{A, B, F, D}));
  EXPECT_GT(data.UnitInfoWithNum(B)->maxHP, 1) << "abilities refreshed for fixed members";
  EXPECT_GT(data.UnitInfoWithNum(D)->maxHP, 1) << "and for chosen ones";
  EXPECT_EQ(Sounds(), std::vector<std::string>{"sound/se5"});
  EXPECT_EQ(SortieNeighbourCalls(), (std::vector<std::string>{"HideUI", "Loading false \"\""}));
  EXPECT_EQ(data.currentSDrama, next);
  // Further frames must not continue the story again, so the two calls stay two.
  RunFrames(2);
  EXPECT_EQ(SortieNeighbourCalls().size(), 2u);
}

TEST_F(SortieScreen, OneMemberMaximumNeedsNobodyAndTheFightAccepts) {
  ASSERT_NE(Stage(), nullptr);
  Limit({A, B}, {}, {}, 1);
  FightUI* screen = OpenSortie();
  ASSERT_NE(screen, nullptr);
  // 1 * 2 / 3 is 0 in integers, so the counter is green at 0 and an empty sortie passes.
  EXPECT_EQ(screen->needNum, 0);
  EXPECT_EQ(Counter(*screen), CounterText(kGreen + "0</color>", 1));
  screen->fight->onClick.Invoke();
  EXPECT_TRUE(Data().battlePlayerUnits.empty());
  EXPECT_EQ(SortieNeighbourCalls(), (std::vector<std::string>{"HideUI", "Loading false \"\""}));
}

TEST_F(SortieScreen, ClosingDropsTheChoiceShowsTheMenuAndReopeningStartsAfresh) {
  FightUI* screen = OpenSixWithTwoFixed();
  ASSERT_NE(screen, nullptr);
  Tap(*screen, D);
  // Moves the sort away from its default so that the reset at reopening can be seen.
  screen->paixu->SetValue(3);
  screen->close->onClick.Invoke();
  EXPECT_EQ(SortieNeighbourCalls(), std::vector<std::string>{"DisplayUI"});
  EXPECT_EQ(Manager().GetCurrentUIBase(), Manager().GetUI(kDramaLayerUIPath));
  EXPECT_FALSE(screen->gameObject()->activeSelf());
  EXPECT_EQ(Data().battlePlayerUnits.size(), 2u);

  FightUI* again = Open<FightUI>(kFightUIPath);
  // The closed screen is kept and the same object comes back, so its old choice and sort key have
  // to be cleared when it opens.
  ASSERT_EQ(again, screen);
  EXPECT_TRUE(again->selectPlayers.empty());
  EXPECT_EQ(again->sortType, 0);
  EXPECT_EQ(again->paixu->value(), 0);
  EXPECT_EQ(Number(*again, D), "");
  EXPECT_EQ(Counter(*again), CounterText("2", 6));
}

TEST_F(SortieScreen, LabelsAndSortOptionsComeFromTheLanguageTable) {
  FightUI* screen = OpenSixWithTwoFixed();
  ASSERT_NE(screen, nullptr);
  std::vector<std::string> options;
  // The options are texts 128 to 133 in the order of sort keys 0 to 5, since the drop-down's index
  // is used as the key.
  for (int key = 128; key <= 133; ++key) options.push_back(UITools::GetText(key));
  EXPECT_EQ(screen->paixu->options(), options);
  EXPECT_EQ(screen->fightTxt->text, UITools::GetText(135));
  EXPECT_EQ(screen->mapTxt->text, UITools::GetText(221));
  EXPECT_EQ(screen->placeName->text, Data().eventName);
}

}  // namespace

#endif
