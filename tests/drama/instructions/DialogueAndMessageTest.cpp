// The dialogue and message boxes: where the dialogue sits, how long a message stays, how their
// close actions finish the step, and the place name.
#include <gtest/gtest.h>

#include "drama/instructions/MessageInstructions.h"
#include "drama/script/InstructType.h"
#include "tests/drama/FakeBattleMap.h"
#include "tests/drama/instructions/InstructionFixture.h"

namespace {

using DialogueAndMessage = InstructionFixture;

// Plays dialogue, message and place-name records and checks what reaches the panels. The tests
// start a step and read the recorded panel opening: speaker, text and low flag for a dialogue;
// text, kind and seconds for a message. These steps stay unfinished until the panel is closed, or
// finish at once when no usable panel opens. The tables of cases call SetUp for each case, so that
// each one expects just one opening.
DramasData Dialog(int unitID, int message) {
  DramasData record = InstructionRecord(kInstructTypeDialog);
  record.unitID = unitID;
  record.message = message;
  return record;
}

TEST_F(DialogueAndMessage, ABattleDialogueSitsHighOnlyOverTheBottomThreeRows) {
  struct Case {
    int row;  // of the speaker, hero 5, on a 15-row map; -1 puts him off the map
    bool low;
  };
  // On 15 rows the bottom three are 12 to 14, so row 12 gives the high box and row 11 the low one.
  // A speaker who is not on the map also gets the low box, and the map then receives no command.
  for (Case c : {Case{12, false}, Case{11, true}, Case{14, false}, Case{0, true}, Case{-1, true}}) {
    SetUp();
    FakeBattleMap map;
    map.height = 15;
    if (c.row >= 0) map.AddUnit(5, OwnerEnemy, 3, c.row);
    ScopedFakeBattleMap scoped(map);
    // This type is what makes it a battle dialogue; the next test also has a map with the speaker
    // on it but does not set the type.
    dmc->dramaType = kDramaTypeS;
    Data().dramaLanguageDic = {{"700", "Hold the ford!"}};
    ActionUnionPtr step = BuildAndStart(Dialog(5, 700));
    EXPECT_EQ(step->dspt, "Dialog");
    ASSERT_EQ(PanelOpenings().size(), 1u);
    const UIArgs& args = PanelOpenings()[0].args;
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(args[0].Get<int>(), 5);
    EXPECT_EQ(args[1].Get<std::string>(), "Hold the ford!");
    EXPECT_EQ(args[2].Get<bool>(), c.low) << "row " << c.row;
    std::vector<std::string> centred;
    if (c.row >= 0) centred.push_back("CenterAt 3 " + std::to_string(c.row) + " blink");
    EXPECT_EQ(map.commands, centred);
  }
}

TEST_F(DialogueAndMessage, AStoryDialogueSitsLowAndLeavesAnyBattleMapAlone) {
  FakeBattleMap map;
  map.AddUnit(5, OwnerPlayer, 3, 14);
  ScopedFakeBattleMap scoped(map);
  BuildAndStart(Dialog(5, 700));
  ASSERT_EQ(PanelOpenings().size(), 1u);
  EXPECT_TRUE(PanelOpenings()[0].args[2].Get<bool>());
  EXPECT_EQ(PanelOpenings()[0].args[1].Get<std::string>(), "700") << "a text id without a text shows itself";
  EXPECT_TRUE(map.commands.empty());
}

TEST_F(DialogueAndMessage, ClosingTheBoxFinishesTheStepWithoutDroppingAnEarlierCloseAction) {
  ActionUnionPtr first = BuildAndStart(Dialog(1, 1));
  EXPECT_FALSE(first->isDone);
  // A second dialogue while the box is still on top only refreshes it: both steps finish with it.
  ActionUnionPtr second = BuildAndStart(Dialog(2, 2));
  EXPECT_FALSE(second->isDone);
  // One close must finish both steps. If the second step replaced the close action instead of
  // adding to it, the first would wait for ever.
  ClosePanel(kDialogUIPath);
  EXPECT_TRUE(first->isDone);
  EXPECT_TRUE(second->isDone);
}

TEST_F(DialogueAndMessage, AStepWhosePanelIsMissingOrOfAnotherKindFinishes) {
  assets->Add(kDialogUIPath, R"({"name": "DialogUI", "rect": {}})");
  UIManager::RegisterUIClass<StandInPanel>("DialogUI");
  engine::LogCapture log;
  ActionUnionPtr wrongKind = BuildAndStart(Dialog(1, 1));
  EXPECT_TRUE(wrongKind->isDone);
  EXPECT_TRUE(log.Contains(kDialogUIPath));

  SetUp();
  // This text cannot be read as a panel template, so no panel opens and no close could ever finish
  // the step; it has to finish by itself.
  assets->Add(kHeroLvUpMessageUIPath, "not a template");
  log.Clear();
  DramasData message = InstructionRecord(kInstructTypeMessage);
  ActionUnionPtr missing = BuildAndStart(message);
  EXPECT_TRUE(missing->isDone);
  EXPECT_TRUE(log.Contains(kHeroLvUpMessageUIPath));
}

TEST_F(DialogueAndMessage, AMapMessageThatDoesNotWaitGoesAfterTwoSecondsEveryOtherStays) {
  struct Case {
    int kind;
    bool isWait;
    float seconds;
  };
  // Both conditions matter: the first case alone gives 2 seconds, the second differs from it only
  // in isWait and the third only in kind.
  for (Case c : {Case{kMessageBoxTypeMapMsg, false, 2}, Case{kMessageBoxTypeMapMsg, true, 99999},
                 Case{kMessageBoxTypeHeroLvUp, false, 99999}, Case{kMessageBoxTypeMassWord, true, 99999}}) {
    SetUp();
    Data().dramaLanguageDic = {{"31", "Spring\\nfloods"}};
    DramasData record = InstructionRecord(kInstructTypeMessage);
    record.message = 31;
    record.messageBoxType = c.kind;
    record.isWait = c.isWait;
    ActionUnionPtr step = BuildAndStart(record);
    // The description keeps the backslash and the n as two characters; only the text handed to the
    // panel has them turned into a line break.
    EXPECT_EQ(step->dspt, std::string("Message Display Spring\\nfloods") + MessageBoxTypeName(c.kind));
    EXPECT_FALSE(step->isDone);
    ASSERT_EQ(PanelOpenings().size(), 1u);
    const UIArgs& args = PanelOpenings()[0].args;
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(args[0].Get<std::string>(), "Spring\nfloods") << "the two characters became a line break";
    EXPECT_EQ(args[1].Get<int>(), c.kind);
    EXPECT_FLOAT_EQ(args[2].Get<float>(), c.seconds) << c.kind << " " << c.isWait;
    ClosePanel(kHeroLvUpMessageUIPath);
    EXPECT_TRUE(step->isDone);
  }
}

TEST_F(DialogueAndMessage, ThePlaceNameIsSetAndTheShownPanelsRefreshed) {
  Data().dramaLanguageDic = {{"80", "Red Cliff"}};
  UIManager::Instance().OpenUI(kDramaLayerUIPath);
  DramasData record = InstructionRecord(kInstructTypeSetPlaceName);
  record.placeName = 80;
  ActionUnionPtr step = Build(record)[0];
  EXPECT_EQ(step->dspt, "AddSetPlaceNameWithString Red Cliff");
  // Counted after the build, so that just the refresh caused by starting the step is measured.
  int before = PanelRefreshes();
  Start(step);
  EXPECT_EQ(Data().placeName, "Red Cliff");
  EXPECT_EQ(PanelRefreshes(), before + 1) << "the shown story HUD reads the new name";
}

}  // namespace
