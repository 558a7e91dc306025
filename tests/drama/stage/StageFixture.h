// Fixture for the story stage: the program's start-up on the built demo content (templates and
// generated pictures), a new game, the fixture story scripts RDrama81-84 in the data hub, and
// stand-in panels under the story HUD, loading, dialogue and choice paths that record how they
// were opened. Taps are injected as screen points through the scripted input.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drama/DramaPanels.h"
#include "drama/stage/DramaLayer.h"
#include "drama/stage/DramaScene.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ScriptedInput.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/kit/TouchHandle.h"
#include "tests/battle/support/BattleProgram.h"
#include "tests/drama/instructions/InstructionFixture.h"
#include "tests/fixtures/dramas/FixtureDramas.h"

#ifdef WARBANNER_DEMO_RESOURCES

inline constexpr int kOrderScript = 81;     // three story scenes and a special one, no menu
inline constexpr int kMenuScript = 82;      // a scene that opens the menu, one after it, a special one
inline constexpr int kCouncilScript = 83;   // council talks of heroes 1, 2 (a branch), 3 (empty) and 6
inline constexpr int kNoSceneScript = 84;   // no story scenes
inline constexpr int kBranchScript = 85;    // a story scene whose branch holds a box open
inline constexpr int kGameOverScript = 86;  // a scene that ends the game midway

class StageFixture : public ::testing::Test, protected BattleProgram {
 protected:
  void SetUp() override {
    for (int script : {kOrderScript, kMenuScript, kCouncilScript, kNoSceneScript, kBranchScript, kGameOverScript}) {
      std::string n = std::to_string(script);
      for (const std::string& url :
           {"Data/Dramas/RDrama" + n, "Data/DramasLanguage/RL" + n + "_zh", "Data/DramasLanguage/RL" + n + "_zhtw"})
        if (auto text = FixtureDramaText(url, "json")) texts[url] = *text;
    }
    Start();
    PanelOpenings().clear();
    StoryHudCalls().clear();
    PanelsCloseThemselves() = false;
    UIManager::RegisterUIClass<StandInDialog>("DialogUI");
    UIManager::RegisterUIClass<StandInChoice>("InteractionUI");
    UIManager::RegisterUIClass<StandInStoryHud>("DramaLayerUI");
    UIManager::RegisterUIClass<StandInLoading>("LoadingUI");
    UIManager::RegisterUIClass<StandInPanel>("BattleEndUI");
    for (const char* path : {kDialogUIPath, kDramaLayerUIPath, kLoadingUIPath, kBattleEndUIPath})
      assets->Add(path, PanelTemplate(path));
    assets->Add(kInteractionUIPath, ChoiceTemplate());
    // Taps in these tests land on the stage, never on a panel.
    TouchHandle::SetPointerOverUITest([](int) { return false; });
    DataCache& data = Data();
    Bag::GetInstance().InitData();
    data.AddNewGameDatas();
  }
  void TearDown() override {
    TouchHandle::SetPointerOverUITest(nullptr);
    Stop();
  }

