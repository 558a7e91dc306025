/*
 * Tests the two parts of the UI that reuse their objects: a pool that fits its rows to a list, and
 * a queue that shows messages one after another in a set of boxes. Rows report to the Journal, so
 * the pool tests compare lines. The message tests queue texts through the manager, step frames of
 * 1/60 second and watch which boxes are in use. Nothing queued appears until a frame has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/ui/UIItemPool.h"
#include "foundation/ui/UIMessageBoxManager.h"
#include "tests/foundation/ui/UIFixture.h"

using namespace engine;

namespace {

using UIItemPoolTest = UIFixture;

TEST_F(UIItemPoolTest, RowsFollowTheListAndAreNeverDestroyed) {
  GameObject* parent = CreateGameObject("List");
  UIItemPool pool;
  pool.Init("Prefab/UI/Row", parent, 5);
  ASSERT_EQ(pool.GetItemList().size(), 5u);
  // Row names are the template's name followed by the index in four digits.
  EXPECT_EQ(pool.GetItemList()[3]->gameObject()->name(), "X0003");

  Journal().clear();
  std::vector<std::string> finished;
  // The callback runs for a row straight after its SetData and before the next row is filled,
  // which is why the expected lines alternate.
  pool.SetData({1, 2, 3}, [&](UIBaseItem* item) {
    finished.push_back(item->gameObject()->name());
    Journal().push_back("finish " + item->gameObject()->name());
  });
  auto rows = pool.GetItemList();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rows[static_cast<size_t>(i)]->gameObject()->activeSelf(), i < 3) << i;
  EXPECT_EQ(Journal(), (std::vector<std::string>{"X0000.SetData 1", "finish X0000", "X0001.SetData 2", "finish X0001",
                                                 "X0002.SetData 3", "finish X0002"}));

  pool.SetData({1, 2, 3, 4, 5, 6, 7});
  // rows is a copy of the pool's list, so it has to be fetched again once the pool has grown from
  // five to seven.
  rows = pool.GetItemList();
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[5]->gameObject()->name(), "X0005");
  EXPECT_EQ(rows[6]->gameObject()->name(), "X0006");
  for (auto* row : rows) EXPECT_TRUE(row->gameObject()->activeSelf());

  Journal().clear();
  // A null entry keeps its row visible but skips SetData, so two lines are written for three
  // entries. Rows 3 to 6 are hidden, not removed.
  pool.SetData({1, UIArg(), 3});
  EXPECT_TRUE(rows[1]->gameObject()->activeSelf());
  EXPECT_EQ(JournalCount("X0001.SetData 0"), 0);
  EXPECT_EQ(Journal().size(), 2u);
  EXPECT_FALSE(rows[6]->gameObject()->activeSelf());

  Journal().clear();
  pool.Refresh();
  // Refresh reaches hidden rows as well: seven lines although three rows are visible.
  EXPECT_EQ(Journal().size(), 7u);
  // Clear does destroy the rows, so the pointers in rows must not be used after it. The Ref can
  // still be asked, and reads null without a frame having run.
  Ref<UIBaseItem> first(rows[0]);
  pool.Clear();
  EXPECT_FALSE(first);
  EXPECT_TRUE(pool.GetItemList().empty());
}

TEST_F(UIItemPoolTest, AMissingRowTemplateMakesNoRows) {
  GameObject* parent = CreateGameObject("List");
  UIItemPool pool;
  LogCapture log;
  pool.Init("Prefab/UI/Nothing", parent, 2);
  EXPECT_TRUE(pool.GetItemList().empty());
  EXPECT_TRUE(log.Contains("Prefab/UI/Nothing"));
  // A failed Init leaves the pool usable but empty: later data makes no rows and does not crash.
  pool.SetData({1});
  EXPECT_TRUE(pool.GetItemList().empty());
}

class MessageQueueTest : public UIFixture {
 protected:
  UIMessageBoxManager& Queue() { return *Manager().uiMessageBoxManager.Get(); }
  std::vector<UIMessageBox*> InUse() {
    std::vector<UIMessageBox*> boxes;
    for (auto& ref : Queue().uiMessageBoxes)
      if (UIMessageBox* box = ref.Get(); box && box->IsInUse()) boxes.push_back(box);
    return boxes;
  }
  // The unscaled time at which each new box came into use, over `frames` frames.
  std::vector<double> ShowTimes(int frames) {
    std::vector<double> times;
    // Watches the count, so a box that hides in the very frame another appears would cancel it
    // out. The clips must therefore outlast the span being measured.
    size_t shown = InUse().size();
    for (int i = 0; i < frames; ++i) {
      Engine::Get().RunFrame();
      size_t now = InUse().size();
      if (now > shown) times.push_back(Engine::Get().time().unscaledTime);
      shown = now;
    }
    return times;
  }
};

TEST_F(MessageQueueTest, MessagesFollowEachOtherAtLeastPointEightSecondsApartInRealTime) {
  for (float scale : {1.0f, 2.0f}) {
    // Starts the second scale with an empty queue and fresh boxes.
    SetUp();
    Engine::Get().time().timeScale = scale;
    ASSERT_EQ(Queue().uiMessageBoxes.size(), 5u);
    EXPECT_TRUE(InUse().empty());
    Engine::Get().RunFrame();
    for (const char* text : {"one", "two", "three"}) Manager().ShowMessage(text);
    std::vector<double> times = ShowTimes(120);
    ASSERT_EQ(times.size(), 3u) << "scale " << scale;
    // The 120 frames took two seconds, so this is the time at which the messages were queued. The
    // first box is due one frame later.
    double start = Engine::Get().time().unscaledTime - 120.0 / 60;
    EXPECT_NEAR(times[0] - start, 1.0 / 60, 1e-6) << "scale " << scale;
    // 0.8 seconds are 48 frames; the upper bounds leave a few frames for rounding to whole frames.
    // At time scale 2 a wait in scaled time would last only 0.4 real seconds and fail the lower
    // bound.
    EXPECT_GT(times[1] - times[0], 0.8 - 1e-6);
    EXPECT_LT(times[1] - times[0], 0.8 + 2.5 / 60);
    EXPECT_GT(times[2] - times[0], 1.6 - 1e-6);
    EXPECT_LT(times[2] - times[0], 1.6 + 3.5 / 60);
  }
}

TEST_F(MessageQueueTest, ABoxHidesWhenItsClipEndsAndIsReused) {
  Manager().ShowMessage("first");
  Engine::Get().RunFrame();
  ASSERT_EQ(InUse().size(), 1u);
  UIMessageBox* box = InUse()[0];
  EXPECT_EQ(box->info->text, "first");
  // The clip lasts two seconds, or 120 frames. After 118 frames it is still playing, and three
  // more take it past the end.
  Engine::Get().RunFrames(118);
  EXPECT_TRUE(box->IsInUse());
  Engine::Get().RunFrames(3);
  EXPECT_FALSE(box->IsInUse());

  // Reused as the first free box, its clip restarts and it stays up in the frame it is shown.
  Manager().ShowMessage("again");
  Engine::Get().RunFrame();
  EXPECT_TRUE(box->IsInUse());
  EXPECT_EQ(box->info->text, "again");
  EXPECT_EQ(Queue().uiMessageBoxes.size(), 5u);
}

TEST_F(MessageQueueTest, LongClipsGrowThePoolAndTheNewestBoxIsOnTop) {
  // Replaced before this test first calls Manager(), so the boxes are made with the longer clip.
  // Six messages need at least 5 x 0.8 = 4 seconds to appear, and a clip of 5 seconds keeps the
  // first five boxes busy until the sixth message needs one.
  assets->Add("Prefab/UI/UIMessageBox", MessageBoxTemplate(5));
  for (int i = 0; i < 6; ++i) Manager().ShowMessage("m" + std::to_string(i));
  ShowTimes(6 * 50);
  EXPECT_EQ(InUse().size(), 6u);
  EXPECT_EQ(Queue().uiMessageBoxes.size(), 6u);
  Transform& root = Manager().message->transform();
  // The last child is drawn last and so lies on top.
  UIMessageBox* newest = root.GetChild(root.childCount() - 1)->gameObject()->GetComponent<UIMessageBox>();
  ASSERT_NE(newest, nullptr);
  EXPECT_EQ(newest->info->text, "m5");
}

TEST_F(MessageQueueTest, EmptyTextsShowEmptyBoxesEvenWhenThePoolGrows) {
  assets->Add("Prefab/UI/UIMessageBox", MessageBoxTemplate(5));
  for (int i = 0; i < 6; ++i) Manager().ShowMessage("");
  ShowTimes(6 * 50);
  // An empty text is still a message: it waits its turn and takes a box of its own.
  EXPECT_EQ(InUse().size(), 6u);
  for (UIMessageBox* box : InUse()) EXPECT_EQ(box->info->text, "");
}

TEST_F(MessageQueueTest, QueuedMessagesSurviveThePanelRelease) {
  Open("A");
  Manager().ShowMessage("kept");
  // No frame has run yet, so the message is still queued when the panels are released, and the
  // next frame must show it.
  Manager().Release();
  Engine::Get().RunFrame();
  ASSERT_EQ(InUse().size(), 1u);
  EXPECT_EQ(InUse()[0]->info->text, "kept");
}

}  // namespace
