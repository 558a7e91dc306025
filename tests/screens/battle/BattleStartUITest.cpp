// The battle start card: the place name of the battle being built and a tip drawn from all
// fifteen, on the presentation stream.
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/BattleStartUI.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/screens/TextLayoutChecks.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

using BattleStartUITest = ScreenFixture;

TEST_F(BattleStartUITest, ShowsThePlaceAndATipDrawnFromAllFifteen) {
  NewGame(0, {0, 1, 2});
  Data().placeName = "Riverford";
  auto cosmetic = std::make_unique<engine::ScriptedRandom>();
  engine::ScriptedRandom* draws = cosmetic.get();
  engine::Engine::Get().SetCosmeticRandom(std::move(cosmetic));
  auto game = std::make_unique<engine::ScriptedRandom>();
  game->PushInt(3);
  engine::ScriptedRandom* gameRolls = game.get();
  engine::Engine::Get().SetRandom(std::move(game));

  BattleStartUI* card = Open<BattleStartUI>("Prefab/UI/BattleStartUI");
  ASSERT_NE(card, nullptr);
  for (auto [draw, text] : {std::pair{0, 900}, std::pair{14, 914}, std::pair{7, 907}}) {
    draws->PushInt(draw);
    card->Open({});
    EXPECT_EQ(card->title->text, "Riverford");
    EXPECT_EQ(card->tips->text, UITools::GetText(text)) << draw;
    EXPECT_NE(card->tips->text, std::to_string(text)) << "the tip has words in the table";
  }
  EXPECT_EQ(gameRolls->RemainingInts(), 1u) << "a tip never takes a battle roll";
}

TEST_F(BattleStartUITest, EveryTipFitsTheCardInBothTables) {
  auto cosmetic = std::make_unique<engine::ScriptedRandom>();
  engine::ScriptedRandom* draws = cosmetic.get();
  engine::Engine::Get().SetCosmeticRandom(std::move(cosmetic));
  Data().placeName = "èç¢å³å¤";  // four wide characters
  for (DataCache::Language language : {DataCache::zh, DataCache::zhtw}) {
    Data().SetLanguage(language);
    BattleStartUI* card = Open<BattleStartUI>("Prefab/UI/BattleStartUI");
    ASSERT_NE(card, nullptr);
    for (int draw = 0; draw < 15; ++draw) {
      draws->PushInt(draw);
      card->Open({});
      for (const std::string& problem : TextLayoutProblems(*card->gameObject()))
        ADD_FAILURE() << "language " << language << ", tip " << draw << ": " << problem;
    }
  }
}

}  // namespace

#endif
