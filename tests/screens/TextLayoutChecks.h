// Layout checks over a screen as built: every shown text fits its rectangle (no line wider, no
// lines taller, with the engine's text metrics at the canvas's units), and no two shown texts of
// the screen overlap. Each problem is one line naming the texts.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"

inline std::vector<std::string> TextLayoutProblems(engine::GameObject& screen) {
  engine::RefreshLayout(screen.transform());
  struct Shown {
    engine::Text* text;
    engine::Rect world;
  };
  std::vector<Shown> shown;
  std::vector<std::string> problems;
  for (engine::Text* text : screen.GetComponentsInChildren<engine::Text>()) {
    // A disabled text (an input field's placeholder once something is typed) is not drawn.
    if (!text->IsActiveAndEnabled() || text->text.empty()) continue;
    engine::Transform& at = text->transform();
    engine::Rect local = engine::LocalRect(at);
    std::string name = text->gameObject()->name() + " \"" + text->text + "\"";
    float height = 0;
    for (const engine::TextLine& line : text->Lines()) {
      height += line.height;
      if (line.width > local.width + 0.5f)
        problems.push_back(name + ": a line " + std::to_string(line.width) + " wide in " + std::to_string(local.width));
    }
    if (height > local.height + 0.5f)
      problems.push_back(name + ": lines " + std::to_string(height) + " tall in " + std::to_string(local.height));
    engine::Vec3 low = at.TransformPoint({local.x, local.y, 0});
    engine::Vec3 high = at.TransformPoint({local.x + local.width, local.y + local.height, 0});
    shown.push_back({text, {low.x, low.y, high.x - low.x, high.y - low.y}});
  }
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const engine::Rect& a = shown[i].world;
      const engine::Rect& b = shown[j].world;
      float across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
      float up = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
      if (across > 0.5f && up > 0.5f)
        problems.push_back(shown[i].text->gameObject()->name() + " overlaps " + shown[j].text->gameObject()->name());
    }
  return problems;
}
