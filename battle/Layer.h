// The base of the scene layers (the battle map, the story stage, the battle's script host): the
// drama interpreter binds to a layer without knowing which.
#pragma once
#include <string>

#include "foundation/kit/ILRBehaviour.h"

class Layer : public ILRBehaviour {
 public:
  virtual std::string GetName() const { return "Layer"; }
};
