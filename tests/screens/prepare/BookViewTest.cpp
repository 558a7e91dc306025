// The encyclopedia under a host panel built as the menus build theirs, on the demo item tables:
// what it lists, colours and silhouettes from the collection, the selected row and its details.
// With BOOK_SCREENSHOT set to a file, the view with two treasures collected is drawn offscreen
// into that PNG, and with a silhouette selected into the same name + ".silhouette.png".
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/ui/UITools.h"
#include "screens/prepare/BookItemUI.h"
#include "screens/prepare/BookRules.h"
#include "screens/prepare/BookViewUI.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/screens/Screenshot.h"
#include "tests/screens/TextLayoutChecks.h"
#include "tests/screens/prepare/BookHost.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Opens the encyclopedia through its host and compares what the rows and the detail show with the
// item tables. The expected list comes from the same rule the view uses, and the rows are matched
// by address against the table entries. Changes to the tables, the collection or the language are
// made before a showing, since the view reads them when it is displayed; a tap then changes only
// the selection. White icons stand for collected treasures and black ones for the rest. Reopening
// reuses the host, so references to the view and its rows stay usable within a test unless the
// manager is released.
const engine::Color kWhite = engine::Color::White();
const engine::Color kBlack = engine::Color::Black();

class BookViewTest : public ScreenFixture {
 protected:
  // Empties the three collected sets after the base set-up, so each treasure begins as a
  // silhouette and a test sees only the ones it collects itself. The host's template has to be
  // registered before the first showing.
  void SetUp() override {
    ScreenFixture::SetUp();
    BookHostUI::AddTemplate(*assets);
    Data().weaponGemIds.clear();
    Data().armorGemIds.clear();
    Data().assistGemIds.clear();
  }

  // Opens the host (or shows it again), which shows the encyclopedia.
  BookViewUI& ShowBook() {
    // Closing first turns the opening into a new display, which goes through the host's OnDisplay
    // and so resets the selection and rereads the collection.
    Manager().CloseAllUI();
    BookHostUI* host = Open<BookHostUI>(kBookHostUIPath);
    EXPECT_TRUE(host && host->bookViewUI);
    return *host->bookViewUI.Get();
  }

  // The pointers lead into the tables' own rows, which lets tests compare identity with a row's
  // `equipmentData` and not just equal contents.
  static std::vector<const EquipmentData*> Treasures() {
    return TreasureList(Data().weaponDic.rows(), Data().armorDic.rows(), Data().assistDic.rows());
  }
  // Rows are created ahead of need and hidden when spare, so `bookItems` can be longer than the
  // list. Counting it directly would include the empty ones.
  static std::vector<BookItemUI*> ShownRows(BookViewUI& view) {
    std::vector<BookItemUI*> rows;
    for (const engine::Ref<BookItemUI>& row : view.bookItems)
      if (row && row->gameObject()->activeSelf()) rows.push_back(row.Get());
    return rows;
  }
  // Builds the expected line by putting the code's own text into the numbered text. The lookup
  // uses `at`, so a code absent from the table throws and fails the test.
  static std::string KindLine(int text, const std::map<int, int>& table, int code) {
    return UITools::GetText(text, {UITools::GetText(table.at(code))});
  }

  static void Screenshot(const std::string& file) { RenderScreenshot(file); }
};

// Checks the list against the tables and also pins the demo data's first and last kinds, so an
// empty or reordered list cannot pass by matching itself.
TEST_F(BookViewTest, EveryTreasureIsListedInTableOrderAndTheFirstIsSelected) {
  const std::vector<const EquipmentData*> treasures = Treasures();
  BookViewUI& view = ShowBook();
  const std::vector<BookItemUI*> rows = ShownRows(view);
  // Stops here on a mismatch, because the loop below indexes both lists with the same counter.
  ASSERT_EQ(rows.size(), treasures.size());
  // The rows made in advance are the view's too, those beyond the list hidden.
  EXPECT_EQ(view.bookItems.size(), std::max<size_t>(BookViewUI::kPooledRows, treasures.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->equipmentData, treasures[i]) << i;
    EXPECT_EQ(rows[i]->nameTxt->text, UITools::GetText(treasures[i]->name)) << i;
  }
  // The demo's first treasure is weapon 21 (price -1); weapon 0 (price 100) is shop stock.
  EXPECT_EQ(treasures.front()->itemType, kTypeWeapon);
  EXPECT_EQ(treasures.front()->num, 21);
  EXPECT_EQ(treasures.back()->itemType, kTypeAssist);
  for (const EquipmentData* item : treasures) EXPECT_LT(item->price, 0);
  EXPECT_EQ(view.nowSelect, treasures.front());
  EXPECT_EQ(rows.front()->back->color, BookViewUI::kSelectedRowColor);
  EXPECT_EQ(view.bookTitle->text, UITools::GetText(39));
  EXPECT_EQ(view.title->text, UITools::GetText(9));
  EXPECT_EQ(view.getTitle->text, UITools::GetText(196));
  EXPECT_EQ(view.tipsTitle->text, UITools::GetText(197));
}

