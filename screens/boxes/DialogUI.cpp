// The dialogue box.
#include "screens/boxes/DialogUI.h"

#include "foundation/data/DataCache.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/shell/GameLanch.h"
#include "foundation/ui/UITools.h"
#include "screens/boxes/BoxArgs.h"
#include "screens/boxes/BoxRules.h"

// Turns a text into pages and shows them one press at a time. OnDisplay sets the speaker, the
// first page and the height, and leaves the remaining pages in infos; each press runs Next, which
// takes one page off or closes. That close may display a waiting opening at once, so OnDisplay
// replaces everything the last one left.
void DialogUI::AutoGetComponents() {
  back = AcquireGameObject("back_obj");
  head = AcquireComponent<engine::Image>("back_obj/head_image");
  info = AcquireComponent<engine::Text>("back_obj/info_txt");
  next = AcquireComponent<engine::Button>("back_obj/next_btn");
  nameTxt = AcquireComponent<engine::Text>("back_obj/nameTxt_txt");
  close = AcquireComponent<engine::Button>("close_btn");
}

void DialogUI::Events() {
  ButtonOnClickEvent(close.Get(), [this] { Next(); });
}

void DialogUI::OnDisplay(const UIArgs& obj) {
  const UIArg& hero = BoxArgAt(obj, 0);
  // A missing number, or one that is no int, becomes -1, which ShowSpeaker takes as nobody.
  ShowSpeaker(hero.Is<int>() ? hero.Get<int>() : -1);
  infos.clear();
  for (std::string& page : DialogPages(BoxArgAt(obj, 1).Get<std::string>())) infos.push_back(std::move(page));
  // DialogPages gives at least one page, so front() and pop_front() hold even for an empty text.
  if (engine::Text* text = info.Get()) text->text = infos.front();
  infos.pop_front();
  PlaceBox(BoxArgAt(obj, 2).Get<bool>());
}

void DialogUI::ShowSpeaker(int heroNum) {
  // A number with no roster record shows no portrait and no name; the line still shows.
  std::shared_ptr<InfoComponent> record = heroNum >= 0 ? DataCache::GetInstance().UnitInfoWithNum(heroNum) : nullptr;
  if (engine::Image* portrait = head.Get()) {
    if (record) UITools::SetIcon(portrait, "Image/Others/Head/Head" + std::to_string(record->hero.numHead));
    portrait->gameObject()->SetActive(record && portrait->sprite);
  }
  if (engine::Text* name = nameTxt.Get()) name->text = record ? UITools::GetText(record->hero.name) : "";
}

void DialogUI::PlaceBox(bool low) {
  engine::GameObject* box = back.Get();
  if (!box) return;
  engine::Transform& place = box->transform();
  float y = DialogBoxY(low, GameLanch::fixDialog);
  engine::Vec3 local = place.localPosition();
  place.SetLocalPosition({local.x, y, 0});
  // Before its first layout the box stands where its anchored position says.
  if (place.isRect) place.rect.anchoredPosition.y = y;
}

void DialogUI::Next() {
  // Seven lines make three pages: two presses turn them and the third closes.
  if (infos.empty()) {
    Close();
    return;
  }
  if (engine::Text* text = info.Get()) text->text = infos.front();
  infos.pop_front();
}
