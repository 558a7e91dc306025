// Effect frames: strategy effects ("Meff<k>-<i>", 96 × 96), state effects ("Seff<n>" icons and
// "Seff<n>-<i>" frames), strategy and weather call animations ("Mcall<n>-<i>", 256 × 192) and
// the rain and snow overlays.
#pragma once
#include <string>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/TextPainter.h"

namespace artgen {

constexpr int kEffectSize = 96;
constexpr int kCallWidth = 256, kCallHeight = 192;

Canvas DrawStrategyEffect(int animation, int frame, int frameCount);
Canvas DrawStateIcon(TextPainter& text, int state);
Canvas DrawStateEffect(TextPainter& text, int state, int frame, int frameCount);
// Calls 9..13 are the weather changes (sunny, cloudy, rain, storm, snow).
Canvas DrawCallFrame(TextPainter& text, int call, int frame, int frameCount);
// "rainlight", "rainheavy", "snowlight": 256 × 256 tiles that repeat seamlessly.
Canvas DrawWeatherOverlay(const std::string& kind);

}  // namespace artgen
