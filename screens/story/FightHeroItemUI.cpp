// A row of the sortie list.
#include "screens/story/FightHeroItemUI.h"

#include <algorithm>
#include <string>

#include "foundation/data/DataCache.h"
#include "foundation/kit/AudioEngine.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"
#include "screens/story/FightUI.h"
#include "screens/story/SortieRules.h"

namespace {

// The icon of a general who is not in the sortie.
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void FightHeroItemUI::AutoGetComponents() {
  icon = AcquireComponent<engine::Image>("icon_img");
  selectObj = AcquireGameObject("selectObj_obj");
  heroName = AcquireComponent<engine::Text>("heroName_txt");
  heroType = AcquireComponent<engine::Text>("heroType_txt");
  heroLv = AcquireComponent<engine::Text>("heroLv_txt");
  heroNo = AcquireComponent<engine::Text>("heroNo_txt");
  select = AcquireComponent<engine::Button>("select_btn");
}

void FightHeroItemUI::Events() {
  ButtonOnClickEvent(select.Get(), [this] { SelectOnClick(); });
}

// Fills the row from one roster record and keeps a shared pointer to it, which Refresh and
// SelectOnClick use later. With no record or a null one the row stays as it was.
void FightHeroItemUI::SetData(const UIArg& data) {
  const auto* record = data.GetRecord<std::shared_ptr<InfoComponent>>();
  if (!record || !*record) return;
  info = *record;
  // The picture path is built from the unit's animation number: 12 gives
  // Image/UnitAnim/Unit12/MOV-7.
  if (engine::Image* portrait = icon.Get())
    UITools::SetIcon(portrait, "Image/UnitAnim/Unit" + std::to_string(info->hero.numSAnim) + "/MOV-7");
  if (engine::Text* name = heroName.Get()) name->text = UITools::GetText(info->hero.name);
  // A general without a team gets an empty text, which also clears what the row showed for an
  // earlier general.
  if (engine::Text* troop = heroType.Get()) troop->text = info->team ? UITools::GetText(info->team->name) : "";
  if (engine::Text* level = heroLv.Get()) level->text = UITools::GetText(4, {std::to_string(info->level)});
  ShowMemberState(Screen());
}

void FightHeroItemUI::Refresh() { ShowMemberState(Screen()); }

void FightHeroItemUI::SelectOnClick() {
  FightUI* screen = Screen();
  if (!screen || !info) return;
  // The details change before the checks, so a general who cannot be added or removed can still be
  // looked at.
  screen->SetSelectInfo(info);
  AudioEngine& audio = AudioEngine::GetInstance();
  // A requisite other than -1 marks a general already fixed in the sortie by FightUI::OnDisplay;
  // the press cannot remove him.
  if (info->requisite != -1) {
    audio.PlayEffect("Se2");
    return;
  }
  int chosen = screen->ChosenPosition(*info);
  if (chosen >= 0) {
    audio.PlayEffect("Se0");
    // Later choices move up: with A, B and C chosen, removing A puts B at position 0 and C at 1.
    screen->selectPlayers.erase(screen->selectPlayers.begin() + chosen);
    --screen->currentChosedNum;
  } else {
    // The count includes the fixed members. With a limit of 5, two fixed and three chosen, a
    // further general is refused.
    if (screen->currentChosedNum >= DataCache::GetInstance().maxBattlePlayerNum) {
      audio.PlayEffect("Se2");
      return;
    }
    audio.PlayEffect("Se0");
    screen->selectPlayers.push_back(info);
    ++screen->currentChosedNum;
  }
  screen->RefreshXianzhi();
  // Redraws the other rows too, since one removal can change their numbers.
  screen->itemPool.Refresh();
}

FightUI* FightHeroItemUI::Screen() { return dynamic_cast<FightUI*>(UIManager::Instance().GetUI(kFightUIPath)); }

void FightHeroItemUI::ShowMemberState(const FightUI* screen) {
  if (!info) return;
  // Without the sortie screen the general counts as not chosen.
  int chosen = screen ? screen->ChosenPosition(*info) : -1;
  int number = SortieRules::MemberNumber(info->requisite, screen ? screen->requisiteNum : 0, chosen);
  bool member = number > 0;
  if (engine::GameObject* mark = selectObj.Get()) mark->SetActive(member);
  if (engine::Image* portrait = icon.Get()) portrait->color = member ? engine::Color::White() : kGrey;
  if (engine::Text* shown = heroNo.Get()) shown->text = member ? std::to_string(number) : "";
}