  static std::string PanelTemplate(const std::string& path) {
    return R"({"name": ")" + path.substr(path.rfind('/') + 1) + R"(", "rect": {}})";
  }
  static std::string ChoiceTemplate() {
    std::string buttons;
    for (int k = 1; k <= 3; ++k)
      buttons += std::string(k > 1 ? "," : "") + R"({"name": "select)" + std::to_string(k) +
                 R"(_btn", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}]})";
    return R"({"name": "InteractionUI", "rect": {}, "children": [{"name": "select", "rect": {}, "children": [)" +
           buttons + "]}]}";
  }

  // The stage of story script `script`, started afresh.
  DramaLayer* OpenStage(int script) {
    Data().currentRDrama = script;
    DramaScene::Instance().InitWithSaveFile("");
    return DramaScene::Instance().layer.Get();
  }
  static DramaLayer* Stage() { return DramaScene::Instance().layer.Get(); }

  // Runs frames until `done` holds, at most `limit` frames; whether it held.
  template <class F>
  static bool RunUntil(F done, int limit = 600) {
    for (int frame = 0; frame < limit; ++frame) {
      if (done()) return true;
      RunFrames(1);
    }
    return done();
  }

  // The texts the stand-in dialogue boxes were opened with, in order.
  static std::vector<std::string> DialogTexts() {
    std::vector<std::string> shown;
    for (const PanelOpening& opening : PanelOpenings())
      if (opening.panel == "DialogUI" && opening.args.size() > 1 && opening.args[1].Is<std::string>())
        shown.push_back(opening.args[1].Get<std::string>());
    return shown;
  }
  static void ClosePanel(const char* path) {
    if (UIBase* panel = UIManager::Instance().GetUI(path)) panel->Close();
  }
  static int Openings(const std::string& panel) {
    int count = 0;
    for (const PanelOpening& opening : PanelOpenings()) count += opening.panel == panel;
    return count;
  }
  static const PanelOpening* LastOpening(const std::string& panel) {
    const PanelOpening* last = nullptr;
    for (const PanelOpening& opening : PanelOpenings())
      if (opening.panel == panel) last = &opening;
    return last;
  }

  // The screen pixel over a world point, through the main camera.
  static engine::Vec2 ScreenOf(engine::Vec2 world) {
    engine::Vec3 screen = engine::MainCamera()->WorldToScreenPoint({world.x, world.y, 0});
    return {screen.x, screen.y};
  }
  // The screen pixel over the middle of a figure's picture.
  static engine::Vec2 ScreenOf(const DramaObject& figure) {
    engine::Rect box = figure.spriteRender->Bounds();
    return ScreenOf({box.x + box.width / 2, box.y + box.height / 2});
  }
  // Plays a script of pointer inputs (engine/ScriptedInput.h) to its end.
  static void Play(const std::string& script) {
    std::string error;
    auto input = engine::ScriptedInput::Parse(script, error);
    ASSERT_TRUE(input) << error;
    engine::ScriptedInput* running = input.get();
    engine::Engine::Get().SetInputProvider(std::move(input));
    for (int frame = 0; frame < 120 && !running->Finished(); ++frame) engine::Engine::Get().RunFrame();
    engine::Engine::Get().RunFrame();
    engine::Engine::Get().SetInputProvider(std::make_unique<engine::NoInput>());
  }
  static void Tap(engine::Vec2 screen) {
    std::string at = std::to_string(screen.x) + " " + std::to_string(screen.y);
    Play("0 move " + at + "\n0.1 click " + at + "\n");
  }
  static void Drag(engine::Vec2 from, engine::Vec2 to) {
    Play("0 move " + std::to_string(from.x) + " " + std::to_string(from.y) + "\n0.1 drag " + std::to_string(from.x) +
         " " + std::to_string(from.y) + " " + std::to_string(to.x) + " " + std::to_string(to.y) + " 0.3\n");
  }

  // A story save of figures (hero, x, y, facing) and a background in the persistent folder.
  struct SavedFigure {
    int hero;
    int x, y, facing;
  };
  static void WriteStorySave(const std::string& fileName, const std::vector<SavedFigure>& figures,
                             const std::string& background, int maxBattlePlayerNum = 6) {
    engine::Json stage = engine::Json::object();
    stage["BackgroundFileName"] = background;
    stage["DramaObjects"] = engine::Json::array();
    for (const SavedFigure& f : figures)
      stage["DramaObjects"].push_back({{"UnitID", f.hero}, {"CoordX", f.x}, {"CoordY", f.y}, {"Direction", f.facing}});
    stage["MaxBattlePlayerNum"] = maxBattlePlayerNum;
    ASSERT_TRUE(Data().SaveCouncilGamDatasWith(stage, fileName));
  }
  // The "DramaLayerData" of a save file, deciphered.
  static engine::Json SavedStage(const std::string& fileName) {
    auto text = ResManager::Instance()->LoadFile(engine::Engine::Get().folders().persistent.string(), fileName);
    if (!text) return nullptr;
    auto save = engine::ParseJson(*text);
    return save ? engine::Member(*save, "DramaLayerData") : engine::Json();
  }
};

#endif
