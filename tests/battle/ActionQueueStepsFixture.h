// The demo battle on a plain 9 x 9 map with one player unit, a recording HUD that reports the
// battle screen open, the recording audio backend and a scripted random source: the scene the
// step builders' tests build their steps in.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/ActionQueue.h"
#include "battle/rules/UnitAction.h"
#include "engine/Random.h"
#include "tests/battle/UnitMapFixture.h"
#include "tests/battle/support/RecordingBattleHud.h"

#ifdef WARBANNER_DEMO_RESOURCES

class ActionQueueStepsTest : public UnitMapTest {
 protected:
  void SetUp() override {
    UnitMapTest::SetUp();
    GameHooks::Current().battleHud = &stepsHud;
    auto draws = std::make_unique<engine::ScriptedRandom>();
    engine::Engine::Get().SetRandom(std::move(draws));
    audio = dynamic_cast<engine::RecordingAudioBackend*>(&engine::Engine::Get().audio());
    queue = map->actionQueue;
    queue->Clear();
    player = Place(kFootHero, 4, 4, OwnerPlayer);
    calls.clear();
  }

  static std::shared_ptr<UnitAction> RecordOf(Unit& unit, int hpDelta = 0, int mpDelta = 0) {
    auto record = std::make_shared<UnitAction>();
    record->unit = &unit;
    record->hpDelta = hpDelta;
    record->mpDelta = mpDelta;
    return record;
  }
  static void SetHp(Unit& unit, int hp, int maxHP) {
    unit.info->maxHP = maxHP;
    unit.info->SetCurrentHP(hp);
  }

  std::vector<std::string> Steps() const {
    std::vector<std::string> steps;
    for (const ActionUnionPtr& step : queue->actions) steps.push_back(step->dspt);
    return steps;
  }
  // Plays the queue a frame at a time until it stops; the frames it took, or -1.
  int Play(int limit = 3000) {
    if (queue->aqState != kAQStateExcute && !queue->Excute()) return 0;
    for (int frame = 1; frame <= limit; ++frame) {
      RunFrames(1);
      if (queue->aqState != kAQStateExcute) return frame;
    }
    return -1;
  }
  // Frames from the start of the step until it reports finished.
  int FramesUntilDone(const ActionUnionPtr& step, int limit = 3000) {
    for (int frame = 0; frame <= limit; ++frame) {
      if (step->isDone) return frame;
      RunFrames(1);
    }
    return -1;
  }
  bool Called(const std::string& line) const { return std::find(calls.begin(), calls.end(), line) != calls.end(); }
  std::string Bar(const Unit& unit, const std::string& call) const {
    return "bar " + std::to_string(unit.info->hero.num) + " " + call;
  }
  RecordingUnitHpBar& BarOf(Unit& unit) { return *std::static_pointer_cast<RecordingUnitHpBar>(unit.infoItemUI); }

  BattleHudJournal calls;
  RecordingBattleHud stepsHud{calls};
  engine::RecordingAudioBackend* audio = nullptr;
  ActionQueue* queue = nullptr;
  Unit* player = nullptr;
};

#endif
