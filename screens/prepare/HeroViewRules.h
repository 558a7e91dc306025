// What the hero view and the fruit pop-up show that needs a rule: the generals' order, the point
// lines, the chart's values and what a fruit does to a stat.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/HeroInfoData.h"

class InfoComponent;

// The player's generals by hero number, ascending; equal numbers keep their roster order.
std::vector<std::shared_ptr<InfoComponent>> ByHeroNumber(std::vector<std::shared_ptr<InfoComponent>> generals);

// "current/maximum", as the HP and MP bars read.
std::string PointsText(int current, int maximum);
// Experience always counts to 100 for the next level: "37/100".
std::string ExpText(int currentExp);
// The experience bar: current / 100.
float ExpFill(int currentExp);

// The chart's five values in its corner order: luck, command, intelligence, agile, force.
std::array<float, 5> RadarValues(const HeroInfoData& hero);

// The five base stats a fruit raises, in the pop-up's order.
enum class FruitStat : int { kForce, kIntelligence, kCommand, kAgile, kLuck };

struct FruitKind {
  FruitStat stat;
  int sundryNum;  // the fruit's number in the consumable table
  int labelText;  // the stat's label
};
inline constexpr std::array<FruitKind, 5> kFruitKinds = {{
    {FruitStat::kForce, 11, 46},
    {FruitStat::kIntelligence, 12, 47},
    {FruitStat::kCommand, 13, 49},
    {FruitStat::kAgile, 14, 50},
    {FruitStat::kLuck, 15, 48},
}};
const FruitKind& FruitKindOf(FruitStat stat);

// The stat of the hero's own copy that the fruit raises.
int& HeroStat(HeroInfoData& hero, FruitStat stat);
int HeroStat(const HeroInfoData& hero, FruitStat stat);
// A stat after one fruit: stat + gain, with no upper bound but the int range (it saturates
// rather than wrap to a negative stat).
int FedStat(int stat, int gain);

// The count of a fruit held: "X 3".
std::string FruitCountText(int count);
// A stat line of the pop-up: the label, " : " and the value.
std::string FruitStatLine(const std::string& label, int value);
