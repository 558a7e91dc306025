// The title's settings overlay with the real settings view: the view's own widgets under the title,
// labelled from the language table and set from the stored settings when shown, one frame around
// it, and the close button reachable by a tap through the hit test.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ScriptedInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/ui/UITools.h"
#include "screens/story/BeginGameUI.h"
#include "screens/system/SetViewUI.h"
#include "tests/screens/ScreenFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Opens the real title screen and checks the settings view nested under it: its labels, its stored
// values and whether taps reach its buttons. Widgets are looked up by a path relative to the
// title, while taps need the full scene path, which this prefix supplies. A test sets the language
// and stored settings first, opens the title, taps, and then reads both the widgets and the
// settings store.
constexpr const char* kTitleOnScreen = "Canvas/DisplayArea/Normal/BeginGameUI/";

class TitleSettings : public ScreenFixture {
 protected:
  BeginGameUI& OpenTitle() {
    BeginGameUI* title = Open<BeginGameUI>(BeginGameUI::kPath);
    if (!title) throw std::runtime_error("the title does not open");
    return *title;
  }
  // A missing widget yields "(no <path>)", so a comparison fails with the path in its message
  // instead of following a null pointer.
  static std::string TextAt(BeginGameUI& title, const std::string& path) {
    engine::Text* text = title.AcquireComponent<engine::Text>(path);
    return text ? text->text : "(no " + path + ")";
  }
  static bool Shown(BeginGameUI& title, const std::string& path) {
    engine::Transform* found = title.transform().Find(path);
    // activeInHierarchy also counts the parents, so a widget inside a closed overlay is not shown
    // even when its own flag is on.
    return found && found->gameObject()->activeInHierarchy();
  }
  // Taps through the hit test, as a player would: whatever lies on top at the object's centre gets it.
  static void TapOnScreen(const std::vector<std::string>& paths) {
    std::string script, error;
    float at = 0;
    for (const std::string& path : paths) {
      script += std::to_string(at) + " tap " + kTitleOnScreen + path + "\n";
      // Taps are 0.2 s apart, so a later tap meets the screen as the earlier one left it.
      at += 0.2f;
    }
    auto input = engine::ScriptedInput::Parse(script, error);
    // A fatal assertion returns from this helper only; the calling test goes on.
    ASSERT_TRUE(input) << error;
    // The engine takes ownership on the next line, so a plain pointer is kept for asking about the
    // result after the frames have run.
    engine::ScriptedInput* replay = input.get();
    engine::Engine::Get().SetInputProvider(std::move(input));
    // Two taps leave `at` at 0.4, which makes 24 frames, and 6 more let the last tap take effect.
    engine::Engine::Get().RunFrames(static_cast<int>(at * 60) + 6);
    EXPECT_EQ(replay->failure(), "");
    EXPECT_TRUE(replay->Finished());
  }
  // The framed panels (9-sliced panel sprites) in the settings overlay.
  static int FramesIn(engine::GameObject* root) {
    int frames = 0;
    for (engine::Image* image : root->GetComponentsInChildren<engine::Image>(true))
      if (image->type == engine::Image::Type::Sliced && image->sprite && image->sprite->name == "panel") ++frames;
    return frames;
  }
};

TEST_F(TitleSettings, TheOverlayHoldsTheSettingsViewLabelledAndSetFromTheStoredSettings) {
  Data().SetLanguage(DataCache::zh);
  engine::Engine::Get().settings().SetInt("speed", 2);
  // Stored 1 shows text 316, and one tap on the button moves it to 2, as checked below.
  engine::Engine::Get().settings().SetInt("show_hp_type", 1);
  BeginGameUI& title = OpenTitle();
  ASSERT_NE(dynamic_cast<SetViewUI*>(title.setViewUI.Get()), nullptr);
  EXPECT_EQ(TextAt(title, "setobj_obj/SetViewUI/setTitle_txt"), UITools::GetText(215));
  EXPECT_EQ(TextAt(title, "setobj_obj/SetViewUI/music_Toggle/musicTxt_txt"), UITools::GetText(216));
  EXPECT_EQ(TextAt(title, "setobj_obj/SetViewUI/Feedback_btn/FeedbackTxt_txt"), UITools::GetText(310));

  TapOnScreen({"game_obj/set_btn"});
  EXPECT_TRUE(Shown(title, "setobj_obj/SetViewUI/speed_toggle"));
  engine::Toggle* speed = title.AcquireComponent<engine::Toggle>("setobj_obj/SetViewUI/speed_toggle");
  ASSERT_NE(speed, nullptr);
  EXPECT_TRUE(speed->isOn());
  EXPECT_EQ(TextAt(title, "setobj_obj/SetViewUI/hp_btn/hpDirTxt_txt"), UITools::GetText(316));
  EXPECT_EQ(FramesIn(title.AcquireGameObject("setobj_obj")), 1) << "the view brings its own frame";

  // The close button must come last, since it hides the overlay that holds the other button.
  TapOnScreen({"setobj_obj/SetViewUI/hp_btn", "setobj_obj/setClose_btn"});
  EXPECT_EQ(engine::Engine::Get().settings().GetInt("show_hp_type", -1), 2);
  EXPECT_FALSE(Shown(title, "setobj_obj")) << "the close button lies on top of the view";
}

TEST_F(TitleSettings, SwitchingTheTableRelabelsTheSettingsView) {
  Data().SetLanguage(DataCache::zh);
  BeginGameUI& title = OpenTitle();
  // The old label is kept because comparing with GetText alone would also pass if the table had
  // never changed.
  std::string simplified = TextAt(title, "setobj_obj/SetViewUI/setTitle_txt");
  TapOnScreen({"zhtw_tog"});
  ASSERT_EQ(Data().nowLanguage, DataCache::zhtw);
  EXPECT_EQ(TextAt(title, "setobj_obj/SetViewUI/setTitle_txt"), UITools::GetText(215));
  EXPECT_NE(TextAt(title, "setobj_obj/SetViewUI/setTitle_txt"), simplified);
}

}  // namespace

#endif
