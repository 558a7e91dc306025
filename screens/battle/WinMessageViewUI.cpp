// The conditions tab of the battle information menu.
#include "screens/battle/WinMessageViewUI.h"

#include <string>

#include "battle/GameLayer.h"
#include "battle/Unit.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/ConditionRules.h"

namespace {

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->text = text;
}

}  // namespace

void WinMessageViewUI::Init() {
  SetLabel(title, UITools::GetText(15));
  SetLabel(winTitle, UITools::GetText(68));
  SetLabel(loseTitle, UITools::GetText(69));
}

void WinMessageViewUI::AutoGetComponents() {
  title = AcquireComponent<engine::Text>("title_txt");
  winTitle = AcquireComponent<engine::Text>("winTitle_txt");
  win = AcquireComponent<engine::Text>("win_txt");
  loseTitle = AcquireComponent<engine::Text>("loseTitle_txt");
  lose = AcquireComponent<engine::Text>("lose_txt");
  difficulty = AcquireComponent<engine::Text>("difficulty_txt");
}

void WinMessageViewUI::Refresh() {
  const DataCache& data = DataCache::GetInstance();
  SetLabel(title, data.placeName);
  GameLayer* map = Unit::gameLayer();
  SetLabel(win, map ? map->winMessage : std::string());
  SetLabel(lose, map ? map->loseMessage : std::string());
  std::string name = UITools::GetText(ConditionRules::DifficultyNameText(data.difficultLevel));
  std::string turns = map ? std::to_string(map->turns) : "0";
  std::string maxTurns = map ? std::to_string(map->maxTurns) : "0";
  SetLabel(difficulty, UITools::GetText(229, {name}) + "   " + UITools::GetText(140, {turns, maxTurns}));
}