TEST_F(BookViewTest, CollectedTreasuresShowTheirColoursTheOthersASilhouetteWithTheirDetails) {
  // Two treasures gained into the bag: the first weapon and the first assist item.
  const std::vector<const EquipmentData*> treasures = Treasures();
  const EquipmentData* firstAssist = nullptr;
  for (const EquipmentData* item : treasures)
    if (item->itemType == kTypeAssist && !firstAssist) firstAssist = item;
  ASSERT_NE(firstAssist, nullptr);
  // Going through the bag, rather than writing the sets directly, checks that gaining a piece is
  // enough to have it recorded as collected.
  Bag::GetInstance().AddWeapon(std::make_shared<EquipmentUnit>(treasures.front()));
  Bag::GetInstance().AddAssist(std::make_shared<EquipmentUnit>(firstAssist));

  BookViewUI& view = ShowBook();
  for (BookItemUI* row : ShownRows(view)) {
    const bool collected = row->equipmentData == treasures.front() || row->equipmentData == firstAssist;
    // Collected or not, the sprite itself must be present: a silhouette is the real icon tinted
    // black, not a missing picture.
    EXPECT_EQ(row->icon->color, collected ? kWhite : kBlack) << row->equipmentData->num;
    EXPECT_TRUE(row->icon->sprite) << row->equipmentData->numIcon;
  }
  EXPECT_EQ(view.icon->color, kWhite);
  if (const char* file = std::getenv("BOOK_SCREENSHOT")) Screenshot(file);

  // A silhouette still tells everything about its treasure.
  BookItemUI* second = ShownRows(view)[1];
  // The second row is not among the two collected treasures, so its detail icon turns black while
  // its texts stay complete.
  second->use->onClick.Invoke();
  const EquipmentData& item = *second->equipmentData;
  EXPECT_EQ(view.icon->color, kBlack);
  if (const char* file = std::getenv("BOOK_SCREENSHOT")) Screenshot(std::string(file) + ".silhouette.png");
  EXPECT_EQ(view.bookName->text, UITools::GetText(item.name));
  EXPECT_EQ(view.type->text, KindLine(93, Data().constantWeaponType, item.type));
  EXPECT_EQ(view.effe->text,
            UITools::GetText(92) + UITools::GetText(Data().constantEquipEffectCode.at(item.numEffect)));
  EXPECT_EQ(view.get->text, UITools::GetText(item.get));
  EXPECT_EQ(view.tips->text, UITools::GetText(item.dspt));
}

TEST_F(BookViewTest, ATapMarksItsRowAloneAndEachKindNamesItsOwnKindLine) {
  BookViewUI& view = ShowBook();
  const std::vector<BookItemUI*> rows = ShownRows(view);
  // Taps the first row of the given kind, then checks that row against the others: one marked
  // colour, all the rest plain. The previous mark therefore has to be removed by the same tap.
  auto tapFirstOf = [&](int itemType) -> const EquipmentData& {
    for (BookItemUI* row : rows)
      if (row->equipmentData->itemType == itemType) {
        row->use->onClick.Invoke();
        for (BookItemUI* other : rows)
          EXPECT_EQ(other->back->color, other == row ? BookViewUI::kSelectedRowColor : BookViewUI::kRowColor);
        EXPECT_EQ(view.nowSelect, row->equipmentData);
        return *row->equipmentData;
      }
    ADD_FAILURE() << "no treasure of kind " << itemType;
    return *rows.front()->equipmentData;
  };
  const EquipmentData& weapon = tapFirstOf(kTypeWeapon);
  EXPECT_EQ(view.type->text, KindLine(93, Data().constantWeaponType, weapon.type));
  const EquipmentData& armour = tapFirstOf(kTypeArmor);
  EXPECT_EQ(view.type->text, KindLine(93, Data().constantArmorType, armour.type));
  EXPECT_EQ(view.icon->color, kBlack);
  // An assist item names who may use it, through the team type table and text 100, where weapons
  // and armour name their own kind through text 93.
  const EquipmentData& assist = tapFirstOf(kTypeAssist);
  EXPECT_EQ(view.type->text, KindLine(100, Data().constantTeamTypeCode, assist.teamEnable));
  EXPECT_NE(view.type->text, KindLine(93, Data().constantWeaponType, assist.type));
}

