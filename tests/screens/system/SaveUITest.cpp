// The save screen: its rows, saving into a slot, and the backup to the game service.
#include "drama/stage/DramaScene.h"
#include "foundation/shell/BackupBundle.h"
#include "screens/system/LoadItemUI.h"
#include "screens/system/LoadUI.h"
#include "screens/system/SaveItemUI.h"
#include "screens/system/SaveUI.h"
#include "tests/screens/system/SaveScreensFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Opens the save screen and finds its rows by what is shown, so the tests do not depend on how
// many row objects the list keeps.
class SaveUITest : public SaveScreensFixture {
 protected:
  static SaveUI* OpenSave() { return OpenPop<SaveUI>(SaveUI::kPath); }
  // The shown rows in list order.
  template <class Row>
  static std::vector<Row*> ShownRows(engine::GameObject* list) {
    std::vector<Row*> rows;
    // A null list gives no rows. Children that are switched off are skipped, so objects kept in
    // the list but not shown are not counted.
    for (int i = 0; list && i < list->transform().childCount(); ++i) {
      engine::GameObject* row = list->transform().GetChild(i)->gameObject();
      if (row->activeSelf())
        if (Row* item = row->GetComponent<Row>()) rows.push_back(item);
    }
    return rows;
  }
  // Finds a row by slot number, not by position: slot 12 is the fifth row. The result is null when
  // no shown row has that slot.
  static SaveItemUI* SaveRow(SaveUI& panel, int slot) {
    for (SaveItemUI* row : ShownRows<SaveItemUI>(panel.saveItem.Get()))
      if (row->index == slot) return row;
    return nullptr;
  }
};

// What one row shows, read off either screen's row.
struct RowView {
  // True when the button of a filled row is active, false when the object for an empty or damaged
  // slot stands in its place.
  bool filled = false;
  std::string noText, type, eventName, placeName, lv, time;
  engine::Color placeColour, typeColour;
};

// Both row types name their texts alike, but the button and the empty object differ, so the caller
// passes those two in.
template <class Row>
RowView Look(Row& row, engine::Button* button, engine::GameObject* empty) {
  RowView view;
  view.filled = button->gameObject()->activeSelf();
  // Exactly one of the two may be active; both or neither would be a broken row.
  EXPECT_NE(view.filled, empty->activeSelf());
  view.noText = row.noTxt->text;
  view.type = row.type->text;
  view.eventName = row.eventName->text;
  view.placeName = row.placeName->text;
  view.lv = row.lv->text;
  view.time = row.time->text;
  view.placeColour = row.placeName->color;
  view.typeColour = row.type->color;
  return view;
}

