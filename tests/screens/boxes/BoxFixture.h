// The boxes on the program's start-up: taps through the real hit test, and where each box and its
// widgets stand in the scene.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "tests/screens/ScreenFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

class BoxFixture : public ScreenFixture {
 protected:
  // The scene path of a pop-up's widget ("DialogUI", "close_btn").
  static std::string PopPath(const std::string& panel, const std::string& child) {
    return "Canvas/DisplayArea/Pop/" + panel + (child.empty() ? "" : "/" + child);
  }
  static std::string NormalPath(const std::string& panel, const std::string& child) {
    return "Canvas/DisplayArea/Normal/" + panel + (child.empty() ? "" : "/" + child);
  }
  static engine::GameObject* Find(const std::string& path) { return engine::Engine::Get().scene().Find(path); }
  static bool Shown(const std::string& path) {
    engine::GameObject* object = Find(path);
    return object && object->activeInHierarchy();
  }
  static std::string TextAt(const std::string& path) {
    engine::GameObject* object = Find(path);
    engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<no text at " + path + ">";
  }
  // A click at the centre of the object, through the normal hit test: whatever lies on top there
  // gets it. The press and the release take two frames.
  static void Tap(const std::string& path) {
    std::string error;
    auto script = engine::ScriptedInput::Parse("0 tap " + path + "\n", error);
    ASSERT_TRUE(script) << error;
    engine::ScriptedInput* replay = script.get();
    engine::Engine::Get().SetInputProvider(std::move(script));
    RunFrames(2);
    EXPECT_EQ(replay->failure(), "") << path;
    engine::Engine::Get().SetInputProvider(std::make_unique<engine::NoInput>());
  }
};

#endif
