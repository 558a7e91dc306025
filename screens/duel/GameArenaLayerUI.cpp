// The duel overlay.
#include "screens/duel/GameArenaLayerUI.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TemplateLoader.h"
#include "foundation/ui/UITools.h"

namespace {

// Calls SetActive only when the state really changes, and ignores a null object, so callers can
// pass parts that were never found or made.
void SetShown(engine::GameObject* object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
  if (T* live = component.Get()) SetShown(live->gameObject(), shown);
}

// Layout values are floats, so equality is taken within a thousandth.
bool Near(float a, float b) { return std::fabs(a - b) < 0.001f; }

}  // namespace

void GameArenaLayerUI::AutoGetComponents() {
  vs = AcquireGameObject("vs_obj");
  enemy = AcquireGameObject("enemy_obj");
  player = AcquireGameObject("player_obj");
  phead = AcquireComponent<engine::Image>("phead_img");
  pname = AcquireComponent<engine::Text>("phead_img/pname_txt");
  ehead = AcquireComponent<engine::Image>("ehead_img");
  ename = AcquireComponent<engine::Text>("ehead_img/ename_txt");
}

// The enlargement sits on the holder while the fighter's own root stays at scale 1. Local
// positions under the holder are therefore enlarged too: a fighter at x 96 stands 96 * 1.5 = 144
// of the holder's parent's units from the holder's origin. Returns null without a holder, or with
// a logged error when the template fails.
ArenaUnitItemUI* GameArenaLayerUI::MakeFighter(engine::GameObject* holder) {
  if (!holder) return nullptr;
  const float scale = ArenaUnitItemUI::ArenaUnitScale;
  holder->transform().SetLocalScale({scale, scale, scale});
  auto made = engine::Engine::Get().templates().TryInstantiate(kArenaUnitItemUIPath, &holder->transform());
  if (!made.root) {
    engine::Log::Error(std::string("GameArenaLayerUI: the fighter template ") + kArenaUnitItemUIPath + ": " +
                       made.error);
    return nullptr;
  }
  engine::GameObject* object = made.root;
  engine::Transform& t = object->transform();
  // Clears whatever placement the template brings, so that the positions set later by OnDisplay
  // count from the holder's origin.
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalRotation(0);
  t.SetLocalScale({1, 1, 1});
  auto* fighter = object->AddComponent<ArenaUnitItemUI>();
  fighter->Init();
  return fighter;
}

// Unlike a fighter, a speech box is already a child of the panel; only its component is added
// here. A missing child is logged and gives null, which the later calls to SetShown skip.
DramaDialogItemUI* GameArenaLayerUI::MakeBox(const char* child) {
  engine::Transform* found = transform().Find(child);
  if (!found) {
    engine::Log::Error(std::string("GameArenaLayerUI: no speech box ") + child);
    return nullptr;
  }
  auto* box = found->gameObject()->AddComponent<DramaDialogItemUI>();
  box->Init();
  return box;
}

// The midpoint, the charge and the tumble measure both fighters in one frame of reference.
void GameArenaLayerUI::CheckOneStageOrigin() const {
  engine::GameObject* p = player.Get();
  engine::GameObject* e = enemy.Get();
  // A missing holder leaves nothing to compare.
  if (!p || !e) return;
  const engine::Transform& a = p->transform();
  const engine::Transform& b = e->transform();
  // The anchors are compared as well as the offsets, because equal anchored positions under
  // different anchors are different places.
  bool same = Near(a.rect.anchoredPosition.x, b.rect.anchoredPosition.x) &&
              Near(a.rect.anchoredPosition.y, b.rect.anchoredPosition.y) &&
              Near(a.rect.anchorMin.x, b.rect.anchorMin.x) && Near(a.rect.anchorMin.y, b.rect.anchorMin.y) &&
              Near(a.rect.anchorMax.x, b.rect.anchorMax.x) && Near(a.rect.anchorMax.y, b.rect.anchorMax.y) &&
              Near(a.localScale().x, b.localScale().x) && Near(a.localScale().y, b.localScale().y);
  // A mismatch is only logged; the overlay still opens and plays.
  if (!same)
    engine::Log::Error(
        "GameArenaLayerUI: player_obj and enemy_obj are not at one place and scale; the fighters' "
        "midpoint and charge will miss");
}

