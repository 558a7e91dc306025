// The render lists.
#include "engine/RenderLists.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

template <class T>
bool DrawnBefore(const T* a, const T* b) {
  return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                            : a->CreationIndex() < b->CreationIndex();
}

template <class T>
void EraseOne(std::vector<T*>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

// Whether `object` is a canvas or lies below one (a canvas under a plain root is drawn too). The
// UI hangs under a canvas root, so the root is asked first: rows built deep in a panel would
// otherwise ask every object above them, for every object they are made of.
bool InCanvasTree(const GameObject* object) {
  if (!object) return false;
  const GameObject* root = object;
  while (root->parent()) root = root->parent();
  if (root->GetComponent<Canvas>()) return true;
  for (const GameObject* at = object; at != root; at = at->parent())
    if (at->GetComponent<Canvas>()) return true;
  return false;
}

bool IsUiPart(Component* component) { return dynamic_cast<Graphic*>(component) || dynamic_cast<Mask*>(component); }

// What a component is to the lists. It depends on the component's class alone, and every component
// enabled, disabled or destroyed is asked, so the casts run once per class.
enum class Role { Sprite, SpriteMask, Camera, Canvas, UiPart, None };

Role RoleOf(Component* component) {
  // Never destroyed: components are still disabled while the engine shuts down at exit.
  static auto& roles = *new std::unordered_map<std::type_index, Role>;
  std::type_index type(typeid(*component));
  if (auto known = roles.find(type); known != roles.end()) return known->second;
  Role role = dynamic_cast<SpriteRenderer*>(component) ? Role::Sprite
              : dynamic_cast<SpriteMask*>(component)   ? Role::SpriteMask
              : dynamic_cast<Camera*>(component)       ? Role::Camera
              : dynamic_cast<Canvas*>(component)       ? Role::Canvas
              : IsUiPart(component)                    ? Role::UiPart
                                                       : Role::None;
  roles.emplace(type, role);
  return role;
}

}  // namespace

void RenderLists::ParentChanged(GameObject& object, GameObject* oldParent) {
  if (InCanvasTree(oldParent) || InCanvasTree(object.parent())) ++uiVersion_;
}

void RenderLists::SiblingOrderChanged(GameObject& object) {
  if (InCanvasTree(object.parent())) ++uiVersion_;
}

void RenderLists::ComponentDestroyed(Component* component) {
  if (RoleOf(component) == Role::UiPart) ++uiVersion_;
}

void RenderLists::Enabled(Component* component) {
  switch (RoleOf(component)) {
    case Role::Sprite: {
      auto* sprite = static_cast<SpriteRenderer*>(component);
      sprite->drawSlot_ = sprites_.size();
      sprites_.push_back(sprite);
      break;
    }
    case Role::SpriteMask: spriteMasks_.push_back(static_cast<SpriteMask*>(component)); break;
    case Role::Camera: {
      auto* camera = static_cast<Camera*>(component);
      auto at = std::upper_bound(cameras_.begin(), cameras_.end(), camera,
                                 [](Camera* a, Camera* b) { return a->CreationIndex() < b->CreationIndex(); });
      cameras_.insert(at, camera);
      break;
    }
    case Role::Canvas:
      canvases_.push_back(static_cast<Canvas*>(component));
      ++uiVersion_;
      break;
    case Role::UiPart: ++uiVersion_; break;
    case Role::None: break;
  }
}