TEST_F(SaveUITest, BothScreensListTwentySlotsWithWhatEachHolds) {
  // Slot 1 gets a story save and slot 12 a battle save with 4 turns; the others stay without a
  // file. Both are written before a screen opens, so the rows can show them.
  WriteSlot(1, SaveObject(1));
  WriteSlot(12, SaveObject(12, 4));
  std::vector<int> expectedSlots = {1, 2};
  for (int slot = 10; slot <= 27; ++slot) expectedSlots.push_back(slot);

  SaveUI* save = OpenSave();
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->title->text, Text(158));
  EXPECT_EQ(save->upTxt->text, Text(206));
  std::vector<RowView> saveRows;
  std::vector<int> saveSlots;
  for (SaveItemUI* row : ShownRows<SaveItemUI>(save->saveItem.Get())) {
    saveSlots.push_back(row->index);
    // The view holds copies of the texts and colours, so it stays valid after the panel closes and
    // can be compared once both screens have been read.
    saveRows.push_back(Look(*row, row->save.Get(), row->no->gameObject()));
  }
  EXPECT_EQ(saveSlots, expectedSlots);
  save->Close();

  LoadUI* load = OpenPop<LoadUI>(LoadUI::kPath);
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(load->title->text, Text(155));
  EXPECT_EQ(load->downTxt->text, Text(207));
  std::vector<RowView> loadRows;
  std::vector<int> loadSlots;
  for (LoadItemUI* row : ShownRows<LoadItemUI>(load->loadItem.Get())) {
    loadSlots.push_back(row->index);
    loadRows.push_back(Look(*row, row->load.Get(), row->no.Get()));
  }
  EXPECT_EQ(loadSlots, expectedSlots);
  // Asserted before the rows are indexed, since position 19 is read below.
  ASSERT_EQ(saveRows.size(), 20u);
  ASSERT_EQ(loadRows.size(), 20u);

  const engine::Color grey{0.8f, 0.8f, 0.8f, 1}, green{0, 1, 0, 1}, cyan{0, 1, 1, 1};
  // The two screens must agree on everything checked here except the text of empty slot 2.
  for (bool onSave : {true, false}) {
    const std::vector<RowView>& rows = onSave ? saveRows : loadRows;
    const RowView& story = rows[0];  // slot 1
    EXPECT_TRUE(story.filled);
    EXPECT_EQ(story.type, Text(153));
    EXPECT_EQ(story.eventName, "Event1");
    EXPECT_EQ(story.placeName, "Place1");
    EXPECT_EQ(story.placeColour, cyan);
    EXPECT_EQ(story.typeColour, grey);
    EXPECT_EQ(story.lv, Text(4, {"7"}));
    EXPECT_EQ(story.time, "12/29 21:30");
    EXPECT_FALSE(rows[1].filled);  // slot 2
    EXPECT_EQ(rows[1].noText, Text(onSave ? 156 : 75));
    // The slots run 1, 2, 10, 11, 12, which puts slot 12 at position 4. A battle row shows text
    // 150 with its turn count where a story row shows the event name.
    const RowView& battle = rows[4];  // slot 12
    EXPECT_TRUE(battle.filled);
    EXPECT_EQ(battle.type, Text(152));
    EXPECT_EQ(battle.eventName, Text(150, {"4"}));
    EXPECT_EQ(battle.placeName, "Place12");
    EXPECT_EQ(battle.placeColour, green);
    // These positions are slots 10, 11, 13 and 27, all without a file.
    for (size_t i : {2u, 3u, 5u, 19u}) {
      EXPECT_FALSE(rows[i].filled) << i;
      EXPECT_EQ(rows[i].noText, Text(75)) << i;
    }
  }
}

TEST_F(SaveUITest, ADamagedSlotFileShowsADamagedRowAndTheListStands) {
  // Plain text that cannot be deciphered, against slot 13, which fails one step later.
  ASSERT_TRUE(engine::WriteFileAtomic(Persistent() / "SaveData11", "not a save at all"));
  WriteSlot(13, engine::Json::array({1, 2}));  // deciphers, but is no save object
  WriteSlot(14, SaveObject(14, 2));
  SaveUI* panel = OpenSave();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(ShownRows<SaveItemUI>(panel->saveItem.Get()).size(), 20u);
  for (int slot : {11, 13}) {
    SaveItemUI* row = SaveRow(*panel, slot);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->no->gameObject()->activeSelf());
    EXPECT_EQ(row->noTxt->text, Text(323));
  }
  // A good slot after the damaged ones still shows its save, so one bad file does not end the
  // filling of the list.
  EXPECT_TRUE(SaveRow(*panel, 14)->save->gameObject()->activeSelf());
  // A damaged slot can still be saved over.
  StartBattle(0);
  // A damaged row uses the same button as an empty one, so clicking it saves without a filled
  // row's button being involved.
  SaveRow(*panel, 11)->no->onClick.Invoke();
  auto rewritten = ReadSlot(11);
  ASSERT_TRUE(rewritten);
  EXPECT_TRUE(rewritten->contains("GameLayerDic"));
}

TEST_F(SaveUITest, TheAutosaveSlotsRefuseAManualSave) {
  // With a battle running there is something to save, so the refusal below can come only from the
  // slot.
  ASSERT_TRUE(StartBattle(0));
  SaveUI* panel = OpenSave();
  for (int slot : {1, 2}) {
    SaveRow(*panel, slot)->no->onClick.Invoke();
    EXPECT_FALSE(ReadSlot(slot)) << slot;
  }
  // One message for each refused click, and the panel stays open so that another slot can be
  // chosen.
  EXPECT_EQ(Messages(), (std::vector<std::string>{Text(157), Text(157)}));
  EXPECT_TRUE(panel->gameObject()->activeSelf());
}

