// The UI dump.
#include "engine/ui/UiDump.h"

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

struct Widgets {
  Json texts = Json::array();
  Json buttons = Json::array();
  Json toggles = Json::array();
};

// Depth first, the object before its children; inactive objects hide their whole subtree.
void Collect(const GameObject& object, const std::string& path, Widgets& out) {
  if (!object.activeInHierarchy()) return;
  for (auto& component : object.components()) {
    if (!component->IsAlive() || !component->IsActiveAndEnabled()) continue;
    if (auto* text = dynamic_cast<const Text*>(component.get()))
      out.texts.push_back({{"path", path}, {"text", text->text}});
    else if (auto* button = dynamic_cast<const Button*>(component.get()))
      out.buttons.push_back({{"path", path}, {"interactable", button->interactable}});
    else if (auto* toggle = dynamic_cast<const Toggle*>(component.get()))
      out.toggles.push_back({{"path", path}, {"isOn", toggle->isOn()}});
  }
  const Transform& transform = object.transform();
  for (int i = 0; i < transform.childCount(); ++i) {
    const GameObject& child = *transform.GetChild(i)->gameObject();
    Collect(child, path + "/" + child.name(), out);
  }
}

}  // namespace

Json DumpUi(const Scene& scene, std::int64_t frame, double time, const std::vector<std::string>& panels) {
  Widgets widgets;
  if (const GameObject* canvas = scene.Find("Canvas")) Collect(*canvas, canvas->name(), widgets);
  Json dump = Json::object();
  dump["frame"] = frame;
  dump["time"] = time;
  dump["panels"] = panels;
  dump["texts"] = std::move(widgets.texts);
  dump["buttons"] = std::move(widgets.buttons);
  dump["toggles"] = std::move(widgets.toggles);
  return dump;
}

}  // namespace engine