void GameArenaLayerUI::OnInit() {
  // The guards keep a repeated OnInit from making a second fighter or box while the first is
  // alive.
  if (!playerFighter) playerFighter = MakeFighter(player.Get());
  if (!enemyFighter) enemyFighter = MakeFighter(enemy.Get());
  if (!dialogUp) dialogUp = MakeBox("DramaDialogItemUI");
  if (!dialogDown) dialogDown = MakeBox("DramaDialogDownItemUI");
  // These pointers are how the duel steps reach the parts through DuelOverlay. They are taken
  // after everything is made, and are null for a part that could not be made.
  playerUnit = playerFighter.Get();
  enemyUnit = enemyFighter.Get();
  dramaDialogUpItemUI = dialogUp.Get();
  dramaDialogDownItemUI = dialogDown.Get();
  midPointOfUnits = {-1, -1};
  // Has to follow MakeFighter, which sets the scale of the holders that this check compares.
  CheckOneStageOrigin();
}

// The fighters outlive a single showing, so the places where an earlier duel left them are undone
// here. The start is symmetric, which puts the midpoint at x 0.
void GameArenaLayerUI::OnDisplay(const UIArgs&) {
  if (ArenaUnitItemUI* fighter = playerFighter.Get()) fighter->transform().SetLocalPosition({96, 0, 0});
  if (ArenaUnitItemUI* fighter = enemyFighter.Get()) fighter->transform().SetLocalPosition({-96, 0, 0});
  SetShown(dialogUp, false);
  SetShown(dialogDown, false);
}

engine::SequencePtr GameArenaLayerUI::AnimOfDisplayArenaStartWithEnemyID() {
  engine::SequencePtr sequence = engine::NewSequence(this);
  // Clears the stage for the card. The fighters are hidden here and the callback at 1 s does not
  // bring them back, so whoever runs the duel has to show them afterwards.
  sequence->InsertCallback(0, [this] {
    SetShown(dialogUp, false);
    SetShown(dialogDown, false);
    SetShown(playerFighter, false);
    SetShown(enemyFighter, false);
    auto present = [](ArenaUnitItemUI* fighter, engine::Image* head, engine::Text* name) {
      // The generals are read when the callback runs, so both fighters must be bound by then, not
      // when the sequence is built. A side without one is logged and keeps its old portrait and
      // name; the other side is still presented.
      if (!fighter || !fighter->info) {
        engine::Log::Error("GameArenaLayerUI: a fighter without a general on the versus card");
        return;
      }
      const HeroInfoData& hero = fighter->info->hero;
      if (head) {
        UITools::SetIcon(head, kHeadIconPath + std::to_string(hero.numHead));
        // The name label is a child of the portrait, so showing or hiding the portrait takes the
        // name with it.
        SetShown(head->gameObject(), true);
      }
      if (name) name->text = UITools::GetText(hero.name);
    };
    present(playerFighter.Get(), phead.Get(), pname.Get());
    present(enemyFighter.Get(), ehead.Get(), ename.Get());
    SetShown(vs.Get(), true);
  });
  sequence->InsertCallback(1.0f, [this] {
    SetShown(vs.Get(), false);
    SetShown(phead, false);
    SetShown(ehead, false);
    SetShown(dialogUp, false);
    SetShown(dialogDown, false);
  });
  return sequence;
}

engine::Vec2 GameArenaLayerUI::MidLogPosForUnits() {
  ArenaUnitItemUI* p = playerFighter.Get();
  ArenaUnitItemUI* e = enemyFighter.Get();
  if (!p || !e) {
    engine::Log::Error("GameArenaLayerUI: the midpoint needs both fighters");
    // Without both fighters the last computed midpoint is returned, or (-1, -1) if there has been
    // none since OnInit.
    return midPointOfUnits;
  }
  // Local positions can be averaged only because both holders share one place and scale. Fighters
  // at 96 and -96 give x 0; with the player's moved to 40 the result is (40 - 96) * 0.5 = -28.
  engine::Vec3 a = p->transform().localPosition();
  engine::Vec3 b = e->transform().localPosition();
  midPointOfUnits = {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
  return midPointOfUnits;
}
