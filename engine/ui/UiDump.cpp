// The UI dump.
#include "engine/ui/UiDump.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// A rectangle in world (canvas) units with its place in the drawing order (hierarchy order).
struct DrawnBox {
  int order = 0;
  Rect box;
};

struct Widgets {
  Json texts = Json::array();
  Json buttons = Json::array();
  Json toggles = Json::array();
  // Where each text's lines land, in the order of `texts`; and the opaque images.
  std::vector<DrawnBox> inks;
  std::vector<DrawnBox> opaque;
  int order = 0;
};

// A rectangle of the object's own space in world (canvas) units, lower-left corner first.
Rect WorldRect(const Transform& transform, Rect local) {
  Vec3 a = transform.TransformPoint({local.x, local.y, 0});
  Vec3 b = transform.TransformPoint({local.x + local.width, local.y + local.height, 0});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

Json WorldBox(const Transform& transform, Rect local) {
  Rect world = WorldRect(transform, local);
  auto round = [](float v) { return std::round(static_cast<double>(v) * 10) / 10; };
  return Json::array({round(world.x), round(world.y), round(world.width), round(world.height)});
}

Rect InkOf(const Text& text) {
  Rect own = LocalRect(text.transform());
  float width = 0, height = 0;
  for (const TextLine& line : text.Lines()) {
    width = std::max(width, line.width);
    height += line.height;
  }
  Vec2 share = AnchorShare(text.alignment);
  return {own.x + (own.width - width) * share.x, own.y + (own.height - height) * share.y, width, height};
}

bool Contains(const Rect& outer, const Rect& inner) {
  constexpr float kSlack = 0.5f;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// Where a text's lines land in its rectangle ("ink"), and whether any of them is cut off: taller
// than a truncating rectangle, or wider than it (a word too long to wrap, or no wrapping).
Json TextEntry(const Text& text, const std::string& path) {
  const Transform& transform = text.transform();
  Rect own = LocalRect(transform);
  Rect ink = InkOf(text);
  constexpr float kSlack = 0.5f;
  bool clipped = ink.width > own.width + kSlack ||
                 (text.verticalOverflow == Text::VerticalOverflow::Truncate && ink.height > own.height + kSlack);
  return {{"path", path},
          {"text", text.text},
          {"rect", WorldBox(transform, own)},
          {"ink", WorldBox(transform, ink)},
          {"clipped", clipped && !text.text.empty()}};
}

// Depth first, the object before its children; inactive objects hide their whole subtree.
void Collect(const GameObject& object, const std::string& path, Widgets& out) {
  if (!object.activeInHierarchy()) return;
  int order = out.order++;
  for (auto& component : object.components()) {
    if (!component->IsAlive() || !component->IsActiveAndEnabled()) continue;
    if (auto* text = dynamic_cast<const Text*>(component.get())) {
      out.texts.push_back(TextEntry(*text, path));
      out.inks.push_back({order, WorldRect(text->transform(), InkOf(*text))});
    } else if (auto* image = dynamic_cast<const Image*>(component.get())) {
      if (image->color.a >= 1)
        out.opaque.push_back({order, WorldRect(image->transform(), LocalRect(image->transform()))});
    } else if (auto* button = dynamic_cast<const Button*>(component.get()))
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
  // A text under an opaque image drawn after it is out of the player's sight.
  for (size_t i = 0; i < widgets.inks.size(); ++i) {
    const DrawnBox& ink = widgets.inks[i];
    widgets.texts[i]["covered"] = std::any_of(widgets.opaque.begin(), widgets.opaque.end(), [&](const DrawnBox& over) {
      return over.order > ink.order && Contains(over.box, ink.box);
    });
  }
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
