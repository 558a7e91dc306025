// Draws the scene's render lists with an SDL renderer: world sprites through the main camera by
// sorting order (then creation order), then each UI canvas in sibling order with masks as clip
// rectangles.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/backend/sdl/SdlFonts.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Canvas;
class Image;
class RenderLists;
class Text;
class MeshGraphic;
struct Sprite;

class SdlRenderer : public Renderer {
 public:
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer() override;
  void Render(Scene& scene) override;
  // Present after drawing (a window); an offscreen surface needs none.
  void SetPresent(bool present) { present_ = present; }
  SdlFonts& fonts() { return fonts_; }

 private:
  struct Texture {
    SDL_Texture* normal = nullptr;
    SDL_Texture* white = nullptr;  // the same alpha in white, for "_Lightness"
    int width = 0, height = 0;
    bool opaque = false;  // no transparent pixel: drawn without blending when untinted
  };
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::int64_t lastUsed = 0;
  };
  struct Clip {
    bool active = false;
    float left = 0, bottom = 0, right = 0, top = 0;  // screen pixels, origin bottom-left
  };

  const Texture* TextureOf(const std::string& path);
  TextTexture* TextOf(const std::string& text, int pixelSize, bool bold, bool italic, Color color);
  void DrawWorld(RenderLists& lists, int width);
  void DrawCanvas(Canvas& canvas, RenderLists& lists);
  void DrawImage(Image& image, Canvas& canvas, const Clip& clip);
  void DrawText(Text& text, Canvas& canvas, const Clip& clip);
  void DrawMesh(MeshGraphic& mesh, Canvas& canvas, const Clip& clip);
  // Draws a mesh of unturned, evenly coloured quads as rectangle copies; false for any other mesh.
  bool CopyQuads(MeshGraphic& mesh, const Texture& texture, Canvas& canvas, const Clip& clip);
  // A region of a texture into a screen rectangle (origin bottom-left), tinted.
  void Blit(const Texture* texture, Rect source, Rect dest, Color color, float lightness, bool flipX, bool flipY,
            float angle, const Clip& clip);
  void FillRect(Rect dest, Color color, const Clip& clip);
  void ApplyClip(const Clip& clip);
  void DropUnusedTexts();

  SDL_Renderer* renderer_;
  bool present_ = true;
  SdlFonts fonts_;
  std::map<std::string, Texture> textures_;
  std::map<std::tuple<std::string, int, bool, bool, std::uint32_t>, TextTexture> texts_;
  std::int64_t frame_ = 0;
  int outputHeight_ = 0;
  // Reused from draw to draw.
  std::vector<Clip> clips_;
  std::vector<SDL_Vertex> meshVertices_;
  std::vector<int> meshIndices_;
};

}  // namespace engine
