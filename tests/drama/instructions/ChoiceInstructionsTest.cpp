// The choice box: opened with the answers, its buttons bound by the step, an answer running its
// branch as a child drama named with its text.
#include <gtest/gtest.h>

#include "drama/script/InstructType.h"
#include "tests/drama/instructions/InstructionFixture.h"

namespace {

// Follows a choice step from its start to the branch it runs. Choice sets up three answer texts
// and a record with one branch per answer, BuildAndStart opens the box, and Button finds a button
// so that the tests can count its listeners or tap it. What a tap did is read from the step, the
// box and the child of the controller. The tests also cover a missing third answer, a reused box
// and boxes that cannot be answered.
class ChoiceInstructions : public InstructionFixture {
 protected:
  DramasData Choice(int word3) {
    Data().dramaLanguageDic = {{"11", "Fight"}, {"12", "Flee"}, {"13", "Parley"}};
    DramasData record = Record(kInstructTypeInteraction);
    record.word1 = 11;
    record.word2 = 12;
    record.word3 = word3;
    record.subDrama1 = {Record(kInstructTypeDramaOver)};
    // Only the second branch sets variable 900, so reading it as true proves that this branch ran
    // and not just that a child drama got its name.
    DramasData marker = Record(kInstructTypeVariableSet);
    marker.variableIndex = 900;
    marker.value = 1;
    record.subDrama2 = {marker, Record(kInstructTypeDramaOver)};
    record.subDrama3 = {Record(kInstructTypeDramaOver)};
    return record;
  }
  static engine::Button* Button(int k) {
    UIBase* box = Panel(kInteractionUIPath);
    return box ? box->AcquireComponent<engine::Button>("select/select" + std::to_string(k) + "_btn") : nullptr;
  }
};

TEST_F(ChoiceInstructions, TheBoxOpensWithTheAnswersAndWaitsForOne) {
  ActionUnionPtr step = BuildAndStart(Choice(13));
  EXPECT_EQ(step->dspt, "");
  EXPECT_FALSE(step->isDone);
  ASSERT_EQ(PanelOpenings().size(), 1u);
  EXPECT_EQ(PanelOpenings()[0].panel, "InteractionUI");
  const UIArgs& args = PanelOpenings()[0].args;
  ASSERT_EQ(args.size(), 3u);
  EXPECT_EQ(args[0].Get<std::string>(), "Fight");
  EXPECT_EQ(args[1].Get<std::string>(), "Flee");
  EXPECT_EQ(args[2].Get<std::string>(), "Parley");
  for (int k = 1; k <= 3; ++k) {
    ASSERT_NE(Button(k), nullptr);
    EXPECT_EQ(Button(k)->onClick.ListenerCount(), 1u) << k;
  }
  EXPECT_EQ(Panel(kInteractionUIPath)->uiType, UIType::PopUp);
}

TEST_F(ChoiceInstructions, AThirdWordOfMinusOneLeavesTheThirdButtonUnbound) {
  ActionUnionPtr step = BuildAndStart(Choice(-1));
  EXPECT_EQ(PanelOpenings()[0].args[2].Get<std::string>(), "");
  ASSERT_NE(Button(3), nullptr);
  EXPECT_EQ(Button(3)->onClick.ListenerCount(), 0u);
  EXPECT_EQ(Button(2)->onClick.ListenerCount(), 1u);
}

TEST_F(ChoiceInstructions, ABoxReusedForTwoAnswersDropsTheEarlierThirdListener) {
  BuildAndStart(Choice(13));
  // The same box is opened again, so its third button would still hold the listener of the first
  // choice unless the second start clears it.
  ClosePanel(kInteractionUIPath);
  BuildAndStart(Choice(-1));
  EXPECT_EQ(Button(3)->onClick.ListenerCount(), 0u);
}

TEST_F(ChoiceInstructions, TheSecondAnswerFinishesTheStepClosesTheBoxAndRunsItsBranch) {
  ActionUnionPtr step = BuildAndStart(Choice(13));
  int closed = 0;
  Panel(kInteractionUIPath)->closeAction = [&closed] { ++closed; };
  // No frame is run after the tap, so closing the box, naming the child and setting variable 900
  // must all happen inside Invoke.
  Button(2)->onClick.Invoke();
  EXPECT_TRUE(step->isDone);
  EXPECT_EQ(closed, 1) << "closing ran the box's close action";
  EXPECT_FALSE(Panel(kInteractionUIPath)->gameObject()->activeSelf());
  EXPECT_EQ(ChildName(*dmc), "Flee");
  EXPECT_TRUE(Data().VarValueWith(900)) << "the branch started at once";
  Button(2)->onClick.Invoke();
  Button(1)->onClick.Invoke();
  EXPECT_EQ(ChildName(*dmc), "Flee") << "a second tap on a closed box chooses nothing";
}

TEST_F(ChoiceInstructions, AChoiceBoxThatCannotOpenDoesNotHangTheDrama) {
  assets->Add(kInteractionUIPath, R"({"name": "Broken", "rect": {}})");
  UIManager::RegisterUIClass<StandInPanel>("InteractionUI");  // no choice box behind the path
  engine::LogCapture log;
  ActionUnionPtr step = BuildAndStart(Choice(13));
  EXPECT_TRUE(step->isDone);
  EXPECT_TRUE(log.Contains(kInteractionUIPath));

  // The set-up is run again by hand so that the second case does not open its box with the
  // StandInPanel class registered above.
  SetUp();
  assets->Add(kInteractionUIPath, R"({"name": "InteractionUI", "rect": {}})");  // a box without buttons
  log.Clear();
  ActionUnionPtr unanswerable = BuildAndStart(Choice(13));
  EXPECT_TRUE(unanswerable->isDone);
  EXPECT_TRUE(log.Contains("no answer buttons"));
}

}  // namespace
