// Layer names and numbers: the small fixed table the game's objects and ray casts use.
#pragma once
#include <initializer_list>
#include <string>

namespace engine {

// -1 for an unknown name.
int NameToLayer(const std::string& name);
// "" for a number without a name.
std::string LayerToName(int layer);
// A bit mask of the named layers; unknown names add nothing.
int LayerMask(std::initializer_list<const char*> names);

}  // namespace engine
