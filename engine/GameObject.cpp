// Scene objects: components, activation and messages.
#include "engine/GameObject.h"

#include <cxxabi.h>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string Component::TypeName() const { return ShortTypeName(typeid(*this)); }

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroying_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!awoken_ || destroying_ || !gameObject_->activeInHierarchy()) return;
  if (enabled && !enableCalled_)
    CallOnEnable();
  else if (!enabled && enableCalled_)
    CallOnDisable();
}

void Component::CallOnEnable() {
  enableCalled_ = true;
  gameObject_->scene().renderLists().Enabled(this);
  OnEnable();
}

void Component::CallOnDisable() {
  enableCalled_ = false;
  gameObject_->scene().renderLists().Disabled(this);
  OnDisable();
}

void Component::RegisterMessage(const std::string& method, std::function<void(const std::string&)> handler) {
  for (auto& entry : messages_)
    if (entry.first == method) {
      entry.second = std::move(handler);
      return;
    }
  messages_.emplace_back(method, std::move(handler));
}

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("layer " + std::to_string(layer) + " is outside 0..31");
    return;
  }
  layer_ = layer;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() {
  return parent_ ? parent_->children_ : scene_->RootList();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroying_) return;
  activeSelf_ = active;
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_ && !destroying_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Handlers may destroy siblings or children, so walk snapshots and skip the dead.
  std::vector<Ref<Component>> components;
  for (auto& c : components_) components.emplace_back(c.get());
  for (auto& ref : components) {
    Component* c = ref.Get();
    if (!c || !c->awoken_) continue;
    if (now && c->enabled_ && !c->enableCalled_ && activeInHierarchy_)
      c->CallOnEnable();
    else if (!now && c->enableCalled_ && !activeInHierarchy_)
      c->CallOnDisable();
  }
  std::vector<Ref<GameObject>> children;
  for (auto& child : children_) children.emplace_back(child.get());
  for (auto& ref : children)
    if (GameObject* child = ref.Get()) child->RefreshActive(activeInHierarchy_);
}

Component* GameObject::AddComponentByName(const std::string& typeName, bool runAwake) {
  auto component = ComponentRegistry::Instance().Create(typeName);
  if (!component) {
    Log::Error("unknown component type \"" + typeName + "\" on " + name_);
    return nullptr;
  }
  return AttachComponent(std::move(component), runAwake);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component, bool runAwake) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  if (destroying_) {
    // Born dead: it goes with its object and never reaches the scene's passes.
    Log::Warning("component " + raw->TypeName() + " added to " + name_ + " while it is being destroyed");
    raw->destroying_ = true;
    raw->MarkDestroyed();
    components_.push_back(std::move(component));
    return raw;
  }
  components_.push_back(std::move(component));
  scene_->RegisterComponent(raw);
  if (runAwake) AwakeComponent(raw);
  return raw;
}

void GameObject::AwakeComponent(Component* component) {
  if (component->awoken_ || !component->IsAlive()) return;
  component->awoken_ = true;
  Ref<Component> ref(component);
  component->Awake();
  if (ref && component->enabled_ && !component->enableCalled_ && activeInHierarchy_ && !destroying_)
    component->CallOnEnable();
}

bool GameObject::SendMessage(const std::string& method, const std::string& text) {
  // An earlier handler may destroy a later handler's component; that one is skipped.
  std::vector<std::pair<Ref<Component>, std::function<void(const std::string&)>>> handlers;
  for (auto& c : components_) {
    if (!c->IsAlive()) continue;
    for (auto& [name, handler] : c->MessageHandlers())
      if (name == method) handlers.emplace_back(Ref<Component>(c.get()), handler);
  }
  for (auto& [owner, handler] : handlers)
    if (owner) handler(text);
  return !handlers.empty();
}

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) const {
  auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : it->second();
}

}  // namespace engine