TEST_F(BookViewTest, ShowingTheTabAgainSelectsTheFirstAndReadsTheCollectionAgain) {
  BookViewUI& view = ShowBook();
  std::vector<BookItemUI*> rows = ShownRows(view);
  ASSERT_GE(rows.size(), 3u);
  // Picks a row other than the first so that the return of the selection to the first one can be
  // seen.
  rows[2]->use->onClick.Invoke();
  // Collected while the view is open: the row changes the next time the tab is shown.
  Data().SaveGem(*rows[2]->equipmentData);
  // Still black: recording the treasure does not repaint an open view.
  EXPECT_EQ(rows[2]->icon->color, kBlack);
  // Scrolls to the bottom, position 0, so that the 1 expected after reopening shows a real return
  // to the top.
  view.all->SetVerticalNormalizedPosition(0);

  // The result can be dropped because `view` and `rows` still refer to the same reused objects.
  ShowBook();
  EXPECT_EQ(view.nowSelect, rows.front()->equipmentData);
  EXPECT_EQ(rows.front()->back->color, BookViewUI::kSelectedRowColor);
  EXPECT_EQ(rows[2]->back->color, BookViewUI::kRowColor);
  EXPECT_EQ(rows[2]->icon->color, kWhite);
  EXPECT_FLOAT_EQ(view.all->verticalNormalizedPosition(), 1);
}

TEST_F(BookViewTest, WithoutTreasuresNothingIsSelectedAndTheDetailKeepsItsTemplate) {
  // The tables are emptied before the view is first shown, so no row has ever been filled and the
  // detail has never had a treasure to display.
  Data().weaponDic.Clear();
  Data().armorDic.Clear();
  Data().assistDic.Clear();
  BookViewUI& view = ShowBook();
  EXPECT_TRUE(ShownRows(view).empty());
  ASSERT_FALSE(view.bookItems.empty());
  EXPECT_EQ(view.bookItems.front()->equipmentData, nullptr);
  EXPECT_EQ(view.nowSelect, nullptr);
  EXPECT_EQ(view.bookName->text, "");
  EXPECT_EQ(view.type->text, "");
  ShowBook();
  // A spare row holds no item. Clicking it must leave the selection null instead of following the
  // null pointer.
  view.bookItems.front()->UseOnClick();
  EXPECT_EQ(view.nowSelect, nullptr);
}

TEST_F(BookViewTest, ACodeMissingFromItsTableShowsNothingAndIsLogged) {
  const EquipmentData& first = *Treasures().front();
  // Only the code tables lose entries. The treasure rows stay in place, so `first` remains a valid
  // reference and the row is still listed and selected.
  Data().constantEquipEffectCode.erase(first.numEffect);
  Data().constantWeaponType.erase(first.type);
  engine::LogCapture log;
  BookViewUI& view = ShowBook();
  EXPECT_EQ(view.nowSelect, &first);
  // The fixed part of each line survives: the effect line is text 92 with nothing after it, and
  // the kind line is text 93 filled with an empty string.
  EXPECT_EQ(view.effe->text, UITools::GetText(92));
  EXPECT_EQ(view.type->text, UITools::GetText(93, {""}));
  EXPECT_EQ(view.bookName->text, UITools::GetText(first.name));
  EXPECT_TRUE(log.Contains("equipment effect table")) << log.All();
  EXPECT_TRUE(log.Contains("weapon kind table")) << log.All();
}

TEST_F(BookViewTest, EveryTreasuresDetailFitsInBothTables) {
  for (DataCache::Language language : {DataCache::zh, DataCache::zhtw}) {
    Data().SetLanguage(language);
    // Releases the panels so that the next showing builds them with the new language; a reused one
    // could keep captions from the old table.
    Manager().Release();
    BookViewUI& view = ShowBook();
    for (BookItemUI* row : ShownRows(view)) {
      // Calls the row's handler directly, which is enough here because the tap through the button
      // is covered by the tests above.
      row->UseOnClick();
      for (const std::string& problem : TextLayoutProblems(*view.gameObject()))
        ADD_FAILURE() << "language " << language << ", treasure " << row->equipmentData->num << " of kind "
                      << row->equipmentData->itemType << ": " << problem;
    }
  }
}

}  // namespace

#endif
