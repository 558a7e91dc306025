// Stand-ins for the panels a battle's scripts open, for tests that play a battle but look at one
// panel (or none) of their own: each registered under its panel's class name with a bare template
// at its path.
#pragma once
#include <string>

#include "drama/DramaPanelInterfaces.h"
#include "drama/DramaPanels.h"
#include "foundation/ui/UIManager.h"
#include "tests/drama/instructions/DuelStandIns.h"
#include "tests/drama/instructions/InstructionFixture.h"

// The victory conditions pop-up, which shows nothing.
class StandInConditions : public StandInPanel, public BattleConditionsPanel {
 public:
  void DisplayWithWinMsg(const std::string&, const std::string&) override {}
};

// T opens at `path`: its class is named after the path's last segment, its template a bare root.
// (Assets: any test asset source with Add(path, bytes).)
template <class T, class Assets>
void UseStandIn(Assets& assets, const std::string& path) {
  UIManager::RegisterUIClass<T>(path.substr(path.rfind('/') + 1));
  assets.Add(path, R"({"name": ")" + path.substr(path.rfind('/') + 1) + R"(", "rect": {}})");
}

// The dialogue, message, loading, defeat and duel panels; a test adds the conditions and the rewards
// as it needs them.
template <class Defeat = StandInPanel, class Assets>
void UseBattleStandIns(Assets& assets) {
  UseStandIn<StandInDialog>(assets, kDialogUIPath);
  UseStandIn<StandInMessage>(assets, kHeroLvUpMessageUIPath);
  UseStandIn<StandInLoading>(assets, kLoadingUIPath);
  UseStandIn<Defeat>(assets, kBattleLoseUIPath);
  UseStandIn<StandInOverlay>(assets, kGameArenaLayerUIPath);
}
