// The UI dump.
#include "engine/ui/UiDump.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// An opaque image's world box and its place in the draw order.
struct Cover {
  size_t drawnAfter;  // the number of texts listed before it
  Json box;
};

struct Widgets {
  Json texts = Json::array();
  std::vector<Cover> covers;
  Json buttons = Json::array();
  Json toggles = Json::array();
};

// A rectangle of the object's own space in world (canvas) units, lower-left corner first.
Json WorldBox(const Transform& transform, Rect local) {
  Vec3 a = transform.TransformPoint({local.x, local.y, 0});
  Vec3 b = transform.TransformPoint({local.x + local.width, local.y + local.height, 0});
  auto round = [](float v) { return std::round(static_cast<double>(v) * 10) / 10; };
  return Json::array(
      {round(std::min(a.x, b.x)), round(std::min(a.y, b.y)), round(std::fabs(b.x - a.x)), round(std::fabs(b.y - a.y))});
}

// Where a text's lines land in its rectangle ("ink"), and whether any of them is cut off: taller
// than a truncating rectangle, or wider than it (a word too long to wrap, or no wrapping).
Json TextEntry(const Text& text, const std::string& path) {
  const Transform& transform = text.transform();
  Rect own = LocalRect(transform);
  float width = 0, height = 0;
  for (const TextLine& line : text.Lines()) {
    width = std::max(width, line.width);
    height += line.height;
  }
  constexpr float kSlack = 0.5f;
  bool clipped = width > own.width + kSlack ||
                 (text.verticalOverflow == Text::VerticalOverflow::Truncate && height > own.height + kSlack);
  Vec2 share = AnchorShare(text.alignment);
  Rect ink{own.x + (own.width - width) * share.x, own.y + (own.height - height) * share.y, width, height};
  return {{"path", path},
          {"text", text.text},
          {"rect", WorldBox(transform, own)},
          {"ink", WorldBox(transform, ink)},
          {"clipped", clipped && !text.text.empty()}};
}

// Depth first, the object before its children; inactive objects hide their whole subtree.
void Collect(const GameObject& object, const std::string& path, Widgets& out) {
  if (!object.activeInHierarchy()) return;
  for (auto& component : object.components()) {
    if (!component->IsAlive() || !component->IsActiveAndEnabled()) continue;
    if (auto* text = dynamic_cast<const Text*>(component.get()))
      out.texts.push_back(TextEntry(*text, path));
    else if (auto* image = dynamic_cast<const Image*>(component.get()); image && image->color.a >= 0.999f)
      out.covers.push_back({out.texts.size(), WorldBox(image->transform(), LocalRect(image->transform()))});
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

bool Inside(const Json& inner, const Json& outer) {
  auto at = [](const Json& box, int i) { return box[i].get<double>(); };
  return at(inner, 0) >= at(outer, 0) && at(inner, 1) >= at(outer, 1) &&
         at(inner, 0) + at(inner, 2) <= at(outer, 0) + at(outer, 2) &&
         at(inner, 1) + at(inner, 3) <= at(outer, 1) + at(outer, 3);
}

// A text is covered when an opaque image drawn after it holds its ink wholly: the player cannot see it.
void MarkCovered(Widgets& widgets) {
  for (size_t i = 0; i < widgets.texts.size(); ++i) {
    Json& text = widgets.texts[i];
    bool covered = std::any_of(widgets.covers.begin(), widgets.covers.end(), [&](const Cover& cover) {
      return cover.drawnAfter > i && Inside(text["ink"], cover.box);
    });
    text["covered"] = covered;
  }
}

}  // namespace

Json DumpUi(const Scene& scene, std::int64_t frame, double time, const std::vector<std::string>& panels) {
  Widgets widgets;
  if (const GameObject* canvas = scene.Find("Canvas")) Collect(*canvas, canvas->name(), widgets);
  MarkCovered(widgets);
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
