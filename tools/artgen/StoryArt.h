// Story-scene art: figure sets (48 × 64, frames 1..20; set n faces down-left, set n + 1
// up-right), portraits (128 × 128) and stage backgrounds.
#pragma once
#include <string>

#include "tools/artgen/Canvas.h"

namespace artgen {

constexpr int kFigureWidth = 48, kFigureHeight = 64, kFigureFrames = 20;
constexpr int kHeadSize = 128;

// `base` is the hero's set number; `backHalf` picks set base + 1.
Canvas DrawStoryFigure(int base, bool backHalf, int frame);
Canvas DrawPortrait(int number);
Canvas DrawBackground(const std::string& name);

}  // namespace artgen
