// One duel speech box: the speaker's portrait, name and line. The upper box speaks for the enemy
// general, the lower one for the player's.
#pragma once
#include <string>

#include "drama/DramaPanelInterfaces.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"

inline constexpr const char* kHeadIconPath = "Image/Others/Head/Head";

class DramaDialogItemUI : public UIBaseItem, public ArenaSpeechBox {
 public:
  engine::Ref<engine::Image> head;
  engine::Ref<engine::Text> dialog;
  engine::Ref<engine::Text> heroName;

  void AutoGetComponents() override;
  void Events() override {}
  void Refresh() override {}
  void SetData(const UIArg&) override {}

  // At its time 0 the box shows itself with the hero's portrait (white again), line and name; the
  // side flag changes nothing.
  engine::SequencePtr DialogAnimWithHero(const HeroInfoData& hero, const std::string& msg, bool isFaceLeft) override;
  void SetTalk(const std::string& msg) override;
  void FaceDeadAnim() override;
};
