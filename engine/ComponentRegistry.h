// Components by class name, so templates and panel paths can name their classes.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"

namespace engine {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  static ComponentRegistry& Instance();

  void Register(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
  template <class T>
  void Register(const std::string& name) {
    Register(name, [] { return std::make_unique<T>(); });
  }
  bool Has(const std::string& name) const { return factories_.count(name) > 0; }
  std::unique_ptr<Component> Create(const std::string& name) const;
  void Clear() { factories_.clear(); }

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace engine
