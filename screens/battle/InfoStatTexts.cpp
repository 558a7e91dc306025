/*
 * Binds the label and value texts of the six stats and writes to them as arrays indexed by
 * InfoStat. Acquire has to run first, because Labels and Values read the references it fills and
 * the setters go through those two. A text that wasn't found is skipped, so a view may lack some
 * of them.
 */
#include "screens/battle/InfoStatTexts.h"

#include "foundation/ui/UITools.h"

void InfoStatTexts::Acquire(const UIExtension& view, const std::function<std::string(InfoStat)>& under) {
  auto pair = [&](InfoStat stat, const char* name, engine::Ref<engine::Text>& label, engine::Ref<engine::Text>& value) {
    // If under gives "a" for attack, the paths are a/gongji_txt and a/gongjiNum_txt; for "" there
    // is no slash. It's called twice for a non-empty node, so it must answer the same each time.
    const std::string prefix = under(stat).empty() ? "" : under(stat) + "/";
    label = view.AcquireComponent<engine::Text>(prefix + name + "_txt");
    value = view.AcquireComponent<engine::Text>(prefix + name + "Num_txt");
  };
  pair(kStatAttack, "gongji", gongji, gongjiNum);
  pair(kStatWillpower, "jingshen", jingshen, jingshenNum);
  pair(kStatMorale, "shiqi", shiqi, shiqiNum);
  pair(kStatDefend, "fangyu", fangyu, fangyuNum);
  pair(kStatErupt, "baofa", baofa, baofaNum);
  pair(kStatMove, "yidong", yidong, yidongNum);
}

std::array<engine::Text*, kStatCount> InfoStatTexts::Values() const {
  // This order must match the InfoStat enum, as callers index the array by stat; the same holds
  // for Labels.
  return {gongjiNum.Get(), jingshenNum.Get(), shiqiNum.Get(), fangyuNum.Get(), baofaNum.Get(), yidongNum.Get()};
}

std::array<engine::Text*, kStatCount> InfoStatTexts::Labels() const {
  return {gongji.Get(), jingshen.Get(), shiqi.Get(), fangyu.Get(), baofa.Get(), yidong.Get()};
}

void InfoStatTexts::SetLabels() const {
  std::array<engine::Text*, kStatCount> labels = Labels();
  // Attack is stat 0 and takes text 53; move is stat 5 and takes 58.
  for (int stat = 0; stat < kStatCount; ++stat)
    if (labels[stat]) labels[stat]->text = UITools::GetText(53 + stat);
}

void InfoStatTexts::ShowCurrent(const InfoComponent& info) const {
  // Listed in InfoStat order, so each number lands in its own text.
  const std::array<int, kStatCount> current = {info.AbilityCurAttack(), info.AbilityCurWillpower(),
                                               info.AbilityCurMorale(), info.AbilityCurDefend(),
                                               info.AbilityCurErupt(),  info.AbilityCurMove()};
  std::array<engine::Text*, kStatCount> values = Values();
  for (int stat = 0; stat < kStatCount; ++stat)
    if (values[stat]) values[stat]->text = std::to_string(current[stat]);
}

void InfoStatTexts::SetColours(const std::array<engine::Color, kStatCount>& colours) const {
  std::array<engine::Text*, kStatCount> values = Values();
  for (int stat = 0; stat < kStatCount; ++stat)
    if (values[stat]) values[stat]->color = colours[stat];
}
