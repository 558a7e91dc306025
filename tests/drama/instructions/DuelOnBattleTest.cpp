// A duel on a real demo battle with the stand-in overlay: the start finds the generals among the
// battle's own units and binds those units to the fighters of their sides, and the end closes it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "drama/DramaComponents.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "drama/interpreter/GameDramaLayerHost.h"
#include "drama/script/DramaScriptReader.h"
#include "drama/script/InstructType.h"
#include "foundation/data/DramaScriptParser.h"
#include "foundation/ui/UIManager.h"
#include "tests/battle/BattleSceneFixture.h"
#include "tests/drama/instructions/DuelStandIns.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

DramasData Record(int instructType) {
  DramasData record;
  record.instructType = instructType;
  return record;
}

// The program's reader with the opening cut down to the battle's armies, so the rest of its script
// stays out of the way.
class QuietOpeningParser : public DramaScriptParser {
 public:
  std::shared_ptr<RDramaData> ParseRDrama(const engine::Json& json, std::string* error) override {
    return reader.ParseRDrama(json, error);
  }
  std::shared_ptr<SDramaData> ParseSDrama(const engine::Json& json, std::string* error) override {
    auto read = reader.ParseSDrama(json, error);
    if (!read) return nullptr;
    StoryData entry;
    entry.dramas = {Record(kInstructTypeDramaBegin)};
    for (const StoryData& story : read->story)
      for (const DramasData& record : story.dramas)
        if (record.instructType == kInstructTypeSetEnemyBattle) entry.dramas.push_back(record);
    entry.dramas.push_back(Record(kInstructTypeDramaOver));
    read->story = {entry};
    read->trigger.clear();
    read->lastSetting.dramas = {Record(kInstructTypeDramaOver)};
    return read;
  }

 private:
  DramaScriptReader reader;
};

class DuelOnBattle : public BattleSceneFixture {
 protected:
  void SetUp() override {
    BattleSceneFixture::SetUp();
    RegisterDramaComponents();
    GameHooks::Current().battleScriptHost = &host;
    GameHooks::Current().dramaParser = &parser;
    DuelCalls().clear();
    UIManager::RegisterUIClass<StandInOverlay>("GameArenaLayerUI");
    assets->Add(kGameArenaLayerUIPath, R"({"name": "GameArenaLayerUI", "rect": {}})");
  }

  GameDramaLayerHost host;
  QuietOpeningParser parser;
};

TEST_F(DuelOnBattle, TheStartBindsTheBattlesOwnUnitsByTheirSidesAndTheEndClosesTheOverlay) {
  ASSERT_TRUE(StartBattle(0));
  RunSeconds(1.2f);
  GameLayer* map = Map();
  ASSERT_NE(map, nullptr);
  ASSERT_FALSE(map->playerUnits.empty());
  ASSERT_FALSE(map->enemyUnits.empty());
  Unit* player = map->playerUnits.front();
  Unit* enemy = map->enemyUnits.front();
  // The ids given the wrong way round: the sides follow the owners.
  DramasData start = Record(kInstructTypeArenaStart);
  start.unitIDEnemy = player->info->hero.num;
  start.unitIDPlayer = enemy->info->hero.num;
  DramasData dialog = Record(kInstructTypeArenaDialog);
  dialog.isEnemy = true;
  engine::GameObject* object = engine::CreateGameObject("duel");
  auto* duel = object->AddComponent<DramaMessageControl>();
  duel->SetData({start, dialog, Record(kInstructTypeArenaOver), Record(kInstructTypeDramaOver)}, nullptr, kDramaTypeS);
  ASSERT_TRUE(duel->Excute());
  auto* overlay = dynamic_cast<StandInOverlay*>(UIManager::Instance().GetUI(kGameArenaLayerUIPath));
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->enemy->unit, enemy);
  EXPECT_EQ(overlay->player->unit, player);
  EXPECT_TRUE(overlay->gameObject()->activeSelf());
  RunSeconds(2.5f);
  EXPECT_EQ(duel->dmcState, kDMCStateEnd);
  EXPECT_EQ(CountOf("up SetTalk"), 1);
  EXPECT_FALSE(overlay->gameObject()->activeSelf());
}

}  // namespace

#endif
