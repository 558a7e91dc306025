// The hero view's rules.
#include "screens/prepare/HeroViewRules.h"

#include <algorithm>
#include <limits>

#include "foundation/data/InfoComponent.h"

// Turns hero records into the values and texts that the hero view and fruit pop-up show, with no
// widget and no state of its own. The generals come in by value, so sorting leaves the caller's
// list as it was. Both HeroStat overloads go through StatOf, the single mapping from a fruit's
// stat to its field.
std::vector<std::shared_ptr<InfoComponent>> ByHeroNumber(std::vector<std::shared_ptr<InfoComponent>> generals) {
  std::stable_sort(generals.begin(), generals.end(),
                   [](const std::shared_ptr<InfoComponent>& a, const std::shared_ptr<InfoComponent>& b) {
                     return a->hero.num < b->hero.num;
                   });
  return generals;
}

std::string PointsText(int current, int maximum) { return std::to_string(current) + "/" + std::to_string(maximum); }

std::string ExpText(int currentExp) { return std::to_string(currentExp) + "/100"; }

float ExpFill(int currentExp) { return static_cast<float>(currentExp) / 100.0f; }

std::array<float, 5> RadarValues(const HeroInfoData& hero) {
  return {static_cast<float>(hero.luck), static_cast<float>(hero.command), static_cast<float>(hero.intelligence),
          static_cast<float>(hero.agile), static_cast<float>(hero.force)};
}

// The enum value is the index, so kFruitKinds has to keep the enum's order: kAgile is 3 and finds
// the row with fruit 14 and label 50.
const FruitKind& FruitKindOf(FruitStat stat) { return kFruitKinds[static_cast<size_t>(stat)]; }

namespace {

// Hero deduces as const or not, so the reference returned is writable only for a writable hero.
template <class Hero>
auto& StatOf(Hero& hero, FruitStat stat) {
  switch (stat) {
    case FruitStat::kIntelligence: return hero.intelligence;
    case FruitStat::kCommand: return hero.command;
    case FruitStat::kAgile: return hero.agile;
    case FruitStat::kLuck: return hero.luck;
    case FruitStat::kForce: break;
  }
  return hero.force;
}

}  // namespace

int& HeroStat(HeroInfoData& hero, FruitStat stat) { return StatOf(hero, stat); }

int HeroStat(const HeroInfoData& hero, FruitStat stat) { return StatOf(hero, stat); }

int FedStat(int stat, int gain) {
  // Adding in long long keeps the sum exact: 2147483647 + 5 gives 2147483652, which the clamp cuts
  // to 2147483647.
  long long fed = static_cast<long long>(stat) + gain;
  fed = std::clamp<long long>(fed, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  return static_cast<int>(fed);
}

std::string FruitCountText(int count) { return "X " + std::to_string(count); }

std::string FruitStatLine(const std::string& label, int value) { return label + " : " + std::to_string(value); }
