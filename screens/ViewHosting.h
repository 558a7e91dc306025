// A panel hosts its views on named children of its own template: each view is added to its child and
// given its widgets here, before the host wires their events.
#pragma once
#include <string>

#include "engine/Log.h"
#include "foundation/kit/ILRBehaviour.h"
#include "foundation/ui/UIExtension.h"

// The view added to the host's child of that name, its widgets taken; null when the child is missing.
// With a host name, a missing child is logged as that host's error.
template <class View>
engine::Ref<View> AttachView(const UIExtension& host, const char* child, const char* hostName = nullptr) {
  engine::GameObject* holder = host.AcquireGameObject(child);
  View* view = holder ? ILRBehaviourManager::Instance().AddComponent<View>(holder) : nullptr;
  if (!view) {
    if (hostName) engine::Log::Error(std::string(hostName) + ": no " + child);
    return nullptr;
  }
  view->AutoGetComponents();
  return view;
}
