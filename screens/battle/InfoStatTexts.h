// The six stat label and value texts every stat view carries: attack, willpower, morale, defence,
// erupt and move.
#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/ui/UIExtension.h"
#include "screens/battle/InfoRules.h"

struct InfoStatTexts {
  engine::Ref<engine::Text> gongji, gongjiNum;
  engine::Ref<engine::Text> jingshen, jingshenNum;
  engine::Ref<engine::Text> shiqi, shiqiNum;
  engine::Ref<engine::Text> fangyu, fangyuNum;
  engine::Ref<engine::Text> baofa, baofaNum;
  engine::Ref<engine::Text> yidong, yidongNum;

  // Looks the pairs up under the node `under` gives for each stat ("" for the view itself).
  void Acquire(const UIExtension& view, const std::function<std::string(InfoStat)>& under);
  // Labels: texts 53 to 58 in stat order.
  void SetLabels() const;
  // The unit's current stats, its buffs applied.
  void ShowCurrent(const InfoComponent& info) const;
  void SetColours(const std::array<engine::Color, kStatCount>& colours) const;
  std::array<engine::Text*, kStatCount> Values() const;
  std::array<engine::Text*, kStatCount> Labels() const;
};
