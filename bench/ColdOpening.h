// What the cold-opening benchmarks share: a cold start before each timing, the panel's templates
// instantiated alone as the reference, the counters they report, and a party of generals to list.
#pragma once
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/Samples.h"
#include "engine/Engine.h"
#include "engine/TemplateLoader.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/ui/UIManager.h"

// Nothing parsed, no panel cached, nothing waiting to be freed.
inline void ColdStart(const std::string& path) {
  UIManager::Instance().ReleaseUI(path);
  engine::Engine::Get().RunFrame();
  engine::Engine::Get().templates().ClearCache();
}

// What instantiating a panel's templates alone builds: the panel's, then each row template the
// given number of times under the copy, as its opening makes them.
struct TemplatePart {
  std::string path;
  int copies = 1;
};

inline engine::GameObject* InstantiateAlone(const std::string& path, const std::vector<TemplatePart>& rows) {
  engine::TemplateLoader& templates = engine::Engine::Get().templates();
  engine::GameObject* copy = templates.Instantiate(path, UIManager::Instance().rootRect());
  if (!copy) return nullptr;
  for (const TemplatePart& row : rows)
    for (int i = 0; i < row.copies; ++i)
      if (!templates.Instantiate(row.path, &copy->transform())) return nullptr;
  return copy;
}

// The opening against the template alone (`ratio`) and against the template with its rows
// (`ratio_to_templates`), and the three medians.
inline void ReportColdOpen(benchmark::State& state, const Samples& open, const Samples& alone,
                           const Samples& withRows) {
  state.counters["ratio"] = MedianRatio(open, alone);
  state.counters["ratio_to_templates"] = MedianRatio(open, withRows);
  state.counters["ms_open"] = open.MedianMs();
  state.counters["ms_template"] = alone.MedianMs();
  state.counters["ms_templates"] = withRows.MedianMs();
}

// A new game whose party is the first `generals` heroes of the tables.
inline bool EnlistNewGameParty(int generals, std::string& why) {
  DataCache& data = DataCache::GetInstance();
  Bag::GetInstance().InitData();
  data.AddNewGameDatas();
  int party = 0;
  for (const HeroData& hero : data.heroDic) {
    if (party >= generals) break;
    if (std::shared_ptr<InfoComponent> info = data.UnitInfoWithNum(hero.num)) {
      info->isPlayer = true;
      ++party;
    }
  }
  if (party < generals) return (why = "fewer than " + std::to_string(generals) + " generals in the tables"), false;
  return true;
}
