// The values the configuration table may set, with the game's defaults. Each is listed once, in
// VisitFields, under its key in the table, so the hub's reader and the content checks agree.
#pragma once
#include <optional>
#include <vector>

struct ConfigValues {
  int endSDID = 65;
  int endRDID = 66;
  int endTeamID = 38;
  int maxLevel = 99;
  int teamLev1 = 25;
  int teamLev2 = 50;
  int normalSAnim = 128;
  int difficultVar = 302;
  int eqLev1 = 20;
  int eqLev2 = 40;
  // Lists that only the configuration table sets; absent until it does.
  std::optional<std::vector<int>> rInstructsIgnored;
  std::optional<std::vector<std::vector<int>>> weathers;
  std::optional<std::vector<int>> randomMagics;
  std::optional<std::vector<int>> playerLose;

  template <class V>
  void VisitFields(V& v) {
    v("EndSDID", endSDID);
    v("endRDID", endRDID);
    v("EndTeamID", endTeamID);
    v("MaxLevel", maxLevel);
    v("TeamLev1", teamLev1);
    v("TeamLev2", teamLev2);
    v("NormalSAnim", normalSAnim);
    v("DifficultVar", difficultVar);
    v("EqLev1", eqLev1);
    v("EqLev2", eqLev2);
    v("RInstructsIgnored", rInstructsIgnored);
    v("WeatherData", weathers);
    v("RandomMagics", randomMagics);
    v("PlayerLose", playerLose);
  }
};
