// The component of a bare test scene: it loads the base tables when it starts, nothing more.
#pragma once
#include "foundation/kit/ILRBehaviour.h"

class Test : public ILRBehaviour {
 public:
  void Start() override;
};
