// Draws the scene with an SDL renderer.
#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/RenderLists.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// How long a rendered text may go undrawn before DropUnusedTexts destroys its texture; 120 frames
// are two seconds at 60 frames a second.
constexpr std::int64_t kTextKeepFrames = 120;

// Maps 0..1 to 0..255 with rounding, so 0.5 becomes 128. Values outside the range are clamped
// before the cast, which could not hold them.
Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

// A transform's rectangle in canvas units (axis-aligned; UI objects do not rotate).
Rect CanvasRectOf(const Transform& transform) {
  // Two opposite corners are enough without rotation. A negative scale swaps them, so the minimum
  // and the absolute difference restore a rectangle with positive size; DrawImage reads the
  // mirroring from the scale instead.
  Rect local = LocalRect(transform);
  Vec3 a = transform.TransformPoint({local.x, local.y, 0});
  Vec3 b = transform.TransformPoint({local.x + local.width, local.y + local.height, 0});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

Rect CanvasToScreenRect(const Canvas& canvas, Rect r) {
  Vec2 a = canvas.CanvasToScreen({r.x, r.y});
  Vec2 b = canvas.CanvasToScreen({r.x + r.width, r.y + r.height});
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// A canvas below another is drawn with that one's tree, in sibling order, not a second time.
bool InsideAnotherCanvas(const Canvas& canvas) {
  // The walk starts at the parent, so a canvas does not find itself.
  for (const Transform* up = canvas.transform().parent(); up; up = up->parent())
    if (up->gameObject()->GetComponent<Canvas>()) return true;
  return false;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  // This is the blend mode for FillRect, so translucent colours mix with what is below. Textures
  // carry their own mode.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // The metrics keep a reference to `fonts_`, so layout measures with the very fonts this renderer
  // draws with.
  Engine::Get().SetTextMetrics(std::make_unique<SdlTextMetrics>(fonts_));
}

SdlRenderer::~SdlRenderer() {
  // The metrics read our fonts: hand the engine back its own before they go.
  Engine::Get().SetTextMetrics(std::make_unique<HeadlessTextMetrics>());
  // Either copy of an image can be missing after a failed load, and text entries can be empty too,
  // hence the null tests.
  for (auto& [path, texture] : textures_) {
    if (texture.normal) SDL_DestroyTexture(texture.normal);
    if (texture.white) SDL_DestroyTexture(texture.white);
  }
  for (auto& [key, text] : texts_)
    if (text.texture) SDL_DestroyTexture(text.texture);
}

const SdlRenderer::Texture* SdlRenderer::TextureOf(const std::string& path) {
  auto it = textures_.find(path);
  // An entry without a normal texture records an earlier failure: the caller gets null without
  // another read or warning.
  if (it != textures_.end()) return it->second.normal ? &it->second : nullptr;
  // The entry is made before loading, so each early return below leaves an empty one behind that
  // marks the path as failed.
  Texture& texture = textures_[path];
  AssetSource* assets = Engine::Get().assets();
  // Bytes, not files: archive entries have no file of their own.
  auto bytes = assets ? assets->Read(path) : std::nullopt;
  SDL_Surface* loaded =
      bytes ? IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1) : nullptr;
  if (!loaded) {
    Log::Warning("image " + path + " could not be drawn");
    return nullptr;
  }
  // RGBA32 puts the bytes in memory as red, green, blue, alpha on every platform; the loops below
  // rely on alpha being byte 3.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return nullptr;
  texture.width = rgba->w;
  texture.height = rgba->h;
  // Must come before the pixels are overwritten with white below, as both textures are made from
  // this one surface.
  texture.normal = SDL_CreateTextureFromSurface(renderer_, rgba);
  // The white copy keeps the alpha: drawn over the sprite it brightens towards white.
  SDL_LockSurface(rgba);
  texture.opaque = true;
  // Looks for one pixel that is not fully opaque and stops there. Blit can skip blending for
  // images where none is found. Rows are stepped by pitch, since they may be padded.
  for (int y = 0; y < rgba->h && texture.opaque; ++y) {
    auto* row = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x)
      if (row[x * 4 + 3] != 255) {
        texture.opaque = false;
        break;
      }
  }
  for (int y = 0; y < rgba->h; ++y) {
    auto* row = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch;
    // Only the three colour bytes change, so the white copy has the same outline and soft edges as
    // the image.
    for (int x = 0; x < rgba->w; ++x) row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
  }
  SDL_UnlockSurface(rgba);
  texture.white = SDL_CreateTextureFromSurface(renderer_, rgba);
  SDL_FreeSurface(rgba);
  for (SDL_Texture* t : {texture.normal, texture.white})
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return texture.normal ? &texture : nullptr;
}

