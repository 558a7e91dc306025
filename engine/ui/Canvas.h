// The UI canvas (a root object) with its scaler: the reference box of 1200 × 750 units is always
// wholly visible. Canvas units are the UI's world space, origin at the screen's lower-left corner;
// one unit is scaleFactor pixels.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class GameObject;

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1200, 750};
  int sortingOrder = 0;  // canvases with a higher order lie above

  // 0 matches the screen's width, 1 its height. Until set, it follows the screen: width when the
  // screen is narrower than the reference aspect, height otherwise.
  void SetMatch(float match);
  float Match() const;
  bool autoMatch() const { return autoMatch_; }

  float ScaleFactor() const;
  Vec2 Size() const;  // canvas units covering the screen
  Vec2 ScreenToCanvas(Vec2 screen) const;
  Vec2 CanvasToScreen(Vec2 canvas) const;

  // Runs at the start of a layout whenever the screen's pixel size or safe area differs from the
  // one the last layout saw (so also at the first): the game refits what depends on the screen
  // (the safe-area insets) here.
  std::function<void(Canvas&)> onScreenChanged;

  // Sizes the canvas to the screen and lays out everything below it.
  void Layout();
  // Layout, at most once per frame however many ask: the late updates of many images on one
  // canvas share one pass (a rect changed later in that frame is seen by them the next frame).
  void LayoutOncePerFrame();
  // The topmost raycast target under a canvas point (draw order: depth first, later siblings
  // above), or null. Masks clip what lies outside them.
  GameObject* Raycast(Vec2 canvasPoint);

  void Awake() override;

 private:
  void FollowScreen();
  bool autoMatch_ = true;
  float match_ = 0;
  Vec2 seenPixels_{-1, -1};
  Rect seenSafeArea_;
  std::int64_t laidOutInFrame_ = -1;
};

// The root canvas holding `object`, or null.
Canvas* CanvasOf(const GameObject& object);

}  // namespace engine
