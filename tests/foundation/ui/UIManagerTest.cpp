/*
 * Tests how the UI manager opens, caches, stacks and closes panels, and how it fits the canvas to
 * the screen. Opening a path loads its template, attaches the class registered for it and puts the
 * panel on top of a history; closing steps back through that history, while the panel itself stays
 * cached until it is released. The tests read the order of hooks from the Journal and the outcome
 * from HistoryNames() and VisibleNames(). Several change the screen, scene or templates first,
 * because the manager picks these up when it is first used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/RectLayout.h"
#include "foundation/data/GameReset.h"
#include "tests/foundation/ui/UIFixture.h"

using namespace engine;

namespace {

using UIManagerTest = UIFixture;

TEST_F(UIManagerTest, APanelInitialisesInOrderBeforeItsPathAndClassAreSet) {
  RecordingPanel* a = Open("A", {UIArg(7)});
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A.AutoGetComponents", "A.GetComponents", "A.Events", "A.OnInit",
                                                 "A.OnDisplay", "A.Refresh"}));
  // Still empty while OnInit runs; path and the final class name are filled in afterwards, so a
  // panel's OnInit cannot rely on them.
  EXPECT_EQ(a->pathDuringInit, "");
  EXPECT_EQ(a->path, "Prefab/UI/A");
  EXPECT_EQ(a->selfType, "A");
  EXPECT_EQ(a->uiType, UIType::Normal);
  EXPECT_EQ(a->transform().parent(), Manager().rootRect());
  ASSERT_EQ(a->lastArgs.size(), 1u);
  EXPECT_EQ(a->lastArgs[0].Get<int>(), 7);
}

TEST_F(UIManagerTest, ThePanelClassComesFromThePathNotTheObjectName) {
  // The path ends in C but the object inside is called "SomethingElse". During OnInit selfType
  // still carries the object's name; then the name from the path replaces it.
  assets->Add("Prefab/UI/C", PanelTemplate("SomethingElse"));
  RecordingPanel* c = Open("C");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->selfTypeDuringInit, "SomethingElse");
  EXPECT_EQ(c->selfType, "C");
  EXPECT_EQ(Manager().GetUI("Prefab/UI/C"), c);
}

TEST_F(UIManagerTest, ReopeningTheTopPanelOnlyRefreshesIt) {
  RecordingPanel* a = Open("A", {UIArg(1)});
  Journal().clear();
  // The panel is already on top, so the new arguments are dropped: OnDisplay does not run,
  // lastArgs keeps 1 and the history gets no second entry.
  EXPECT_EQ(Open("A", {UIArg(2)}), a);
  EXPECT_EQ(Journal(), std::vector<std::string>{"A.Refresh"});
  EXPECT_EQ(a->lastArgs[0].Get<int>(), 1);
  EXPECT_EQ(HistoryNames(), "A");

  // Opening the top panel again does not make it active either, so one that was hidden by hand
  // stays hidden.
  a->gameObject()->SetActive(false);
  Open("A");
  EXPECT_FALSE(a->gameObject()->activeSelf());
}

// Ops: "A" opens A as a normal panel, "P!" as a pop-up, "close" closes the top panel and
// "close A" closes A wherever it stands.
struct HistoryCase {
  std::vector<std::string> ops;
  std::string history;
  std::string visible;
};

TEST_F(UIManagerTest, HistoryAndVisibility) {
  // Opening a normal panel hides only the one that was on top: after A, P!, B the pop-up P is
  // hidden, yet A below it stays visible. Closing removes one entry: A, B, A, close leaves A,B and
  // shows B. In P!, B, P!, close the pop-up keeps its earlier entry and remains visible, whereas
  // the normal panel A in the case before is hidden.
  const std::vector<HistoryCase> cases = {
      {{"A", "A"}, "A", "A"},
      {{"A", "B", "A", "close"}, "A,B", "B"},
      {{"A", "P!"}, "A,P", "A,P"},
      {{"A", "P!", "B"}, "A,P,B", "A,B"},
      {{"P!", "B", "P!", "close"}, "P,B", "B,P"},
      {{"A", "B", "close A"}, "A,B", "B"},
      {{"A", "B", "close", "close"}, "", ""},
  };
  for (const HistoryCase& c : cases) {
    // Each case needs an empty history, so the whole fixture is set up again.
    SetUp();
    for (const std::string& op : c.ops) {
      if (op == "close") {
        ASSERT_NE(Manager().GetCurrentUIBase(), nullptr);
        Manager().GetCurrentUIBase()->Close();
      } else if (op.rfind("close ", 0) == 0) {
        // Goes through the cache because the panel may lie anywhere in the history, not just on
        // top.
        Cached(op.substr(6))->Close();
      } else if (op.back() == '!') {
        ASSERT_NE(OpenPop(op.substr(0, op.size() - 1)), nullptr);
      } else {
        ASSERT_NE(Open(op), nullptr);
      }
    }
    std::string label = ::testing::PrintToString(c.ops);
    EXPECT_EQ(HistoryNames(), c.history) << label;
    EXPECT_EQ(VisibleNames(), c.visible) << label;
  }
}

TEST_F(UIManagerTest, TheBackStepShowsThePreviousPanelWithOnBackOnly) {
  Open("A");
  Open("B");
  Open("A");
  Journal().clear();
  Manager().GetCurrentUIBase()->Close();
  // Stepping back runs neither OnDisplay nor Refresh on B, so a panel that must update on return
  // has to do it in OnBack.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A.OnHide", "B.OnBack"}));
  EXPECT_EQ(Manager().GetCurrentUIBase(), Cached("B"));
  EXPECT_EQ(Manager().GetPreviousUIBase(), Cached("A"));
  // The history is now A,B with B on top. The check finds A but not B, so it tells whether a panel
  // lies below the top, not whether it is open.
  EXPECT_TRUE(Manager().CheckInUiHistory("A"));
  EXPECT_FALSE(Manager().CheckInUiHistory("B"));
}

TEST_F(UIManagerTest, ClosingAPanelBelowTheTopOnlyRunsItsCloseCallback) {
  RecordingPanel* a = Open("A");
  int closed = 0;
  a->closeAction = [&] { ++closed; };
  Open("B");
  Journal().clear();
  // A is not on top, so closing it changes neither the history nor what is visible. The close
  // action is used up by the first call, and the second finds nothing to run.
  a->Close();
  a->Close();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(HistoryNames(), "A,B");
}

TEST_F(UIManagerTest, ACloseCallbackThatOpensAnotherPanelCancelsTheBackStep) {
  Open("A");
  RecordingPanel* b = Open("B");
  // The action opens C while B is being closed. A back step after that would act on C, the new
  // top, so it is given up and B keeps its place in the history.
  b->closeAction = [this] { Open("C"); };
  b->Close();
  EXPECT_EQ(HistoryNames(), "A,B,C");
  EXPECT_EQ(VisibleNames(), "C");
}

TEST_F(UIManagerTest, APanelFirstOpenedAsAPopUpKeepsItsRootAndBackBehaviour) {
  RecordingPanel* p = OpenPop("P");
  Open("B");
  // Opened by the normal route this time: B is hidden as under a normal panel, but the type and
  // parent from the first opening stay.
  EXPECT_EQ(Open("P"), p);
  EXPECT_EQ(p->uiType, UIType::PopUp);
  EXPECT_EQ(p->transform().parent(), &Manager().pop->transform());
  EXPECT_EQ(VisibleNames(), "P");
  p->Close();
  // P still has its first entry in the history, and as a pop-up it is not hidden when the later
  // entry goes.
  EXPECT_TRUE(p->gameObject()->activeSelf());
}

TEST_F(UIManagerTest, PopUpsDrawInHistoryOrder) {
  RecordingPanel* p = OpenPop("P");
  RecordingPanel* q = OpenPop("Q");
  EXPECT_LT(p->transform().GetSiblingIndex(), q->transform().GetSiblingIndex());
  // P moves above Q, and the history becomes P,Q,P. Closing removes the last entry, so the drawing
  // order has to return to P below Q.
  OpenPop("P");
  EXPECT_GT(p->transform().GetSiblingIndex(), q->transform().GetSiblingIndex());
  Manager().GetCurrentUIBase()->Close();
  EXPECT_LT(p->transform().GetSiblingIndex(), q->transform().GetSiblingIndex());
}

TEST_F(UIManagerTest, TheLastPanelClosesWithALogLine) {
  Open("A");
  LogCapture log;
  Manager().GetCurrentUIBase()->Close();
  EXPECT_TRUE(log.Contains("这是最后一个ui"));
  EXPECT_EQ(HistoryNames(), "");
  // With an empty history there is nothing to show; the call only has to return without a crash.
  Manager().ShowPreviousUI("Prefab/UI/A");
}

TEST_F(UIManagerTest, ReleaseReleasesEveryCachedPanel) {
  Ref<RecordingPanel> a(Open("A"));
  Ref<RecordingPanel> b(Open("B"));
  Journal().clear();
  // Works on the cache, not on what is visible: A is hidden behind B and is released as well. The
  // Refs read null before another frame has run.
  Manager().Release();
  EXPECT_EQ(JournalCount("A.OnRelease"), 1);
  EXPECT_EQ(JournalCount("B.OnRelease"), 1);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_EQ(Manager().GetUI("Prefab/UI/A"), nullptr);
  EXPECT_EQ(HistoryNames(), "");
  Engine::Get().RunFrame();
  ASSERT_NE(Open("A"), nullptr);
  // The journal was cleared after the first opening, so this one line proves that the panel was
  // built anew and not taken from the cache.
  EXPECT_EQ(JournalCount("A.OnInit"), 1);
}

TEST_F(UIManagerTest, ReleaseUIDropsEveryHistoryEntryWithoutOnRelease) {
  Open("A");
  Open("B");
  Ref<RecordingPanel> a(Open("A"));
  Journal().clear();
  // The history was A,B,A, and both entries of A go. Unlike Release(), this does not call
  // OnRelease, so cleanup placed in that hook does not run here.
  Manager().ReleaseUI("Prefab/UI/A");
  EXPECT_FALSE(a);
  EXPECT_EQ(HistoryNames(), "B");
  EXPECT_EQ(JournalCount("A.OnRelease"), 0);
  // Releasing a path that is no longer cached does nothing.
  Manager().ReleaseUI("Prefab/UI/A");
}

TEST_F(UIManagerTest, APanelThatCannotLoadChangesNothing) {
  RecordingPanel* a = Open("A");
  LogCapture log;
  EXPECT_EQ(Manager().OpenUI("Prefab/UI/Missing"), nullptr);
  EXPECT_TRUE(log.Contains("load ui fail Prefab/UI/Missing"));
  // The template loads here, but no class is registered for it. Nothing may be cached, or a later
  // opening would find a half-made panel.
  EXPECT_EQ(Manager().OpenUI("Prefab/UI/NoClass"), nullptr);
  EXPECT_EQ(Manager().GetUI("Prefab/UI/NoClass"), nullptr);
  EXPECT_EQ(HistoryNames(), "A");
  EXPECT_TRUE(a->gameObject()->activeSelf());
  Engine::Get().RunFrame();
  // Only A may be left under the two roots; an object remaining from the failed opening would
  // raise the count.
  EXPECT_EQ(Manager().pop->transform().childCount() + Manager().rootRect()->childCount(), 1);
}

TEST_F(UIManagerTest, BulkCloseRefreshAndPopUpRemoval) {
  RecordingPanel* a = Open("A");
  RecordingPanel* b = Open("B");
  RecordingPanel* p = OpenPop("P");
  Journal().clear();
  Manager().RefreshActiveUI();
  // A is hidden behind B and is skipped. The pop-up did not hide B, so both of these are
  // refreshed.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"B.Refresh", "P.Refresh"}));

  Manager().CloseAllPopUpUI();
  EXPECT_EQ(HistoryNames(), "A,B");
  EXPECT_FALSE(p->gameObject()->activeSelf());
  EXPECT_TRUE(b->gameObject()->activeSelf());

  Manager().CloseAllUI();
  EXPECT_EQ(HistoryNames(), "");
  EXPECT_FALSE(b->gameObject()->activeSelf());
  EXPECT_FALSE(a->gameObject()->activeSelf());
  // Closing in bulk only hides panels and empties the history; the objects stay cached for the
  // next opening.
  EXPECT_EQ(Manager().GetUI("Prefab/UI/A"), a);
}

// Hidden and out of the history, a panel can no longer be closed by anyone: whoever waits on it
// (a script step behind its close action) hears at once that it ended, once.
TEST_F(UIManagerTest, PanelsPutAwayInBulkRunTheirCloseActionsOnce) {
  RecordingPanel* a = Open("A");
  RecordingPanel* p = OpenPop("P");
  std::vector<std::string> ran;
  a->closeAction = [&] { ran.push_back("A"); };
  p->closeAction = [&] { ran.push_back("P"); };
  Manager().CloseAllPopUpUI();
  EXPECT_EQ(ran, std::vector<std::string>{"P"});
  // The action is cleared when it runs, so a later close cannot run it again.
  EXPECT_EQ(p->closeAction, nullptr);

  // A panel hidden under a normal panel is put away too.
  RecordingPanel* b = Open("B");
  EXPECT_FALSE(a->gameObject()->activeSelf());
  Manager().CloseAllUI();
  EXPECT_EQ(ran, (std::vector<std::string>{"P", "A"}));
  EXPECT_FALSE(b->gameObject()->activeSelf());
  Manager().CloseAllUI();
  EXPECT_EQ(ran.size(), 2u) << "each action runs once";
}

TEST_F(UIManagerTest, BulkOperationsSurviveHandlersThatOpenPanels) {
  RecordingPanel* a = Open("A");
  a->onRefresh = [this](RecordingPanel& self) {
    self.onRefresh = nullptr;
    OpenPop("P");
  };
  a->onRelease = [this](RecordingPanel&) { Open("C"); };
  Manager().RefreshActiveUI();
  EXPECT_EQ(HistoryNames(), "A,P");
  // A's release handler opens C while the manager is going through its panels. C must not be swept
  // up with the old ones, and the frame below shows that it is not removed later either.
  Manager().Release();
  EXPECT_EQ(HistoryNames(), "C");
  ASSERT_NE(Cached("C"), nullptr);
  Engine::Get().RunFrame();
  EXPECT_TRUE(Cached("C")->gameObject()->activeSelf());
}

TEST_F(UIManagerTest, APanelMayCloseOrReleaseItselfInItsOwnButtonHandler) {
  Open("A");
  RecordingPanel* b = Open("B");
  auto* button = b->AcquireComponent<Button>("Close");
  ASSERT_NE(button, nullptr);
  b->onClick = [](RecordingPanel& self) { self.Close(); };
  button->onClick.Invoke();
  EXPECT_EQ(HistoryNames(), "A");
  EXPECT_EQ(VisibleNames(), "A");

  RecordingPanel* c = Open("C");
  Ref<RecordingPanel> released(c);
  c->onClick = [this](RecordingPanel& self) {
    // The handler goes on using self after the release, so the panel's memory has to last until
    // the handler returns, although a Ref to it already reads null.
    Manager().ReleaseUI(self.path);
    self.Note("after release");
  };
  c->AcquireComponent<Button>("Close")->onClick.Invoke();
  EXPECT_FALSE(released);
  Engine::Get().RunFrame();
  EXPECT_EQ(HistoryNames(), "A");
}

TEST_F(UIManagerTest, BindingAButtonTwiceLeavesOneHandler) {
  RecordingPanel* a = Open("A");
  auto* button = a->AcquireComponent<Button>("Close");
  int clicks = 0;
  // Opening the panel has already bound this button in Events(). Binding replaces what was there,
  // by name as well as by pointer, so one click counts once.
  a->ButtonOnClickEvent("Close", [&] { ++clicks; });
  a->ButtonOnClickEvent(button, [&] { ++clicks; });
  button->onClick.Invoke();
  EXPECT_EQ(clicks, 1);
  LogCapture log;
  a->ButtonOnClickEvent("Missing", [&] { ++clicks; });
  EXPECT_TRUE(log.Contains("Not found Component,maybe Missing is not absolute path."));
}

TEST_F(UIManagerTest, FindChildSearchesDepthFirstInChildOrder) {
  GameObject* top = CreateGameObject("top");
  GameObject* first = CreateGameObject("first", &top->transform());
  GameObject* second = CreateGameObject("second", &top->transform());
  GameObject* deepInner = CreateGameObject("Inner", &CreateGameObject("deep", &first->transform())->transform());
  GameObject* deepLabel = CreateGameObject("Label", &deepInner->transform());
  GameObject* shallowInner = CreateGameObject("Inner", &second->transform());
  CreateGameObject("Label", &shallowInner->transform());
  // Both "deep" and "second" hold an Inner/Label. The search finishes everything under "first"
  // before it looks at "second", so the deeper label wins; a search level by level would return
  // the other one. The path may begin at any descendant, not just at a direct child.
  EXPECT_EQ(UIExtension::FindChild(&top->transform(), "Inner/Label"), &deepLabel->transform());
  EXPECT_EQ(UIExtension::FindChild(&top->transform(), "second"), &second->transform());
  EXPECT_EQ(UIExtension::FindChild(&top->transform(), "none"), nullptr);
}

TEST_F(UIManagerTest, OverlaysAndTheAskBox) {
  EXPECT_FALSE(Manager().lockTouch->activeSelf());
  EXPECT_FALSE(Manager().loading->activeSelf());
  Manager().LockAllTouch(true);
  EXPECT_TRUE(Manager().IsLockTouch());
  // Hides the display area as a whole, so the panels inside keep their own active flags for
  // ShowAllUI.
  Manager().HideAllUI();
  EXPECT_FALSE(Manager().displayArea->activeSelf());
  Manager().ShowAllUI();
  EXPECT_TRUE(Manager().displayArea->activeSelf());

  UIManager::RegisterUIClass<RecordingPanel>("AskBoxUI");
  assets->Add("Prefab/UI/AskBoxUI", PanelTemplate("AskBoxUI"));
  int confirmed = 0;
  Manager().ShowAskBoxUI(
      "sure?", [&] { ++confirmed; }, nullptr);
  auto* box = dynamic_cast<RecordingPanel*>(Manager().GetCurrentUIBase());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->uiType, UIType::PopUp);
  ASSERT_EQ(box->lastArgs.size(), 3u);
  EXPECT_EQ(box->lastArgs[0].Get<std::string>(), "sure?");
  box->lastArgs[1].Invoke();
  EXPECT_EQ(confirmed, 1);
  // A missing cancel action is still passed on as a null argument, so the box can count on three
  // arguments and has to check this one before invoking it.
  EXPECT_TRUE(box->lastArgs[2].IsNull());
}

TEST_F(UIManagerTest, MissingRootsAreCreatedUnderTheDisplayAreaInTheOverlaysOrder) {
  // Removed before the manager is first used in this test, so that it has to make them itself.
  for (const char* name : {"Pop", "Message"}) Destroy(CurrentScene().Find(std::string("Canvas/DisplayArea/") + name));
  ASSERT_EQ(CurrentScene().Find("Canvas/DisplayArea/Pop"), nullptr);
  Transform& area = Manager().displayArea->transform();
  EXPECT_EQ(area.Find("Normal"), Manager().rootRect());
  ASSERT_NE(area.Find("Pop"), nullptr);
  ASSERT_NE(area.Find("Message"), nullptr);
  EXPECT_NE(Manager().uiMessageBoxManager.Get(), nullptr);
  // The touch locks between the normal panels and the pop-ups, the loading overlay over all.
  std::vector<std::string> order;
  for (int k = 0; k < area.childCount(); ++k) order.push_back(area.GetChild(k)->gameObject()->name());
  // The new roots are put into their places and not appended: Pop comes after the touch locks, and
  // Message just before Loading.
  EXPECT_EQ(order, (std::vector<std::string>{"Normal", "LockTouch", "LockTouch2", "Pop", "Message", "Loading"}));
}

TEST_F(UIManagerTest, RandomPointsLieWithinFourTenthsOfTheReferenceBoxAndLeaveGameplayRollsAlone) {
  auto cosmetic = std::make_unique<ScriptedRandom>();
  cosmetic->PushValue(0);
  cosmetic->PushValue(1);
  // Taken before the pointer is moved into the engine, which owns the stream from then on.
  ScriptedRandom& cosmeticStream = *cosmetic;
  Engine::Get().SetCosmeticRandom(std::move(cosmetic));
  auto gameplay = std::make_unique<ScriptedRandom>();
  ScriptedRandom& gameplayStream = *gameplay;
  Engine::Get().SetRandom(std::move(gameplay));
  Vec3 point = Manager().GetRandomPosInScreen();
  // A draw of 0 gives the lower end and 1 the upper: -0.4 x 1200 = -480 and 0.4 x 750 = 300. The
  // untouched gameplay stream shows that a purely visual position does not shift the rolls of the
  // game.
  EXPECT_FLOAT_EQ(point.x, -480);
  EXPECT_FLOAT_EQ(point.y, 300);
  EXPECT_EQ(cosmeticStream.Draws(), 2);
  EXPECT_EQ(gameplayStream.Draws(), 0);
}

TEST_F(UIManagerTest, WithoutACanvasInTheSceneOneIsMadeAndPanelsStillOpen) {
  // Drops the scene the fixture has built. The template has to be installed again, while the first
  // scene is left out on purpose for this test.
  ResetGameForTests();
  MemoryAssets::Install().Add("Prefab/UI/A", PanelTemplate("A"));
  LogCapture log;
  ASSERT_NE(Open("A"), nullptr);
  EXPECT_TRUE(log.Contains("the scene has no \"Canvas\""));
  EXPECT_NE(CurrentScene().Find("Canvas/DisplayArea/Normal/A"), nullptr);
}

struct FitCase {
  int width, height;
  float safeWidth;
  float match;
  Vec2 canvas;
  float inset;
};

TEST(CanvasFitTest, TheReferenceBoxStaysOnScreenAndInsetsUseTheCanvasWidth) {
  // Screens narrower than 1200:750 fit the width: 1500x1000 gives 1200 across and 1000 x 1200 /
  // 1500 = 800 down. Others fit the height: 2000x1000 gives 1500 by 750. Insets are in canvas
  // units: 1800 safe of 2000 leaves 100 pixels a side, and 100 x 1500 / 2000 = 75.
  const std::vector<FitCase> cases = {
      {1500, 1000, 1500, 0, {1200, 800}, 0},      {1600, 1000, 1600, 1, {1200, 750}, 0},
      {1780, 1000, 1780, 1, {1335, 750}, 0},      {2000, 1000, 2000, 1, {1500, 750}, 0},
      {1500, 1000, 1350, 0, {1200, 800}, 60},     {1600, 1000, 1440, 1, {1200, 750}, 60},
      {1780, 1000, 1602, 1, {1335, 750}, 66.75f}, {2000, 1000, 1800, 1, {1500, 750}, 75},
  };
  for (const FitCase& c : cases) {
    CanvasFit fit = FitCanvas({1200, 750}, {static_cast<float>(c.width), static_cast<float>(c.height)},
                              {0, 0, c.safeWidth, static_cast<float>(c.height)});
    std::string label =
        std::to_string(c.width) + "x" + std::to_string(c.height) + " safe " + std::to_string(c.safeWidth);
    EXPECT_EQ(fit.match, c.match) << label;
    EXPECT_NEAR(fit.canvasSize.x, c.canvas.x, 0.01) << label;
    EXPECT_NEAR(fit.canvasSize.y, c.canvas.y, 0.01) << label;
    EXPECT_EQ(fit.inset, c.inset > 0) << label;
    EXPECT_NEAR(fit.insetLeft, c.inset, 0.01) << label;
    EXPECT_NEAR(fit.insetRight, c.inset, 0.01) << label;
  }
}

TEST_F(UIManagerTest, TheManagerSizesTheCanvasAndInsetsTheDisplayArea) {
  // Set before the first call to Manager() in this test, which does the fitting.
  SetScreen(2000, 1000, 1800);
  Canvas* canvas = Manager().canvas.Get();
  EXPECT_EQ(canvas->Match(), 1);
  const RectData& area = Manager().displayArea->transform().rect;
  EXPECT_NEAR(OffsetMin(area).x, 75, 0.01);
  // Negative because the upper offset is measured from the right edge, and inwards is to the left.
  EXPECT_NEAR(OffsetMax(area).x, -75, 0.01);
  EXPECT_NEAR(OffsetMin(area).y, 0, 0.01);
  EXPECT_EQ(Manager().WinSize, Vec2(640, 400));
  EXPECT_NEAR(Manager().ScreenSize.x, 800, 0.01);
}

TEST_F(UIManagerTest, AFullSafeAreaLeavesTheDisplayAreaAsItWas) {
  SetScreen(1500, 1000, 1500);
  // A copy, taken through the scene and not through the manager, whose first use could already
  // change the rect.
  const RectData before = CurrentScene().Find("Canvas/DisplayArea")->transform().rect;
  EXPECT_EQ(Manager().canvas->Match(), 0);
  const RectData& after = Manager().displayArea->transform().rect;
  EXPECT_EQ(OffsetMin(after), OffsetMin(before));
  EXPECT_EQ(OffsetMax(after), OffsetMax(before));
}

class RecordingView : public UIViewBase {
 public:
  void Events() override {}
  void Refresh() override {}
  // Tells three states apart: 0 was never shown, -1 was shown without arguments, and any other
  // number is the argument itself.
  void OnDisplay(const UIArgs& obj) override { shownWith = obj.empty() ? -1 : obj[0].Get<int>(); }
  int shownWith = 0;
};

TEST_F(UIManagerTest, ViewsShowWithArgumentsAndCloseByHiding) {
  RecordingPanel* a = Open("A");
  GameObject* tab = CreateGameObject("RecordingView", &a->transform());
  auto* view = ILRBehaviourManager::Instance().AddComponent<RecordingView>(tab);
  view->Close();
  EXPECT_FALSE(tab->activeSelf());
  view->Display({UIArg(3)});
  EXPECT_TRUE(tab->activeSelf());
  EXPECT_EQ(view->shownWith, 3);
  // Release neither hides nor destroys the view's object here.
  view->Release();
  EXPECT_TRUE(tab->activeSelf());
}

TEST(UIArgTest, EachKindReadsBackAndOthersReadAsDefaults) {
  struct Record {
    int value = 3;
  } record;
  int callbacks = 0;
  // The wrapped list counts as one argument holding two values, so its index is 8 and it does not
  // spread over the outer list.
  UIArgs args = {
      UIArg(), true, 4, 2.5f, "text", std::string("more"), [&] { ++callbacks; }, &record, UIArg(UIArg::List{1, "two"})};
  EXPECT_TRUE(args[0].IsNull());
  EXPECT_TRUE(args[1].Is<bool>() && args[1].Get<bool>());
  EXPECT_EQ(args[2].Get<int>(), 4);
  // Kinds are not converted into each other: 4 is an int and does not pass as a float.
  EXPECT_FALSE(args[2].Is<float>());
  EXPECT_FLOAT_EQ(args[3].Get<float>(), 2.5f);
  EXPECT_EQ(args[4].Get<std::string>(), "text");
  EXPECT_EQ(args[5].Get<std::string>(), "more");
  args[6].Invoke();
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(args[7].GetRecord<Record>()->value, 3);
  // Asking for a record by the wrong type gives null, so the pointer is never read as something it
  // is not.
  EXPECT_EQ(args[7].GetRecord<int>(), nullptr);
  EXPECT_EQ(args[8].Get<UIArg::List>().size(), 2u);
  EXPECT_EQ(args[4].Get<int>(), 0);
  Record* none = nullptr;
  // A typed null pointer counts as a null argument, so receivers need just one check.
  EXPECT_TRUE(UIArg(none).IsNull());
}

}  // namespace
