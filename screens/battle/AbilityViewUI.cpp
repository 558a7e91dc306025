/*
 * Hands its stat block a callback that answers every stat with an empty string.
 */
#include "screens/battle/AbilityViewUI.h"

void AbilityViewUI::AutoGetComponents() {
  stats.Acquire(*this, [](InfoStat) { return std::string(); });
}