void RenderLists::Disabled(Component* component) {
  switch (RoleOf(component)) {
    case Role::Sprite: {
      // The slot is kept current by every change of the list, so leaving costs nothing.
      sprites_[static_cast<SpriteRenderer*>(component)->drawSlot_] = nullptr;
      // Without a renderer nobody asks for the list: keep the gaps from piling up.
      if (++spriteGaps_ > 64 && spriteGaps_ > sprites_.size() / 2) CloseSpriteGaps();
      break;
    }
    case Role::SpriteMask: EraseOne(spriteMasks_, static_cast<SpriteMask*>(component)); break;
    case Role::Camera: EraseOne(cameras_, static_cast<Camera*>(component)); break;
    case Role::Canvas: {
      auto* canvas = static_cast<Canvas*>(component);
      EraseOne(canvases_, canvas);
      std::erase_if(canvasItems_, [&](const CanvasItems& entry) { return entry.canvas == canvas; });
      ++uiVersion_;
      break;
    }
    case Role::UiPart: ++uiVersion_; break;
    case Role::None: break;
  }
}

void RenderLists::CloseSpriteGaps() {
  std::erase(sprites_, nullptr);
  spriteGaps_ = 0;
  for (size_t i = 0; i < sprites_.size(); ++i) sprites_[i]->drawSlot_ = i;
}

const std::vector<SpriteRenderer*>& RenderLists::Sprites() {
  if (spriteGaps_ > 0) CloseSpriteGaps();
  // Sorting orders are plain fields: one look over the list tells whether any changed.
  if (!std::is_sorted(sprites_.begin(), sprites_.end(), DrawnBefore<SpriteRenderer>)) {
    std::sort(sprites_.begin(), sprites_.end(), DrawnBefore<SpriteRenderer>);
    for (size_t i = 0; i < sprites_.size(); ++i) sprites_[i]->drawSlot_ = i;
  }
  return sprites_;
}

const std::vector<Canvas*>& RenderLists::Canvases() {
  if (!std::is_sorted(canvases_.begin(), canvases_.end(), DrawnBefore<Canvas>))
    std::sort(canvases_.begin(), canvases_.end(), DrawnBefore<Canvas>);
  return canvases_;
}

const std::vector<UiDrawItem>& RenderLists::UiItems(Canvas& canvas) {
  auto it = std::find_if(canvasItems_.begin(), canvasItems_.end(),
                         [&](const CanvasItems& entry) { return entry.canvas == &canvas; });
  if (it == canvasItems_.end()) {
    canvasItems_.push_back({&canvas, 0, {}});
    it = canvasItems_.end() - 1;
  }
  if (it->version != uiVersion_) {
    it->items.clear();
    AppendUiItems(*canvas.gameObject(), -1, it->items);
    it->version = uiVersion_;
  }
  return it->items;
}

void AppendUiItems(GameObject& object, int clip, std::vector<UiDrawItem>& items) {
  if (!object.activeInHierarchy()) return;
  Mask* mask = object.GetComponent<Mask>();
  if (mask && mask->IsActiveAndEnabled()) {
    // A masking object draws its image only (when the mask shows it), inside its own clip.
    Image* image = object.GetComponent<Image>();
    items.push_back(
        {UiDrawItem::Kind::Mask, image && image->IsActiveAndEnabled() ? image : nullptr, mask, nullptr, clip});
    clip = static_cast<int>(items.size()) - 1;
  } else {
    MeshGraphic* standIn = object.GetComponent<MeshGraphic>();
    if (standIn && !standIn->IsActiveAndEnabled()) standIn = nullptr;
    for (auto& component : object.components()) {
      if (!component->IsAlive() || !component->IsActiveAndEnabled()) continue;
      UiDrawItem item{UiDrawItem::Kind::Image, nullptr, nullptr, nullptr, clip};
      if (auto* image = dynamic_cast<Image*>(component.get())) {
        item.graphic = image;
        item.standIn = standIn;
      } else if (auto* text = dynamic_cast<Text*>(component.get())) {
        item.kind = UiDrawItem::Kind::Text;
        item.graphic = text;
      } else if (auto* mesh = dynamic_cast<MeshGraphic*>(component.get())) {
        item.kind = UiDrawItem::Kind::Mesh;
        item.graphic = mesh;
      } else {
        continue;
      }
      items.push_back(item);
    }
  }
  for (auto& child : object.children()) AppendUiItems(*child, clip, items);
}

}  // namespace engine
