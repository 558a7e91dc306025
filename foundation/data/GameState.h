// The state of the running game that a save restores: story flags, campaign indices and names,
// the difficulty, the roster and its side lists. The data hub is one; a load builds a whole new
// one and assigns it in one step.
#pragma once
#include <memory>
#include <string>
#include <vector>

class InfoComponent;

struct GameState {
  static constexpr int VARARRAY_MAX = 5000;

  int currentRDrama = 0;  // current story index; CurrentShop reads it
  int currentSDrama = 0;
  int nextRDrama = 0;
  int nextSDrama = 0;
  int chapterIndex = 0;
  std::string placeName;  // "" stands for never set
  std::string eventName;
  std::string BGMName;
  int difficultLevel = 0;  // -1 easy, 0 normal, 1 hard, 2 very hard
  int maxBattlePlayerNum = 0;
  bool varArray[VARARRAY_MAX] = {};
  // The roster owns its records; the other lists refer to roster records.
  std::vector<std::shared_ptr<InfoComponent>> unitInfos;
  std::vector<std::shared_ptr<InfoComponent>> battlePlayerUnits;
  std::vector<std::shared_ptr<InfoComponent>> unitsForceUnbattle;
  std::vector<int> unitsExit;
};
