// Reading a box's opening arguments by position: a missing one reads as null.
#pragma once
#include <cstddef>

#include "foundation/ui/UIArg.h"

inline const UIArg& BoxArgAt(const UIArgs& args, size_t index) {
  static const UIArg none;
  return index < args.size() ? args[index] : none;
}