TEST_F(SaveUITest, AnEmptySlotTakesABattleSaveAndTheScreenCloses) {
  ASSERT_TRUE(StartBattle(0));
  SaveUI* panel = OpenSave();
  int closed = 0;
  // Set before the click, because a successful save closes the panel within the click itself. The
  // count also catches a second call.
  panel->closeAction = [&] { ++closed; };
  SaveRow(*panel, 15)->no->onClick.Invoke();
  auto saved = ReadSlot(15);
  ASSERT_TRUE(saved);
  EXPECT_EQ(engine::ReadText(*saved, "SaveType"), "S");
  EXPECT_EQ(engine::ReadText(*saved, "FileName"), "SaveData15");
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_EQ(closed, 1);
  // Opened again, the row shows the new save.
  panel = OpenSave();
  // The row is looked up again on the panel returned by the second opening, so the check sees what
  // that showing filled in.
  EXPECT_TRUE(SaveRow(*panel, 15)->save->gameObject()->activeSelf());
  EXPECT_EQ(SaveRow(*panel, 15)->type->text, Text(152));
}

TEST_F(SaveUITest, WhileTheStoryStageIsActiveTheSaveIsAStorySave) {
  Bag::GetInstance().InitData();
  Data().AddNewGameDatas();
  Data().SetNextRDrama();
  DramaScene::Instance().InitWithSaveFile("");
  // The active stage decides the kind of save, so the test stops here if the stage has no layer.
  ASSERT_TRUE(DramaScene::Instance().layer);
  SaveUI* panel = OpenSave();
  ASSERT_NE(panel, nullptr);
  SaveRow(*panel, 20)->no->onClick.Invoke();
  auto saved = ReadSlot(20);
  ASSERT_TRUE(saved);
  // A battle save carries "S" here; the story save has "R" and its state under DramaLayerData.
  EXPECT_EQ(engine::ReadText(*saved, "SaveType"), "R");
  EXPECT_TRUE(saved->contains("DramaLayerData"));
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(SaveUITest, TheBackupHoldsEverySlotInOrderOnTheClipboardAndAtTheService) {
  // Written out of order on purpose: the backup has to sort by slot number. Sorting by name would
  // put SaveData10 before SaveData2.
  for (int slot : {10, 2, 1}) WriteSlot(slot, SaveObject(slot));
  // The answer is queued before the click and delivered only when a frame runs, so the checks
  // between the two see the panel still waiting.
  service->saveAnswers.push_back({"AndroidGamePlaySaveSuccess", "ok"});
  SaveUI* panel = OpenSave();
  panel->up->onClick.Invoke();
  ASSERT_EQ(service->sent.size(), 1u);
  // The clipboard gets exactly the text that was sent, so decoding one checks both.
  EXPECT_EQ(engine::Engine::Get().clipboard().GetText(), service->sent[0]);
  auto bundle = BackupBundle::Decode(service->sent[0]);
  ASSERT_TRUE(bundle);
  std::vector<std::string> names;
  for (auto& save : bundle->data) names.push_back(engine::ReadText(save, "FileName"));
  EXPECT_EQ(names, (std::vector<std::string>{"SaveData1", "SaveData2", "SaveData10"}));
  EXPECT_TRUE(Messages().empty());  // the answer comes later
  RunFrames(1);
  EXPECT_EQ(Messages(), std::vector<std::string>{Text(201)});
}

TEST_F(SaveUITest, AFailedBackupShowsTheServicesInfoShortAndPlain) {
  // A tag of 15 characters and 100 more, 115 in all: over the limit of 60 and with markup, so both
  // the cut and the stripping are needed.
  std::string info = "<color=#FF0000>" + std::string(100, 'x');
  service->saveAnswers.push_back({"AndroidGamePlaySaveFail", info});
  OpenSave()->up->onClick.Invoke();
  RunFrames(1);
  // The expected text comes from the same helper with the limit of 60; the next check makes sure
  // on its own that no tag is left.
  std::string shown = FeedbackService::ReplyForDisplay(info, 60);
  EXPECT_EQ(shown.find('<'), std::string::npos);
  EXPECT_EQ(Messages(), std::vector<std::string>{Text(202, {shown})});
}

TEST_F(SaveUITest, AnAnswerAfterThePanelsReleaseIsDropped) {
  service->saveAnswers.push_back({"AndroidGamePlaySaveSuccess", "ok"});
  OpenSave()->up->onClick.Invoke();
  // Released before a frame has run, so the answer is still on its way and finds no panel. The
  // frames after it give it time to arrive.
  Manager().Release();
  RunFrames(2);
  EXPECT_TRUE(Messages().empty());
}

}  // namespace

#endif
