// The duel speech box.
#include "screens/duel/DramaDialogItemUI.h"

#include "engine/GameObject.h"
#include "foundation/ui/UITools.h"
#include "screens/duel/DuelRules.h"

namespace {

const engine::Color kFallenFace{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void DramaDialogItemUI::AutoGetComponents() {
  head = AcquireComponent<engine::Image>("head_img");
  dialog = AcquireComponent<engine::Text>("back/dialog_txt");
  heroName = AcquireComponent<engine::Text>("back/heroName_txt");
}

// Portrait number, name id and line are copied into the callback because it runs when the sequence
// plays, by which time the caller's hero record may be gone. Until then the box keeps its old
// look.
engine::SequencePtr DramaDialogItemUI::DialogAnimWithHero(const HeroInfoData& hero, const std::string& msg, bool) {
  engine::SequencePtr sequence = engine::NewSequence(this);
  int numHead = hero.numHead;
  int name = hero.name;
  sequence->InsertCallback(0, [this, numHead, name, msg] {
    gameObject()->SetActive(true);
    if (engine::Image* face = head.Get()) {
      // Undoes the grey left by FaceDeadAnim; the box is reused, so the next speaker would
      // otherwise appear fallen.
      face->color = engine::Color::White();
      UITools::SetIcon(face, kHeadIconPath + std::to_string(numHead));
    }
    if (engine::Text* line = dialog.Get()) line->text = WithLineBreaks(msg);
    if (engine::Text* label = heroName.Get()) label->text = UITools::GetText(name);
  });
  return sequence;
}

// Swaps the line at once, outside any sequence; visibility, portrait and name stay as they were.
void DramaDialogItemUI::SetTalk(const std::string& msg) {
  if (engine::Text* line = dialog.Get()) line->text = WithLineBreaks(msg);
}

void DramaDialogItemUI::FaceDeadAnim() {
  if (engine::Image* face = head.Get()) face->color = kFallenFace;
}
