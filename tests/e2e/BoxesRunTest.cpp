// The story's boxes as a player meets them in the first story scene: the chapter card, dialogue
// pages turned by taps, the choice, and the messages that follow the answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/ProgramRun.h"
#include "tests/e2e/RunHelpers.h"

using namespace e2e;

namespace {

// The chapter card is closed by its button; after that, a tap at the first answer's place every
// half second turns dialogue pages, takes the first answer and closes messages.
std::string StoryScript() {
  std::string script = "1.0 dump\n1.0 tap Canvas/DisplayArea/Normal/ChapterUI/close_btn\n";
  for (int step = 3; step < 60; ++step) {
    script += std::to_string(step * 0.5) + " dump\n";
    script += std::to_string(step * 0.5 + 0.25) + " click 640 334\n";
  }
  return script + "30 quit\n";
}

}  // namespace

TEST(BoxesRun, TheFirstStoryShowsItsChapterDialoguesChoiceAndMessages) {
  ProgramOptions options;
  options.args = {"--story", "0"};
  options.seed = 7;
  ProgramRun run = RunProgram(StoryScript(), options);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_FALSE(run.dumps.empty());

  const engine::Json& card = run.dumps[0];
  ASSERT_TRUE(IsOpen(card, "Prefab/UI/ChapterUI"));
  EXPECT_EQ(TextAt(card, "Canvas/DisplayArea/Normal/ChapterUI/num_txt").value_or(""), "第一章");
  EXPECT_FALSE(TextAt(card, "Canvas/DisplayArea/Normal/ChapterUI/info_txt").value_or("").empty());

  const std::string dialog = "Canvas/DisplayArea/Pop/DialogUI/back_obj/";
  const std::string choice = "Canvas/DisplayArea/Pop/InteractionUI/";
  std::vector<std::string> pages;
  int choiceAt = -1, messageAt = -1;
  for (size_t k = 1; k < run.dumps.size(); ++k) {
    const engine::Json& dump = run.dumps[k];
    std::vector<std::string> open = Panels(dump);
    if (open.empty()) continue;
    if (open.back() == "Prefab/UI/DialogUI") {
      EXPECT_FALSE(TextAt(dump, dialog + "nameTxt_txt").value_or("").empty()) << "dump " << k;
      std::string page = TextAt(dump, dialog + "info_txt").value_or("");
      if (pages.empty() || pages.back() != page) pages.push_back(page);
    }
    if (open.back() == "Prefab/UI/InteractionUI" && choiceAt < 0) {
      choiceAt = static_cast<int>(k);
      EXPECT_FALSE(TextAt(dump, choice + "title_txt").value_or("").empty());
      EXPECT_FALSE(TextAt(dump, choice + "select/select1_btn/select1Txt_txt").value_or("").empty());
      EXPECT_FALSE(TextAt(dump, choice + "select/select2_btn/select2Txt_txt").value_or("").empty());
      EXPECT_FALSE(TextAt(dump, choice + "select/select3_btn/select3Txt_txt").value_or("").empty()) << "three answers";
    }
    if (open.back() == "Prefab/UI/HeroLvUpMessageUI" && choiceAt >= 0 && messageAt < 0) {
      messageAt = static_cast<int>(k);
      std::string shown =
          TextAt(dump, "Canvas/DisplayArea/Pop/HeroLvUpMessageUI/back_obj/info_txt").value_or("") +
          TextAt(dump, "Canvas/DisplayArea/Pop/HeroLvUpMessageUI/dramaback_obj/dramainfo_txt").value_or("");
      EXPECT_FALSE(shown.empty());
    }
  }
  EXPECT_GE(pages.size(), 3u) << "the taps turned the dialogue on";
  for (const std::string& page : pages) EXPECT_FALSE(page.empty());
  EXPECT_GT(choiceAt, 0) << "the choice came";
  EXPECT_GT(messageAt, choiceAt) << "a message followed the answer";
}
