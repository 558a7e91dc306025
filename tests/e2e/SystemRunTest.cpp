// The save, load and feedback screens as a player meets them, headless on the demo content: a new
// game saved from the story menu into slot 10, that slot loaded from the title in a second run, and
// a report sent from the title's settings to the local object store, whose reply shows on the next
// opening.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "foundation/shell/BackupBundle.h"
#include "tests/e2e/ProgramRun.h"
#include "tests/e2e/RunHelpers.h"
#include "tests/fixtures/DemoContent.h"
#include "tests/fixtures/TempFolder.h"

using namespace e2e;

namespace {

const std::string kSave = "Canvas/DisplayArea/Pop/SaveUI/";
const std::string kLoad = "Canvas/DisplayArea/Pop/LoadUI/";
const std::string kFeedback = "Canvas/DisplayArea/Pop/FeedbackUI/";
const std::string kTips = "Canvas/DisplayArea/Pop/TipsBoxUI/";

void WriteWhole(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

// The event the first story scene of the demo's first story names, in the simplified table.
std::string FirstStoryEventName() {
  engine::Json story = ReadJsonFile(DemoContentFolder() / "dramas" / "RDrama0.json");
  for (const engine::Json& record : story["Story"][0]["Dramas"])
    if (record.contains("EventName")) return SceneText("RL0", record["EventName"].get<int>());
  return "";
}

// The row of the list that shows `slot` (the lists run 1, 2, 10, 11, …), under the screen's list object.
std::string SlotRow(const std::string& list, const std::string& item, int slot) {
  int row = slot < 10 ? slot - 1 : slot - 8;
  char number[16];
  std::snprintf(number, sizeof number, "%04d", row);
  return list + item + number + "/";
}

// A new game on normal, the chapter card closed, then taps at the dialogue box's place every half
// second until the first scene opens the story menu (at about 16.5 s on the demo); no tap after that,
// so none reaches a figure on the stage.
std::string NewGameToTheStoryMenu() {
  std::string script = "0.5 tap " + kTitle + "zh_tog\n1 tap " + kTitle + "game_obj/begin_btn\n1.5 tap " + kTitle +
                       "difficulty_obj/normal_btn\n2.5 tap Canvas/DisplayArea/Normal/ChapterUI/close_btn\n";
  for (int step = 6; step <= 32; ++step) script += std::to_string(step * 0.5 + 0.25) + " click 640 334\n";
  return script;
}

// The lines of the error stream; a clean run has none.
void ExpectNoErrors(const ProgramRun& run) { EXPECT_TRUE(run.ErrorLines().empty()) << run.errors; }

TEST(SaveRun, TheStoryMenuSavesToSlotTenAndTheTitleLoadsItBackIntoTheMenu) {
  const std::string eventName = FirstStoryEventName();
  ASSERT_FALSE(eventName.empty());
  TempFolder data;
  ProgramOptions options;
  options.seed = 7;
  options.dataDir = data.Path();

  const std::string slot10 = SlotRow(kSave + "saveItem_obj/", "SaveItemUI", 10);
  ProgramRun save = RunProgram(NewGameToTheStoryMenu() + "17 dump\n17.5 tap " + kStoryHud +
                                   "ui_obj/save_btn\n18 dump\n" + "18.5 tap " + slot10 + "no_btn\n19 dump\n19.5 quit\n",
                               options);
  ASSERT_EQ(save.exitCode, 0) << save.errors;
  ExpectNoErrors(save);
  ASSERT_EQ(save.dumps.size(), 4u);

  const engine::Json& menu = save.dumps[0];
  EXPECT_EQ(Panels(menu), std::vector<std::string>{"Prefab/UI/DramaLayerUI"});
  EXPECT_EQ(TextAt(menu, kStoryHud + "title/eventName_txt"), eventName);
  EXPECT_EQ(ButtonInteractable(menu, kStoryHud + "ui_obj/save_btn"), true);

  // The list: the story autosave the menu wrote, the empty battle autosave, slot 10 empty.
  const engine::Json& slots = save.dumps[1];
  ASSERT_TRUE(IsOpen(slots, "Prefab/UI/SaveUI"));
  EXPECT_EQ(TextAt(slots, kSave + "title_txt"), GameText(158));
  const std::string autosave = SlotRow(kSave + "saveItem_obj/", "SaveItemUI", 1);
  EXPECT_EQ(TextAt(slots, autosave + "save_btn/type_txt"), GameText(153));
  EXPECT_EQ(TextAt(slots, autosave + "save_btn/eventName_txt"), eventName);
  EXPECT_EQ(TextAt(slots, SlotRow(kSave + "saveItem_obj/", "SaveItemUI", 2) + "no_btn/noTxt_txt"), GameText(156));
  EXPECT_EQ(TextAt(slots, slot10 + "no_btn/noTxt_txt"), GameText(75));
  EXPECT_EQ(TextAt(slots, SlotRow(kSave + "saveItem_obj/", "SaveItemUI", 27) + "no_btn/noTxt_txt"), GameText(75));

  // Saving closes the screen over the story menu.
  EXPECT_EQ(Panels(save.dumps[2]), std::vector<std::string>{"Prefab/UI/DramaLayerUI"});

  engine::Json file = Decipher(data / "SaveData10");
  ASSERT_TRUE(file.is_object()) << "SaveData10 is missing or the tool cannot decipher it";
  EXPECT_EQ(file["SaveType"], "R");
  EXPECT_EQ(file["FileName"], "SaveData10");
  EXPECT_EQ(file["CurrentRDrama"], 0);
  EXPECT_EQ(file["EventName"], eventName);
  EXPECT_TRUE(file["DramaLayerData"].is_object());
  EXPECT_FALSE(file.contains("GameLayerDic")) << "a story save";

  // A second run on the same data: the title's load screen lists slot 10 as a story save.
  const std::string loadRow = SlotRow(kLoad + "loadItem_obj/", "LoadItemUI", 10);
  ProgramRun load = RunProgram("0.5 tap " + kTitle + "zh_tog\n1 tap " + kTitle + "game_obj/load_btn\n1.5 dump\n2 tap " +
                                   loadRow + "load_btn\n3 dump\n5 dump\n5.5 quit\n",
                               options);
  ASSERT_EQ(load.exitCode, 0) << load.errors;
  ExpectNoErrors(load);
  ASSERT_EQ(load.dumps.size(), 4u);

  const engine::Json& list = load.dumps[0];
  ASSERT_TRUE(IsOpen(list, "Prefab/UI/LoadUI"));
  EXPECT_EQ(TextAt(list, kLoad + "title_txt"), GameText(155));
  EXPECT_EQ(TextAt(list, loadRow + "load_btn/eventName_txt"), eventName);
  EXPECT_EQ(TextAt(list, loadRow + "load_btn/placeName_txt"), file["PlaceName"].get<std::string>());
  EXPECT_EQ(TextAt(list, loadRow + "load_btn/type_txt"), GameText(154));
  EXPECT_EQ(TextAt(list, loadRow + "load_btn/time_txt"), file["Time"].get<std::string>());
  EXPECT_NE(TextAt(list, loadRow + "load_btn/lv_txt").value_or("").find(std::to_string(file["Level"].get<int>())),
            std::string::npos);
  EXPECT_FALSE(TextAt(list, loadRow + "no_obj/noTxt_txt").has_value()) << "a filled row hides its empty label";
  EXPECT_EQ(TextAt(list, SlotRow(kLoad + "loadItem_obj/", "LoadItemUI", 11) + "no_obj/noTxt_txt"), GameText(75));

  // A story save resumes in the story menu: the HUD names the saved event, the menu's buttons are
  // there and no scene runs, now or two seconds later.
  for (size_t k : {size_t(1), size_t(2)}) {
    SCOPED_TRACE(k);
    const engine::Json& resumed = load.dumps[k];
    EXPECT_EQ(Panels(resumed), std::vector<std::string>{"Prefab/UI/DramaLayerUI"});
    EXPECT_EQ(TextAt(resumed, kStoryHud + "title/eventName_txt"), eventName);
    EXPECT_EQ(TextAt(resumed, kStoryHud + "title/placeName_txt"), file["PlaceName"].get<std::string>());
    for (const char* button : {"load_btn", "save_btn", "ready_btn", "fight_btn"})
      EXPECT_EQ(ButtonInteractable(resumed, kStoryHud + "ui_obj/" + button), true) << button;
  }
}

// The objects of the local store's support folder in the data folder, by name.
std::vector<std::filesystem::path> StoredObjects(const std::filesystem::path& data) {
  std::vector<std::filesystem::path> objects;
  std::filesystem::path folder = data / "objectstore" / "support" / "qox";
  if (!std::filesystem::is_directory(folder)) return objects;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) objects.push_back(entry.path());
  return objects;
}

std::string OpenFeedbackFromTheTitle() {
  return "0.5 tap " + kTitle + "zh_tog\n1 tap " + kTitle + "game_obj/set_btn\n1.5 tap " + kTitle +
         "setobj_obj/SetViewUI/Feedback_btn\n2 dump\n";
}

TEST(FeedbackRun, AReportFromTheTitleReachesTheLocalStoreAndTheSupportsReplyShowsOnTheNextOpening) {
  const std::string device = "e2edevice0123456789abcdef";
  const std::string report = "第二章的桥上人物走不动了";
  TempFolder data;
  WriteWhole(data / "device_id", device);
  WriteWhole(data / "objectstore.json", R"({"endpoint": "local"})");
  unsetenv("WARBANNER_OSS_ENDPOINT");
  ProgramOptions options;
  options.seed = 7;
  options.dataDir = data.Path();

  ProgramRun sent = RunProgram(OpenFeedbackFromTheTitle() + "2.5 tap " + kFeedback + "des_InputField\n3 text " +
                                   report + "\n3.5 dump\n4 tap " + kFeedback + "up_btn\n4.5 dump\n5 quit\n",
                               options);
  ASSERT_EQ(sent.exitCode, 0) << sent.errors;
  ExpectNoErrors(sent);
  ASSERT_EQ(sent.dumps.size(), 4u);

  const engine::Json& opened = sent.dumps[0];
  ASSERT_TRUE(IsOpen(opened, "Prefab/UI/FeedbackUI"));
  EXPECT_EQ(TextAt(opened, kFeedback + "up_btn/upTxt_txt"), GameText(305));
  EXPECT_EQ(TextAt(opened, kFeedback + "tips_txt"), GameText(306));
  EXPECT_EQ(TextAt(opened, kFeedback + "des_InputField/Placeholder"), GameText(307));
  EXPECT_EQ(TextAt(sent.dumps[1], kFeedback + "des_InputField/Text"), report);

  // Sent: the screen is gone and the tip box thanks the player.
  const engine::Json& thanked = sent.dumps[2];
  EXPECT_FALSE(IsOpen(thanked, "Prefab/UI/FeedbackUI"));
  ASSERT_TRUE(IsOpen(thanked, "Prefab/UI/TipsBoxUI"));
  EXPECT_EQ(TextAt(thanked, kTips + "info_txt"), GameText(303));

  std::vector<std::filesystem::path> objects = StoredObjects(data.Path());
  ASSERT_EQ(objects.size(), 1u) << "one upload in the store's folder under the data folder";
  const std::string name = objects[0].filename().string();
  ASSERT_EQ(name.rfind(device + "_", 0), 0u) << name;
  EXPECT_EQ(name.find_first_not_of("0123456789", device.size() + 1), std::string::npos) << "then Unix seconds";
  engine::Json upload = ReadJsonFile(objects[0]);
  ASSERT_TRUE(upload.is_object()) << ReadWhole(objects[0]);
  std::vector<std::string> keys;
  for (auto& [key, value] : upload.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"msg", "ver", "save"}));
  EXPECT_EQ(upload["msg"], report);
  EXPECT_EQ(upload["ver"], "ver.1.12");
  auto bundle = BackupBundle::Decode(engine::ReadText(upload, "save"));
  ASSERT_TRUE(bundle.has_value()) << "the save bundle decodes";
  EXPECT_TRUE(bundle->data.is_array());

  // The support answers for this device. The title, seeing an upload wait for its reply, shows it in
  // a tip box at once; closed, the feedback screen shows it as the support's last reply.
  const std::string reply = "已在新版本修好，谢谢";
  WriteWhole(data / "objectstore" / "support" / "qox" / device, reply + "_1767000000");
  ProgramRun answered =
      RunProgram("0.5 dump\n1 tap " + kTips + "define_btn\n1.5 tap " + kTitle + "zh_tog\n2 tap " + kTitle +
                     "game_obj/set_btn\n2.5 tap " + kTitle + "setobj_obj/SetViewUI/Feedback_btn\n3 dump\n3.5 quit\n",
                 options);
  ASSERT_EQ(answered.exitCode, 0) << answered.errors;
  ExpectNoErrors(answered);
  ASSERT_EQ(answered.dumps.size(), 3u);
  const engine::Json& tip = answered.dumps[0];
  EXPECT_EQ(Panels(tip), (std::vector<std::string>{"Prefab/UI/BeginGameUI", "Prefab/UI/TipsBoxUI"}));
  EXPECT_EQ(TextAt(tip, kTips + "info_txt"), reply);
  const engine::Json& reopened = answered.dumps[1];
  EXPECT_EQ(Panels(reopened), (std::vector<std::string>{"Prefab/UI/BeginGameUI", "Prefab/UI/FeedbackUI"}))
      << "the reply was taken once";
  EXPECT_EQ(TextAt(reopened, kFeedback + "backTips_txt"), reply);
}

}  // namespace
