// Components by class name, so templates and panel paths can name their classes; each class may
// also register how a template's properties are read into it.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"

namespace engine {

class TemplateReader;

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  using PropertyReader = std::function<void(Component&, TemplateReader&)>;

  static ComponentRegistry& Instance();

  void Register(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
  template <class T>
  void Register(const std::string& name) {
    Register(name, [] { return std::make_unique<T>(); });
  }
  // With the reader that turns a template's properties into the component's fields.
  template <class T>
  void Register(const std::string& name, std::function<void(T&, TemplateReader&)> reader) {
    Register<T>(name);
    readers_[name] = [reader = std::move(reader)](Component& c, TemplateReader& r) { reader(static_cast<T&>(c), r); };
  }
  bool Has(const std::string& name) const { return factories_.count(name) > 0; }
  std::unique_ptr<Component> Create(const std::string& name) const;
  // Null when the class reads no properties.
  const PropertyReader* ReaderOf(const std::string& name) const {
    auto it = readers_.find(name);
    return it == readers_.end() ? nullptr : &it->second;
  }
  void Clear() {
    factories_.clear();
    readers_.clear();
  }

 private:
  std::map<std::string, Factory> factories_;
  std::map<std::string, PropertyReader> readers_;
};

}  // namespace engine
