// The battle information menu.
#include "screens/battle/BattleInfoMenuUI.h"

#include <string>
#include <utility>

#include "battle/GameLayer.h"
#include "battle/GameScene.h"
#include "battle/Unit.h"
#include "engine/Log.h"
#include "foundation/kit/ILRBehaviour.h"
#include "foundation/ui/UITools.h"
#include "screens/ViewHosting.h"

namespace {

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->text = text;
}

}  // namespace

// Six tabs share these five views, since own and enemy units both use infoViewUI. An entry is null
// when its view could not be attached, so each loop over the array tests it.
std::array<UIViewBase*, 5> BattleInfoMenuUI::Views() const {
  return {infoViewUI.Get(), mapViewUI.Get(), winMessageViewUI.Get(), bookViewUI.Get(), setViewUI.Get()};
}

void BattleInfoMenuUI::AutoGetComponents() {
  close = AcquireComponent<engine::Button>("close_btn");
  closeTxt = AcquireComponent<engine::Text>("close_btn/closeTxt_txt");
  myInfo = AcquireComponent<engine::Toggle>("tabs/myInfo_tog");
  myInfoTxt = AcquireComponent<engine::Text>("tabs/myInfo_tog/myInfoTxt_txt");
  enemyInfo = AcquireComponent<engine::Toggle>("tabs/enemyInfo_tog");
  enemyInfoTxt = AcquireComponent<engine::Text>("tabs/enemyInfo_tog/enemyInfoTxt_txt");
  map = AcquireComponent<engine::Toggle>("tabs/map_tog");
  mapTxt = AcquireComponent<engine::Text>("tabs/map_tog/mapTxt_txt");
  win = AcquireComponent<engine::Toggle>("tabs/win_tog");
  winTxt = AcquireComponent<engine::Text>("tabs/win_tog/winTxt_txt");
  book = AcquireComponent<engine::Toggle>("tabs/book_tog");
  bookTxt = AcquireComponent<engine::Text>("tabs/book_tog/bookTxt_txt");
  set = AcquireComponent<engine::Toggle>("tabs/set_tog");
  setTxt = AcquireComponent<engine::Text>("tabs/set_tog/setTxt_txt");
  // AttachView also takes the view's own widgets, so they are ready when Events reads units->find.
  // A missing child is logged and leaves the reference empty; the menu then works without that
  // view.
  infoViewUI = AttachView<InfoViewUI>(*this, "InfoViewUI", "BattleInfoMenuUI");
  mapViewUI = AttachView<MapViewUI>(*this, "MapViewUI", "BattleInfoMenuUI");
  winMessageViewUI = AttachView<WinMessageViewUI>(*this, "WinMessageViewUI", "BattleInfoMenuUI");
  bookViewUI = AttachView<BookViewUI>(*this, "BookViewUI", "BattleInfoMenuUI");
  setViewUI = AttachView<SetViewUI>(*this, "SetViewUI", "BattleInfoMenuUI");
}

void BattleInfoMenuUI::Events() {
  if (InfoViewUI* units = infoViewUI.Get()) {
    units->Events();
    // The find button belongs to the unit view, but its click is handled here because it has to
    // close the whole menu.
    ButtonOnClickEvent(units->find.Get(), [this] { Find(); });
  }
  // The unit view is left out because its Events already ran above; looping over Views() would
  // wire it twice.
  for (UIViewBase* view :
       std::array<UIViewBase*, 4>{mapViewUI.Get(), winMessageViewUI.Get(), bookViewUI.Get(), setViewUI.Get()})
    if (view) view->Events();
  ButtonOnClickEvent(close.Get(), [this] { Close(); });
  // Each toggle is paired with its type explicitly because the types are not positions: book is
  // the fifth entry but has the value 5, and no type has the value 4.
  const std::array<std::pair<engine::Toggle*, kSubMenuType>, 6> tabs = {{{myInfo.Get(), kSubMenuTypeMyInfo},
                                                                         {enemyInfo.Get(), kSubMenuTypeEnemyInfo},
                                                                         {map.Get(), kSubMenuTypeMap},
                                                                         {win.Get(), kSubMenuTypeWin},
                                                                         {book.Get(), kSubMenuTypeBook},
                                                                         {set.Get(), kSubMenuTypeSet}}};
  // The handler keeps its own copy of type, since it runs long after this loop and the local array
  // are gone. A missing toggle is passed on as null.
  for (const auto& [toggle, type] : tabs)
    ToggleOnValueChangedEvent(toggle, [this, type = type](bool on) { ShowSubView(type, on); });
}

void BattleInfoMenuUI::OnInit() {
  for (UIViewBase* view : Views())
    if (view) view->Init();
  SetLabel(closeTxt, UITools::GetText(11));
  SetLabel(myInfoTxt, UITools::GetText(12));
  SetLabel(enemyInfoTxt, UITools::GetText(13));
  SetLabel(mapTxt, UITools::GetText(14));
  SetLabel(winTxt, UITools::GetText(15));
  SetLabel(bookTxt, UITools::GetText(39));
  SetLabel(setTxt, UITools::GetText(215));
}

void BattleInfoMenuUI::OnDisplay(const UIArgs&) {
  // Already on when the menu closed on that tab: its handler would not run again.
  if (myInfo) myInfo->SetIsOn(true);
  // If SetIsOn did run the handler, the tab is simply shown a second time: ShowSubView closes
  // every view before it opens one.
  ShowSubView(kSubMenuTypeMyInfo, true);
}

void BattleInfoMenuUI::Refresh() {
  for (UIViewBase* view : Views())
    if (view) view->Refresh();
}

void BattleInfoMenuUI::OnRelease() {
  for (UIViewBase* view : Views())
    if (view) view->Release();
}

void BattleInfoMenuUI::ShowSubView(kSubMenuType type, bool value) {
  // A toggle reports being switched off too; acting on that would reopen the tab being left.
  if (!value) return;
  // Closing all views first also covers a change between own and enemy units, where the same view
  // is closed and then displayed again with the other side's argument.
  for (UIViewBase* view : Views())
    if (view) view->Close();
  UIViewBase* shown = nullptr;
  UIArgs args;
  switch (type) {
    case kSubMenuTypeMyInfo:
    case kSubMenuTypeEnemyInfo:
      shown = infoViewUI.Get();
      // False asks the unit view for the own units, true for the enemy's. The other tabs pass an
      // empty list.
      args.push_back(UIArg(type == kSubMenuTypeEnemyInfo));
      break;
    case kSubMenuTypeMap: shown = mapViewUI.Get(); break;
    case kSubMenuTypeWin: shown = winMessageViewUI.Get(); break;
    case kSubMenuTypeBook: shown = bookViewUI.Get(); break;
    case kSubMenuTypeSet: shown = setViewUI.Get(); break;
  }
  // The old view is closed by now, so a tab whose view is missing shows an empty page.
  if (!shown) return;
  shown->Display(args);
  shown->Refresh();
}

// With no unit selected the menu stays open. The unit is taken before Close, so the choice does
// not depend on what closing does to the view. Without a scene or map the menu still closes, and
// nothing is centred.
void BattleInfoMenuUI::Find() {
  InfoViewUI* units = infoViewUI.Get();
  Unit* unit = units ? units->nowSelectHero.Get() : nullptr;
  if (!unit) return;
  Close();
  GameScene* scene = GameScene::Instance();
  if (GameLayer* battleMap = scene ? scene->gameLayer.Get() : nullptr) battleMap->CenterAt(unit->MyTileCoord(), true);
}