SdlRenderer::TextTexture* SdlRenderer::TextOf(const std::string& text, int pixelSize, bool bold, bool italic, Color) {
  // The last part of the key is fixed at 0, so one texture serves a text in all its colours.
  auto key = std::make_tuple(text, pixelSize, bold, italic, std::uint32_t{0});
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
  }
  // Stored before rendering, so a text that cannot be rendered is remembered as empty and not
  // tried again while it is still being asked for.
  TextTexture& entry = texts_[key];
  entry.lastUsed = frame_;
  TTF_Font* font = fonts_.Get(pixelSize, bold, italic);
  if (!font || text.empty()) return nullptr;
  // Rendered once in white; each draw tints it with the run's colour.
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;
  entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  entry.width = surface->w;
  entry.height = surface->h;
  SDL_FreeSurface(surface);
  if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  return entry.texture ? &entry : nullptr;
}

void SdlRenderer::DropUnusedTexts() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    // A text last drawn in frame 10 is kept through frame 130 and destroyed in frame 131. Render
    // calls this after all drawing, so entries used in the current frame have age 0 and stay.
    if (frame_ - it->second.lastUsed > kTextKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderer::ApplyClip(const Clip& clip) {
  // The clip rectangle is renderer state that outlasts a draw, so an inactive clip has to clear
  // it; otherwise the previous item's clip would still apply.
  if (!clip.active) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Clips are kept with y growing upwards, while SDL counts from the top, so the top edge becomes
  // the rectangle's y.
  SDL_Rect rect{static_cast<int>(std::floor(clip.left)), static_cast<int>(std::floor(outputHeight_ - clip.top)),
                static_cast<int>(std::ceil(clip.right - clip.left)),
                static_cast<int>(std::ceil(clip.top - clip.bottom))};
  // Masks that do not overlap give a right edge left of the left one; the negative size becomes 0.
  rect.w = std::max(rect.w, 0);
  rect.h = std::max(rect.h, 0);
  SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderer::Blit(const Texture* texture, Rect source, Rect dest, Color color, float lightness, bool flipX,
                       bool flipY, float angle, const Clip& clip) {
  // Negative destination sizes pass this test and are normalised below; they do not mirror the
  // picture, only the flip arguments do. An empty source or destination, such as a nine-slice
  // piece without width, draws nothing.
  if (!texture || dest.width == 0 || dest.height == 0 || source.width <= 0 || source.height <= 0) return;
  if (clip.active && (clip.right <= clip.left || clip.top <= clip.bottom)) return;
  ApplyClip(clip);
  SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(std::ceil(source.width)),
               static_cast<int>(std::ceil(source.height))};
  // SDL wants the top edge measured from the top of the output: with a height of 800, a rectangle
  // at y 100 that is 50 high starts at 650.
  SDL_FRect dst{std::min(dest.x, dest.x + dest.width), outputHeight_ - std::max(dest.y, dest.y + dest.height),
                std::fabs(dest.width), std::fabs(dest.height)};
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  // The plain copy is much cheaper than the turning one on the software renderer.
  auto copy = [&](SDL_Texture* t) {
    // The angle is negated because SDL turns clockwise for positive angles. The null centre makes
    // it turn about the middle of the destination.
    if (flip == 0 && angle == 0)
      SDL_RenderCopyF(renderer_, t, &src, &dst);
    else
      SDL_RenderCopyExF(renderer_, t, &src, &dst, -angle, nullptr, static_cast<SDL_RendererFlip>(flip));
  };
  // Colour, alpha and blend mode stay on the texture, which all users of the image share, so each
  // draw sets them anew.
  SDL_SetTextureColorMod(texture->normal, Channel(color.r), Channel(color.g), Channel(color.b));
  SDL_SetTextureAlphaMod(texture->normal, Channel(color.a));
  // A fully opaque image at full alpha simply replaces what is below, so blending can be left out.
  SDL_SetTextureBlendMode(texture->normal, texture->opaque && color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  copy(texture->normal);
  // The white copy goes on top with the lightness as its alpha. At lightness 0.4 a channel of 100
  // becomes 100 * 0.6 + 255 * 0.4 = 162. Multiplying by the colour's alpha lets the glow fade with
  // the image.
  if (lightness > 0 && texture->white) {
    SDL_SetTextureAlphaMod(texture->white, Channel(std::min(lightness, 1.0f) * color.a));
    copy(texture->white);
  }
}

void SdlRenderer::FillRect(Rect dest, Color color, const Clip& clip) {
  // A fully transparent fill would change nothing, so it returns before touching the renderer.
  if (color.a <= 0) return;
  ApplyClip(clip);
  SDL_FRect rect{dest.x, outputHeight_ - (dest.y + dest.height), dest.width, dest.height};
  SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
  SDL_RenderFillRectF(renderer_, &rect);
}

void SdlRenderer::Render(Scene& scene) {
  // Advances first, because TextOf stamps entries with this number and DropUnusedTexts measures
  // their age from it.
  ++frame_;
  int width = 0;
  // Read every frame, before anything is drawn: each flip from upward y to SDL's downward y uses
  // `outputHeight_`, and the window may have changed size.
  SDL_GetRendererOutputSize(renderer_, &width, &outputHeight_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 16, 18, 24, 255);
  SDL_RenderClear(renderer_);
  RenderLists& lists = scene.renderLists();
  // The world goes first, so the canvases lie on top of it.
  DrawWorld(lists, width);
  for (Canvas* canvas : lists.Canvases())
    if (!InsideAnotherCanvas(*canvas)) DrawCanvas(*canvas, lists);
  // Leaves no clip behind from the last item drawn.
  SDL_RenderSetClipRect(renderer_, nullptr);
  DropUnusedTexts();
  if (present_) SDL_RenderPresent(renderer_);
}

void SdlRenderer::DrawWorld(RenderLists& lists, int width) {
  Camera* camera = MainCamera();
  // Without a main camera no sprite is drawn, but Render still goes on to the canvases.
  if (!camera) return;
  // Sprite masks are drawn as their bounding rectangles.
  Clip maskClip;
  for (SpriteMask* mask : lists.SpriteMasks()) {
    if (!mask->sprite) continue;
    Rect b = mask->Bounds();
    Vec3 low = camera->WorldToScreenPoint({b.x, b.y, 0});
    Vec3 high = camera->WorldToScreenPoint({b.x + b.width, b.y + b.height, 0});
    // The first mask sets the box and later ones widen it, so all masks together give one
    // rectangle: masks over x 0 to 10 and 50 to 60 clip to 0 to 60.
    if (!maskClip.active) {
      maskClip = {true, low.x, low.y, high.x, high.y};
    } else {
      maskClip.left = std::min(maskClip.left, low.x);
      maskClip.bottom = std::min(maskClip.bottom, low.y);
      maskClip.right = std::max(maskClip.right, high.x);
      maskClip.top = std::max(maskClip.top, high.y);
    }
  }
  const Clip none;
  for (SpriteRenderer* s : lists.Sprites()) {
    if (!s->visible || !s->sprite || s->color.a <= 0) continue;
    const Sprite& sprite = *s->sprite;
    const Texture* texture = TextureOf(sprite.texture);
    if (!texture) continue;
    // Placed unrotated, then turned about its centre.
    Transform& t = s->transform();
    Vec3 scale = t.lossyScale();
    // One region pixel is one world unit before scaling. The sign of the scale is dropped here and
    // comes back as a flip in the Blit call.
    Vec2 size{sprite.region.width * std::fabs(scale.x), sprite.region.height * std::fabs(scale.y)};
    // Offset from the pivot to the middle: with pivot y 0 and a region 40 high the centre lies 20
    // above the pivot. TransformPoint then applies position, turn and scale to it.
    Vec3 centreLocal{(0.5f - sprite.pivot.x) * sprite.region.width, (0.5f - sprite.pivot.y) * sprite.region.height, 0};
    Vec3 centre = t.TransformPoint(centreLocal);
    Vec3 a = camera->WorldToScreenPoint({centre.x - size.x / 2, centre.y - size.y / 2, 0});
    Vec3 b = camera->WorldToScreenPoint({centre.x + size.x / 2, centre.y + size.y / 2, 0});
    Rect dest{a.x, a.y, b.x - a.x, b.y - a.y};
    if (std::max(a.x, b.x) < 0 || std::min(a.x, b.x) > width || std::max(a.y, b.y) < 0 ||
        std::min(a.y, b.y) > outputHeight_)
      continue;  // off screen
    const Clip& clip = s->maskInteraction == MaskInteraction::VisibleInsideMask ? maskClip : none;
    // With no active mask there is no inside, so a sprite visible only inside masks is left out.
    if (s->maskInteraction == MaskInteraction::VisibleInsideMask && !maskClip.active) continue;
    // Comparing with != lets two mirrorings cancel out: flipX together with a negative x scale
    // draws the picture unflipped.
    Blit(texture, sprite.region, dest, s->color, s->GetMaterialFloat("_Lightness"), s->flipX != (scale.x < 0),
         s->flipY != (scale.y < 0), t.rotation(), clip);
  }
}

void SdlRenderer::DrawCanvas(Canvas& canvas, RenderLists& lists) {
  // Must come before Layout, which measures texts through `fonts_` at this scale. Each canvas sets
  // its own, since the fonts are shared.
  fonts_.SetPixelScale(canvas.ScaleFactor());
  canvas.Layout();
  const std::vector<UiDrawItem>& items = lists.UiItems(canvas);
  // A mask item's clip is worked out where it comes in the list, before anything it clips.
  clips_.assign(items.size(), Clip{});
  const Clip none;
  for (size_t i = 0; i < items.size(); ++i) {
    const UiDrawItem& item = items[i];
    // `item.clip` is the index of the mask item that clips this one, negative for none. It works
    // only because that mask comes earlier in the list and has already filled its entry.
    const Clip& clip = item.clip < 0 ? none : clips_[static_cast<size_t>(item.clip)];
    switch (item.kind) {
      case UiDrawItem::Kind::Mask: {
        Rect r = CanvasToScreenRect(canvas, CanvasRectOf(item.mask->transform()));
        Clip own{true, r.x, r.y, r.x + r.width, r.y + r.height};
        // A mask inside another keeps only the overlap: an outer clip from 0 to 100 and an inner
        // one from 50 to 150 leave 50 to 100. Deeper items need only the index of their nearest
        // mask.
        if (clip.active) {
          own.left = std::max(own.left, clip.left);
          own.bottom = std::max(own.bottom, clip.bottom);
          own.right = std::min(own.right, clip.right);
          own.top = std::min(own.top, clip.top);
        }
        clips_[i] = own;
        // The mask's own picture is optional; its clip counts either way.
        if (item.graphic && item.mask->showMaskGraphic) DrawImage(static_cast<Image&>(*item.graphic), canvas, own);
        break;
      }
      case UiDrawItem::Kind::Image:
        if (!item.standIn || item.standIn->vertices.empty())
          DrawImage(static_cast<Image&>(*item.graphic), canvas, clip);
        break;
      case UiDrawItem::Kind::Text: DrawText(static_cast<Text&>(*item.graphic), canvas, clip); break;
      case UiDrawItem::Kind::Mesh: DrawMesh(static_cast<MeshGraphic&>(*item.graphic), canvas, clip); break;
    }
  }
}

void SdlRenderer::DrawImage(Image& image, Canvas& canvas, const Clip& clip) {
  Rect dest = CanvasToScreenRect(canvas, CanvasRectOf(image.transform()));
  const Sprite* sprite = image.activeSprite();
  if (!sprite) {
    // An image without a sprite is a plain coloured box. One whose texture fails to load draws
    // nothing, as the return further down shows.
    FillRect(dest, image.color, clip);
    return;
  }
  const Texture* texture = TextureOf(sprite->texture);
  if (!texture) return;
  Rect src = sprite->region;
  // A negative lossy scale mirrors the picture; the rectangle itself is already normalised.
  Vec3 scale = image.transform().lossyScale();
  bool flipX = scale.x < 0, flipY = scale.y < 0;
  float light = image.lightness;
  switch (image.type) {
    case Image::Type::Simple: {
      if (image.preserveAspect && src.width > 0 && src.height > 0) {
        // The smaller ratio makes the whole picture fit, and the rest is split evenly. A 100 by 50
        // sprite in a 200 by 200 box gets scale 2, so it is 200 by 100 and starts 50 above the
        // bottom.
        float scale = std::min(dest.width / src.width, dest.height / src.height);
        float w = src.width * scale, h = src.height * scale;
        dest = {dest.x + (dest.width - w) / 2, dest.y + (dest.height - h) / 2, w, h};
      }
      Blit(texture, src, dest, image.color, light, flipX, flipY, 0, clip);
      break;
    }
    case Image::Type::Sliced: {
      // Borders keep their size (one sprite pixel is one canvas unit); the middle stretches.
      float scale = canvas.ScaleFactor();
      Border border = sprite->border;
      float l = border.left * scale, r = border.right * scale, b = border.bottom * scale, t = border.top * scale;
      // When the box is too small for both borders they shrink in proportion and the middle
      // vanishes: two borders of 20 in a width of 30 get k = 0.75 and are 15 each.
      if (l + r > dest.width && l + r > 0) {
        float k = dest.width / (l + r);
        l *= k;
        r *= k;
      }
      if (b + t > dest.height && b + t > 0) {
        float k = dest.height / (b + t);
        b *= k;
        t *= k;
      }
      // Cut lines in the sprite use the unscaled borders, because they count sprite pixels; only
      // the destination uses the scaled and shrunken ones.
      float srcX[4] = {src.x, src.x + border.left, src.x + src.width - border.right, src.x + src.width};
      // Source rows run from the image's top; destination rows from the screen's bottom.
      float srcY[4] = {src.y, src.y + border.top, src.y + src.height - border.bottom, src.y + src.height};
      // Whole-pixel edges, so neighbouring pieces meet without a seam.
      float dstX[4] = {std::round(dest.x), std::round(dest.x + l), std::round(dest.x + dest.width - r),
                       std::round(dest.x + dest.width)};
      // Listed from top to bottom like srcY, so row 0 is the top row in both. The values fall, so
      // a piece's lower edge is the entry at row + 1.
      float dstY[4] = {std::round(dest.y + dest.height), std::round(dest.y + dest.height - t), std::round(dest.y + b),
                       std::round(dest.y)};
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
          // The centre piece can be left out, which draws only the frame.
          if (row == 1 && col == 1 && !image.fillCenter) continue;
          Rect s{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
          Rect d{dstX[col], dstY[row + 1], dstX[col + 1] - dstX[col], dstY[row] - dstY[row + 1]};
          Blit(texture, s, d, image.color, light, false, false, 0, clip);
        }
      break;
    }
    case Image::Type::Filled: {
      float amount = image.fillAmount();
      if (amount <= 0) break;
      if (image.fillMethod == Image::FillMethod::Horizontal) {
        // Source and destination are cut by the same share, so the picture is uncovered and not
        // squeezed. With width 200, amount 0.25 and origin 1, a strip 50 wide is drawn starting at
        // x + 150.
        float w = dest.width * amount, sw = src.width * amount;
        bool fromRight = image.fillOrigin == 1;
        Rect d{fromRight ? dest.x + dest.width - w : dest.x, dest.y, w, dest.height};
        Rect s{fromRight ? src.x + src.width - sw : src.x, src.y, sw, src.height};
        Blit(texture, s, d, image.color, light, false, false, 0, clip);
      } else if (image.fillMethod == Image::FillMethod::Vertical) {
        float h = dest.height * amount, sh = src.height * amount;
        bool fromTop = image.fillOrigin == 1;
        Rect d{dest.x, fromTop ? dest.y + dest.height - h : dest.y, dest.width, h};
        // Source rows count from the top, so filling from the bottom needs the last rows: a region
        // 40 high at amount 0.25 uses rows 30 to 40.
        Rect s{src.x, fromTop ? src.y : src.y + src.height - sh, src.width, sh};
        Blit(texture, s, d, image.color, light, false, false, 0, clip);
      } else {
        // Radial: a fan from the centre, clockwise from the top, over `amount` of the turn.
        const int segments = 48;
        // Triangles grow in number with the amount, so each covers at most 7.5 degrees: a quarter
        // uses 12 and a tiny amount still uses one.
        int used = std::max(1, static_cast<int>(std::ceil(segments * amount)));
        std::vector<SDL_Vertex> vertices;
        SDL_Color tint{Channel(image.color.r), Channel(image.color.g), Channel(image.color.b), Channel(image.color.a)};
        // Takes a point in the unit square, with v upwards, and gives its screen position and
        // texture coordinate. The coordinate is divided by the full texture size, because the
        // region may be just a part of the texture.
        auto vertex = [&](float u, float v) {
          SDL_Vertex out;
          out.position = {dest.x + u * dest.width, outputHeight_ - (dest.y + v * dest.height)};
          out.color = tint;
          out.tex_coord = {(src.x + u * src.width) / texture->width, (src.y + (1 - v) * src.height) / texture->height};
          return out;
        };
        // Finds where a ray from the centre meets the border of the unit square. Angle 0 gives
        // (0.5, 1), the middle of the top; a quarter turn gives (1, 0.5), on the right. Dividing
        // by the larger component stretches the ray to the border: at 45 degrees it ends in the
        // corner (1, 1).
        auto edge = [&](float angle) {
          float dx = std::sin(angle), dy = std::cos(angle);
          float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
          return std::pair{0.5f + dx * k, 0.5f + dy * k};
        };
        for (int i = 0; i < used; ++i) {
          float a0 = 2 * std::numbers::pi_v<float> * amount * static_cast<float>(i) / static_cast<float>(used);
          float a1 = 2 * std::numbers::pi_v<float> * amount * static_cast<float>(i + 1) / static_cast<float>(used);
          auto [u0, v0] = edge(a0);
          auto [u1, v1] = edge(a1);
          vertices.push_back(vertex(0.5f, 0.5f));
          vertices.push_back(vertex(u0, v0));
          vertices.push_back(vertex(u1, v1));
        }
        // This path does not go through Blit, so it sets the clip itself.
        ApplyClip(clip);
        SDL_RenderGeometry(renderer_, texture->normal, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
      }
      break;
    }
  }
}

void SdlRenderer::DrawText(Text& text, Canvas& canvas, const Clip& clip) {
  if (text.text.empty()) return;
  float scale = canvas.ScaleFactor();
  Rect box = CanvasRectOf(text.transform());
  std::vector<TextLine> lines = text.Lines();
  const TextMetrics& metrics = Engine::Get().textMetrics();
  float total = 0;
  for (auto& line : lines) total += line.height;
  Vec2 share = AnchorShare(text.alignment);
  // The free height is shared out above and below the lines by the alignment. In a box from 0 to
  // 100 with 40 of text and share 0.5, the first line starts at 100 - 60 * 0.5 = 70 and the last
  // ends at 30.
  float top = box.y + box.height - (box.height - total) * (1 - share.y);
  for (auto& line : lines) {
    float bottom = top - line.height;
    // Stops at the first line that sticks out below the box by more than half a unit, which leaves
    // room for rounding. The first line is drawn even if it does not fit.
    if (text.verticalOverflow == Text::VerticalOverflow::Truncate && bottom < box.y - 0.5f && &line != &lines.front())
      break;
    // Each line is placed on its own: share 0 starts at the left edge, 0.5 centres it and 1 ends
    // at the right edge.
    float x = box.x + (box.width - line.width) * share.x;
    for (auto& run : line.runs) {
      // Must stay the same formula as in SdlTextMetrics::Advance, or texts would be drawn at
      // another size than they were measured.
      int pixelSize = std::max(1, static_cast<int>(std::lround(run.style.size * scale)));
      TextTexture* texture = TextOf(run.text, pixelSize, run.style.bold, run.style.italic, run.style.color);
      // The next run starts where layout measured this one to end, not at its ink's edge.
      float runWidth = 0;
      // Summed in canvas units, and also when there is no texture, so a run that cannot be drawn
      // still takes its space and the next one keeps its place.
      for (char32_t c : DecodeUtf8(run.text))
        runWidth += metrics.Advance(c, run.style.size, run.style.bold, run.style.italic);
      if (texture) {
        Vec2 at = canvas.CanvasToScreen({x, top});
        float h = static_cast<float>(texture->height);
        float w = static_cast<float>(texture->width);
        float lineHeightPx = line.height * scale;
        // Centres the texture in the line's height: a texture 24 pixels high in a line of 30
        // starts 3 pixels below the line's top. Its own pixel size is used, so the glyphs are not
        // stretched.
        SDL_FRect dst{at.x, outputHeight_ - at.y + (lineHeightPx - h) / 2, w, h};
        // Runs in the text's own colour already carry its alpha; tagged colours fade with it.
        Color c = run.style.color;
        if (!(c == text.color)) c.a *= text.color.a;
        ApplyClip(clip);
        // The cached texture is shared by runs of different colours, so the tint is set before
        // every copy.
        SDL_SetTextureColorMod(texture->texture, Channel(c.r), Channel(c.g), Channel(c.b));
        SDL_SetTextureAlphaMod(texture->texture, Channel(c.a));
        SDL_RenderCopyF(renderer_, texture->texture, nullptr, &dst);
      }
      x += runWidth;
    }
    top = bottom;
  }
}

bool SdlRenderer::CopyQuads(MeshGraphic& mesh, const Texture& texture, Canvas& canvas, const Clip& clip) {
  const std::vector<MeshVertex>& v = mesh.vertices;
  const std::vector<int>& index = mesh.indices;
  // Four vertices and six indices for each quad: 8 vertices need exactly 12 indices. A rotated
  // mesh is refused, since the copies below are upright rectangles.
  if (v.size() % 4 != 0 || index.size() != v.size() / 4 * 6 || mesh.transform().rotation() != 0) return false;
  // Each quad as the nine-slice images build it: lower-left, upper-left, upper-right, lower-right.
  for (size_t q = 0; q < v.size(); q += 4) {
    const int at = static_cast<int>(q);
    const int* tri = &index[q / 4 * 6];
    // The two triangles must be 0, 1, 2 and 2, 3, 0 counted from the quad's first vertex, so the
    // second quad has 4, 5, 6, 6, 7, 4.
    if (tri[0] != at || tri[1] != at + 1 || tri[2] != at + 2 || tri[3] != at + 2 || tri[4] != at + 3 || tri[5] != at)
      return false;
    const MeshVertex &low = v[q], &up = v[q + 1], &high = v[q + 2], &right = v[q + 3];
    // The corners must form an upright rectangle that is not mirrored, in position and in texture,
    // because a rectangle copy can show nothing else. The colours must match too, as Blit takes
    // one tint for the whole quad.
    bool square = low.position.x == up.position.x && high.position.x == right.position.x &&
                  low.position.y == right.position.y && up.position.y == high.position.y &&
                  low.position.x <= high.position.x && low.position.y <= high.position.y;
    bool squareUv = low.uv.x == up.uv.x && high.uv.x == right.uv.x && low.uv.y == right.uv.y && up.uv.y == high.uv.y &&
                    low.uv.x <= high.uv.x && low.uv.y <= high.uv.y;
    if (!square || !squareUv || !(up.color == low.color) || !(high.color == low.color) || !(right.color == low.color))
      return false;
  }
  const Rect& region = mesh.texture->region;
  for (size_t q = 0; q < v.size(); q += 4) {
    // The lower-left and upper-right corners are enough, after the checks above.
    const MeshVertex &low = v[q], &high = v[q + 2];
    Vec3 a = mesh.transform().TransformPoint({low.position.x, low.position.y, 0});
    Vec3 b = mesh.transform().TransformPoint({high.position.x, high.position.y, 0});
    // Whole-pixel edges, so neighbouring quads meet without a seam.
    Rect exact = CanvasToScreenRect(canvas, {a.x, a.y, b.x - a.x, b.y - a.y});
    // Edges are rounded, not sizes: a quad from 10.4 to 20.6 covers 10 to 21, and its neighbour
    // starting at 20.6 also begins at 21.
    float left = std::round(exact.x), bottom = std::round(exact.y);
    Rect dest{left, bottom, std::round(exact.x + exact.width) - left, std::round(exact.y + exact.height) - bottom};
    // Source rows run from the image's top.
    Rect source{region.x + low.uv.x * region.width, region.y + (1 - high.uv.y) * region.height,
                (high.uv.x - low.uv.x) * region.width, (high.uv.y - low.uv.y) * region.height};
    // Vertex colour and mesh colour multiply, just as in the triangle path of DrawMesh, so both
    // paths give the same tint.
    Color c{low.color.r * mesh.color.r, low.color.g * mesh.color.g, low.color.b * mesh.color.b,
            low.color.a * mesh.color.a};
    Blit(&texture, source, dest, c, 0, false, false, 0, clip);
  }
  return true;
}

void SdlRenderer::DrawMesh(MeshGraphic& mesh, Canvas& canvas, const Clip& clip) {
  if (mesh.vertices.empty() || mesh.indices.size() < 3) return;
  // Null for a mesh without a texture or with one that failed to load; its triangles are then
  // filled with the vertex colours alone.
  const Texture* texture = mesh.texture ? TextureOf(mesh.texture->texture) : nullptr;
  // The software renderer copies rectangles several times faster than it fills triangles.
  if (texture && CopyQuads(mesh, *texture, canvas, clip)) return;
  // A member buffer: clearing it keeps its memory, so meshes drawn every frame do not allocate
  // each time.
  std::vector<SDL_Vertex>& vertices = meshVertices_;
  vertices.clear();
  for (const MeshVertex& v : mesh.vertices) {
    Vec3 world = mesh.transform().TransformPoint({v.position.x, v.position.y, 0});
    Vec2 screen = canvas.CanvasToScreen({world.x, world.y});
    Color c{v.color.r * mesh.color.r, v.color.g * mesh.color.g, v.color.b * mesh.color.b, v.color.a * mesh.color.a};
    SDL_Vertex out;
    out.position = {screen.x, outputHeight_ - screen.y};
    out.color = {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
    out.tex_coord = {0, 0};
    if (texture && mesh.texture) {
      const Rect& r = mesh.texture->region;
      // Maps uv within the sprite's region to a share of the whole texture. The v axis is turned
      // round because texture rows run from the top.
      out.tex_coord = {(r.x + v.uv.x * r.width) / texture->width, (r.y + (1 - v.uv.y) * r.height) / texture->height};
    }
    vertices.push_back(out);
  }
  // Whole triangles only: one bad index drops its own triangle, not the ones after it.
  std::vector<int>& indices = meshIndices_;
  indices.clear();
  // Vertices were copied one for one, so an index into the mesh is also an index into this buffer.
  auto valid = [&](int index) { return index >= 0 && index < static_cast<int>(vertices.size()); };
  // The condition i + 2 < size ignores one or two left-over indices at the end, which make no
  // triangle.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    if (valid(mesh.indices[i]) && valid(mesh.indices[i + 1]) && valid(mesh.indices[i + 2]))
      indices.insert(indices.end(), mesh.indices.begin() + static_cast<long>(i),
                     mesh.indices.begin() + static_cast<long>(i) + 3);
  ApplyClip(clip);
  SDL_RenderGeometry(renderer_, texture ? texture->normal : nullptr, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

}  // namespace engine
