// The battle start card.
#include "screens/battle/BattleStartUI.h"

#include "engine/Engine.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UITools.h"

void BattleStartUI::AutoGetComponents() {
  title = AcquireComponent<engine::Text>("title_txt");
  tips = AcquireComponent<engine::Text>("tips_txt");
}

void BattleStartUI::OnDisplay(const UIArgs&) {
  if (engine::Text* shown = title.Get()) shown->text = DataCache::GetInstance().placeName;
  // A presentation draw: the tip must never shift the battle's own rolls.
  int drawn = engine::Engine::Get().cosmeticRandom().Range(0, static_cast<int>(tip.size()));
  if (engine::Text* shown = tips.Get()) shown->text = UITools::GetText(tip[drawn]);
}
