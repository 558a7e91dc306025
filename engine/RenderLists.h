// What a frame draws, kept by the scene as components are enabled, disabled and destroyed, so
// drawing never scans the scene: world sprites in drawing order, sprite masks, cameras, canvases
// and each canvas's graphics in sibling order.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class Component;
class GameObject;
class Graphic;
class Mask;
class MeshGraphic;
class SpriteMask;
class SpriteRenderer;

// One step of drawing a canvas.
struct UiDrawItem {
  enum class Kind { Image, Text, Mesh, Mask };
  Kind kind = Kind::Image;
  Graphic* graphic = nullptr;  // the image, text or mesh; for a mask, its own image (or null)
  Mask* mask = nullptr;        // a mask clips the items below its object to its rectangle
  // An image's object may hold a mesh that draws in its place whenever the mesh has points.
  MeshGraphic* standIn = nullptr;
  int clip = -1;  // the index of the mask item whose clip applies, or -1

  bool operator==(const UiDrawItem&) const = default;
};

class RenderLists {
 public:
  RenderLists() = default;
  RenderLists(const RenderLists&) = delete;
  RenderLists& operator=(const RenderLists&) = delete;

  // Called just before a component's OnEnable, and just before its OnDisable (destruction included).
  void Enabled(Component* component);
  void Disabled(Component* component);
  // The hierarchy changed; the UI lists rebuild when it changed inside a canvas's tree.
  void ParentChanged(GameObject& object, GameObject* oldParent);
  void SiblingOrderChanged(GameObject& object);
  // Destroying a component that is not enabled can still change which image, mesh or mask an
  // object holds first.
  void ComponentDestroyed(Component* component);

  // Enabled sprite renderers by sorting order, then creation order; sorted again only when an
  // order changed since the last call.
  const std::vector<SpriteRenderer*>& Sprites();
  const std::vector<SpriteMask*>& SpriteMasks() const { return spriteMasks_; }
  const std::vector<Camera*>& Cameras() const { return cameras_; }  // enabled, creation order
  // Enabled canvases by sorting order, then creation order (nested ones included).
  const std::vector<Canvas*>& Canvases();
  // What the canvas's tree draws, in sibling order (nested canvases are part of it); rebuilt
  // when a graphic, mask or canvas came or went or the hierarchy changed since the last call.
  const std::vector<UiDrawItem>& UiItems(Canvas& canvas);

 private:
  struct CanvasItems {
    Canvas* canvas = nullptr;
    std::uint64_t version = 0;
    std::vector<UiDrawItem> items;
  };

  void CloseSpriteGaps();

  std::vector<SpriteRenderer*> sprites_;  // null where one left since the gaps were last closed
  size_t spriteGaps_ = 0;
  std::vector<SpriteMask*> spriteMasks_;
  std::vector<Camera*> cameras_;
  std::vector<Canvas*> canvases_;
  std::vector<CanvasItems> canvasItems_;
  std::uint64_t uiVersion_ = 1;
};

// The plain walk the UI lists are built with: the active objects under `object` depth first,
// their enabled graphics in component order, a masking object's own image only.
void AppendUiItems(GameObject& object, int clip, std::vector<UiDrawItem>& items);

}  // namespace engine
