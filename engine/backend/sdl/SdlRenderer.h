// Draws the scene with an SDL renderer: world sprites through the main camera, then the UI canvas.
#pragma once
#include "engine/Engine.h"

struct SDL_Renderer;

namespace engine {

class SdlRenderer : public Renderer {
 public:
  explicit SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
  void Render(Scene& scene) override;
  // Present after drawing (a window); an offscreen surface needs none.
  void SetPresent(bool present) { present_ = present; }

 private:
  SDL_Renderer* renderer_;
  bool present_ = true;
};

}  // namespace engine
