// Draws a sprite in the world: colour, flips, sorting order, a private material float set
// ("_Lightness" brightens towards white) and how sprite masks affect it.
#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace engine {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Component {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;
  bool visible = true;
  MaskInteraction maskInteraction = MaskInteraction::None;

  // The material belongs to this renderer alone; an unset float reads 0.
  void SetMaterialFloat(const std::string& name, float value) { materialFloats_[name] = value; }
  float GetMaterialFloat(const std::string& name) const;

  // World-space rectangle of the sprite (empty without a sprite); scale applies, flips do not.
  Rect Bounds() const;

 private:
  friend class RenderLists;
  std::map<std::string, float> materialFloats_;
  size_t drawSlot_ = 0;  // the place in the scene's sprite list while enabled
};

// World-space rectangle of a sprite placed by a transform (shared by renderers and masks).
Rect SpriteBounds(const Sprite* sprite, const class Transform& transform);

}  // namespace engine
