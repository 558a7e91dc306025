// The timed message box.
#include "screens/boxes/HeroLvUpMessageUI.h"

#include <string>

#include "engine/Engine.h"
#include "screens/boxes/BoxArgs.h"
#include "screens/boxes/BoxRules.h"

namespace {

// Shows a text in one of three parts and closes when its time runs out. OnDisplay turns on the
// part for the look, turns off the other two and sets closeTime, which Update then lowers. A tap
// and the run-out both go through Close, which may display the next waiting opening with a time of
// its own.
void ShowPart(engine::GameObject* part, engine::Text* label, bool shown, const std::string& text) {
  if (part) part->SetActive(shown);
  if (shown && label) label->text = text;
}

// Accepts whole seconds too, so int 2 gives 2.0. Any other type, or a missing argument, gives 0,
// and the first Update in which time has passed closes the box.
float SecondsOf(const UIArg& arg) {
  if (arg.Is<float>()) return arg.Get<float>();
  if (arg.Is<int>()) return static_cast<float>(arg.Get<int>());
  return 0;
}

}  // namespace

void HeroLvUpMessageUI::AutoGetComponents() {
  close = AcquireComponent<engine::Button>("close_btn");
  back = AcquireGameObject("back_obj");
  info = AcquireComponent<engine::Text>("back_obj/info_txt");
  mapback = AcquireGameObject("mapback_obj");
  mapinfo = AcquireComponent<engine::Text>("mapback_obj/mapinfo_txt");
  dramaback = AcquireGameObject("dramaback_obj");
  dramainfo = AcquireComponent<engine::Text>("dramaback_obj/dramainfo_txt");
}

void HeroLvUpMessageUI::Events() {
  ButtonOnClickEvent(close.Get(), [this] { Close(); });
}

void HeroLvUpMessageUI::OnDisplay(const UIArgs& obj) {
  const std::string text = BoxArgAt(obj, 0).Get<std::string>();
  int kind = BoxArgAt(obj, 1).Get<int>();
  MessageBoxLook look = MessageBoxLookOf(kind);
  // A kind outside the list shows the normal box; it is kept as the plainest kind.
  type = kind >= kMessageBoxTypeMagicName && kind <= kMessageBoxTypeMapMsg ? static_cast<kMessageBoxType>(kind)
                                                                           : kMessageBoxTypeMagicName;
  ShowPart(dramaback.Get(), dramainfo.Get(), look == MessageBoxLook::Narration, text);
  ShowPart(mapback.Get(), mapinfo.Get(), look == MessageBoxLook::Map, text);
  ShowPart(back.Get(), info.Get(), look == MessageBoxLook::Normal, text);
  closeTime = SecondsOf(BoxArgAt(obj, 2));
}

void HeroLvUpMessageUI::Update() {
  // With no opening shown, closeTime is left over from an ended one and must not trigger another
  // close.
  if (!IsShowing()) return;
  // Unscaled: the speed setting does not shorten a message.
  closeTime -= engine::Engine::Get().time().unscaledDeltaTime;
  if (closeTime < 0) Close();
}
