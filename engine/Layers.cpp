// The layer table.
#include "engine/Layers.h"

namespace engine {
namespace {

struct NamedLayer {
  const char* name;
  int number;
};
constexpr NamedLayer kLayers[] = {
    {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}, {"Game", 8},
};

}  // namespace

int NameToLayer(const std::string& name) {
  for (auto& layer : kLayers)
    if (name == layer.name) return layer.number;
  return -1;
}

std::string LayerToName(int number) {
  for (auto& layer : kLayers)
    if (number == layer.number) return layer.name;
  return "";
}

int LayerMask(std::initializer_list<const char*> names) {
  int mask = 0;
  for (const char* name : names)
    if (int number = NameToLayer(name); number >= 0) mask |= 1 << number;
  return mask;
}

}  // namespace engine
