// One frame of the story stage on the built demo content: 20 walking figures, 6 gliding heads and
// a running scene, against an empty frame in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "drama/DramaPanels.h"
#include "drama/stage/DramaScene.h"
#include "engine/Engine.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIManager.h"
#include "tests/battle/support/BattleProgram.h"

namespace {

// Ids run from 0 up to these counts, and the stage may refuse some of them, so the counts are
// upper bounds on what is really drawn and moved.
constexpr int kFigures = 20;
constexpr int kHeads = 6;
// Used both in the data urls of the script and its table and as currentRDrama, so the scene that
// opens is the one whose text was planted.
constexpr int kScript = 90;

// A story HUD that does nothing, so the stage's menu calls find one.
class QuietStoryHud : public UIBase, public StoryHud {
 public:
  void Events() override {}
  void Refresh() override {}
  void OnDisplay(const UIArgs&) override {}
  void DisplayUI() override {}
  void HideUI() override {}
  void DisplayLoyalBarDeltaAnimWith(int) override {}
};

// A scene that keeps running: a long wait.
const char* kRunningScene = R"({"Story": [{"Information": "", "Dramas": [
  {"InstructType": 0, "Seconds": 100000}, {"InstructType": 8}]}]})";

// Wall-clock mean over the whole run of frames, so reading the clock costs two calls in total and
// not two a frame. The count must be above zero, as it is the divisor.
double MeanFrameSeconds(int frames) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) engine::Engine::Get().RunFrame();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

// The order matters: the script and its table go into the program's texts before anything can ask
// for them, and the HUD class and its layout are registered before InitWithSaveFile opens the
// scene. Only then is there a layer to take figures and heads from.
void BuildStage(BattleProgram& program) {
  program.texts["Data/Dramas/RDrama" + std::to_string(kScript)] = kRunningScene;
  program.texts["Data/DramasLanguage/RL" + std::to_string(kScript) + "_zh"] = "{}";
  program.Start();
  UIManager::RegisterUIClass<QuietStoryHud>("DramaLayerUI");
  program.assets->Add(kDramaLayerUIPath, R"({"name": "DramaLayerUI", "rect": {}})");
  DataCache& data = DataCache::GetInstance();
  data.AddNewGameDatas();
  data.currentRDrama = kScript;
  DramaScene::Instance().InitWithSaveFile("");
  DramaLayer* stage = DramaScene::Instance().layer.Get();
  for (int i = 0; i < kFigures; ++i) {
    DramaObject* figure = stage->DramaObjectWithUnitID(i);
    if (!figure) continue;
    // Rows of five, 4 coordinates apart; the integer division picks the row. Figure 7 stands at x
    // = 40 + 2 * 4 = 48, y = 40 + 1 * 4 = 44.
    float x = 40.0f + static_cast<float>(i % 5) * 4, y = 40.0f + static_cast<float>(i / 5) * 4;
    figure->DisplayAnimationWithCoord({x, y}, RDramaObjectDirectionTagSouth, RDramaActionTagNone);
    figure->MoveToCoord({x + 3, y + 2}, RDramaObjectDirectionTagEast)->SetLoops(-1);
  }
  for (int i = 0; i < kHeads; ++i)
    if (DramaHead* head = stage->HeadObjectWithUnitID(i)) {
      head->AnimOfDisplayWith({100.0f + 80 * static_cast<float>(i), 100});
      head->AnimofMoveTo({100.0f + 80 * static_cast<float>(i), 300})->SetLoops(-1);
    }
  engine::Engine::Get().RunFrames(2);  // components started, tweens running
}

void BM_EmptyFrame(benchmark::State& state) {
  engine::Engine::Reset();
  for (auto _ : state) engine::Engine::Get().RunFrame();
  engine::Engine::Reset();
}
BENCHMARK(BM_EmptyFrame);

// The empty frame is measured first, on a freshly reset engine, because the stage is then built
// into that same global engine and would otherwise be counted in the baseline.
void BM_StoryStageFrame(benchmark::State& state) {
  engine::Engine::Reset();
  const double empty = MeanFrameSeconds(20000);
  BattleProgram program;
  BuildStage(program);
  auto start = std::chrono::steady_clock::now();
  std::int64_t frames = 0;
  for (auto _ : state) {
    engine::Engine::Get().RunFrame();
    ++frames;
  }
  const double loaded =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(frames);
  state.counters["ratio_to_empty"] = loaded / empty;
  state.counters["ms_per_frame"] = loaded * 1000;
  program.Stop();
}
BENCHMARK(BM_StoryStageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
