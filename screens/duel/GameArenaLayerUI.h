// The duel overlay: a stage laid over the battle map with the two fighters, a versus card that
// presents both generals, and two speech boxes (the upper one the enemy general's, the lower one
// the player's). It has no buttons and no logic of its own: the duel steps open it, drive its
// fighters and boxes, and close it.
#pragma once
#include "drama/DramaPanelInterfaces.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"
#include "screens/duel/ArenaUnitItemUI.h"
#include "screens/duel/DramaDialogItemUI.h"

class GameArenaLayerUI : public UIBase, public DuelOverlay {
 public:
  engine::Ref<engine::GameObject> vs;
  engine::Ref<engine::GameObject> enemy;
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::Image> phead;
  engine::Ref<engine::Text> pname;
  engine::Ref<engine::Image> ehead;
  engine::Ref<engine::Text> ename;
  // The fighters and boxes are made with the panel and live as long; DuelOverlay's pointers name
  // the same components.
  engine::Ref<ArenaUnitItemUI> playerFighter;
  engine::Ref<ArenaUnitItemUI> enemyFighter;
  engine::Ref<DramaDialogItemUI> dialogUp;
  engine::Ref<DramaDialogItemUI> dialogDown;
  engine::Vec2 midPointOfUnits{-1, -1};

  // Both fighters under their holders, both speech boxes; the holders must share one place.
  void OnInit() override;
  void AutoGetComponents() override;
  void Events() override {}
  // Fighters back at x +96 (player) and -96 (enemy), both boxes hidden.
  void OnDisplay(const UIArgs& obj) override;
  void OnRelease() override {}
  void Refresh() override {}

  // The versus card for 1 s; it reads the generals from the bound fighters.
  engine::SequencePtr AnimOfDisplayArenaStartWithEnemyID() override;
  // The mean of the fighters' local positions, also kept in midPointOfUnits.
  engine::Vec2 MidLogPosForUnits();

 private:
  ArenaUnitItemUI* MakeFighter(engine::GameObject* holder);
  DramaDialogItemUI* MakeBox(const char* child);
  void CheckOneStageOrigin() const;
};
