// The clipped nine-slice image.
#include "foundation/kit/ExtendImage.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"

namespace ExtendUI {

using engine::Vec2;

void ExtendImage::Awake() {
  Image::Awake();
  // A mesh graphic already on the object is reused, so a second one is not added.
  mesh_ = GetComponent<engine::MeshGraphic>();
  if (!mesh_) mesh_ = gameObject()->AddComponent<engine::MeshGraphic>();
  // The image stays the hit target; the mesh only draws.
  mesh_->raycastTarget = false;
}

void ExtendImage::LateUpdate() {
  engine::MeshGraphic* mesh = mesh_.Get();
  if (!mesh) return;
  // The mesh is built from the rectangle's current size, which layout works out on demand: once
  // a frame for a whole canvas of images, or for the image's own rect tree outside a canvas.
  if (ClipsItself()) {
    if (engine::Canvas* canvas = engine::CanvasOf(*gameObject()))
      canvas->LayoutOncePerFrame();
    else
      engine::RefreshLayout(transform());
  }
  // Taken after the layout step because it reads the laid-out size; taken earlier, it could
  // describe the previous size.
  MeshInputs inputs = CurrentMeshInputs();
  // builtFrom_ is empty until the first build, so the first pass never matches and always fills
  // the mesh.
  if (builtFrom_ == inputs) return;
  builtFrom_ = inputs;
  OnPopulateMesh(built_);
  mesh->vertices = built_.vertices;
  mesh->indices = built_.indices;
  mesh->texture = overrideSprite ? overrideSprite : sprite;
}

ExtendImage::MeshInputs ExtendImage::CurrentMeshInputs() const {
  MeshInputs inputs;
  if (const engine::Sprite* shown = activeSprite()) {
    // Region and border are copied alongside the pointer, so a change made inside the same sprite
    // object also triggers a rebuild.
    inputs.sprite = shown;
    inputs.region = shown->region;
    inputs.border = shown->border;
  }
  inputs.size = transform().layout.size;
  inputs.pivot = transform().rect.pivot;
  inputs.fill = fillAmount();
  inputs.color = color;
  inputs.type = type;
  inputs.fillMethod = fillMethod;
  inputs.clipMode = m_SlicedClipMode;
  inputs.fillCenter = fillCenter;
  return inputs;
}

// Decides both whether LateUpdate needs layout and whether OnPopulateMesh emits geometry. Other
// fill methods and sprites without a border fail the test and get an empty mesh.
bool ExtendImage::ClipsItself() const {
  const engine::Sprite* shown = activeSprite();
  bool oneAxis = fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical;
  return type == Type::Filled && m_SlicedClipMode && oneAxis && shown && !shown->border.IsEmpty();
}

void ExtendImage::OnPopulateMesh(VertexHelper& vh) {
  if (ClipsItself())
    GenerateSlicedSprite(vh);
  else
    vh.Clear();
}

// Each axis is handled alone in two steps: scale by the ratio of the two sizes, then shrink both
// borders if together they still exceed the space. With equal sizes, borders of 30 and 50 in a
// width of 40 sum to 80, so the factor 0.5 makes them 15 and 25. The border is a copy, so the
// sprite's own is untouched.
engine::Border ExtendImage::GetAdjustedBorders(engine::Border border, engine::Rect adjustedRect) const {
  engine::Rect own = engine::LocalRect(transform());
  auto fit = [](float& low, float& high, float ownSize, float adjustedSize) {
    if (ownSize != 0) {
      float factor = adjustedSize / ownSize;
      low *= factor;
      high *= factor;
    }
    float sum = low + high;
    // The zero test prevents a division by zero when the borders are empty and the size is
    // negative.
    if (sum > adjustedSize && sum != 0) {
      float factor = adjustedSize / sum;
      low *= factor;
      high *= factor;
    }
  };
  fit(border.left, border.right, own.width, adjustedRect.width);
  fit(border.bottom, border.top, own.height, adjustedRect.height);
  return border;
}

void ExtendImage::GenerateSlicedSprite(VertexHelper& vh) {
  const engine::Sprite* shown = activeSprite();
  // Uvs run 0..1 over the sprite's region; the border sets the inner rectangle.
  Vec2 outerMin, outerMax, innerMin, innerMax;
  engine::Border spriteBorder;
  // An empty region would make the divisions below meaningless, so it is passed over.
  if (shown && shown->region.width > 0 && shown->region.height > 0) {
    const engine::Rect& region = shown->region;
    spriteBorder = shown->border;
    outerMax = {1, 1};
    // For a region 100 wide with a left border of 20 and a right border of 10, the inner uvs run
    // from 0.2 to 0.9.
    innerMin = {spriteBorder.left / region.width, spriteBorder.bottom / region.height};
    innerMax = {1 - spriteBorder.right / region.width, 1 - spriteBorder.top / region.height};
  }
  engine::Rect rect = engine::LocalRect(transform());
  engine::Border border = GetAdjustedBorders(spriteBorder, rect);

  // Our sprites carry no padding.
  s_VertScratch[0] = {0, 0};
  s_VertScratch[1] = {border.left, border.bottom};
  s_VertScratch[2] = {rect.width - border.right, rect.height - border.top};
  s_VertScratch[3] = {rect.width, rect.height};
  // The points were measured from the rectangle's corner; adding its origin moves them into local
  // space.
  for (Vec2& point : s_VertScratch) point = point + Vec2{rect.x, rect.y};
  s_UVScratch = {outerMin, innerMin, innerMax, outerMax};

  bool horizontal = fillMethod == FillMethod::Horizontal;
  auto axis = [horizontal](Vec2& v) -> float& { return horizontal ? v.x : v.y; };
  // These are references into the scratch arrays, so moving one of them below changes the points
  // the quad loop reads.
  float& p0 = axis(s_VertScratch[0]);
  float& p1 = axis(s_VertScratch[1]);
  float& p2 = axis(s_VertScratch[2]);
  float& p3 = axis(s_VertScratch[3]);
  float& u0 = axis(s_UVScratch[0]);
  float& u1 = axis(s_UVScratch[1]);
  float& u2 = axis(s_UVScratch[2]);
  float& u3 = axis(s_UVScratch[3]);

  float f = fillAmount();
  float total = p3 - p0;
  int bands = 3;
  if (total > 0) {
    // a is the share of the first cap, b that of the middle, c the point where the end cap begins.
    // A length of 100 with caps of 20 gives a = 0.2, b = 0.6, c = 0.8.
    float a = (p1 - p0) / total;
    float b = (p2 - p1) / total;
    float c = a + b;
    if (f >= c) {
      // A zero-width end cap counts as complete.
      float endShare = (p3 - p2) / total;
      // g is the part of the end cap to cut away. In that example a fill of 0.9 gives g = 0.5, so
      // p3 moves from 100 to 90 and u3 moves halfway to u2.
      float g = endShare > 0 ? 1 - (f - c) / endShare : 0;
      p3 = p3 - (p3 - p2) * g;
      u3 = u3 - (u3 - u2) * g;
    } else if (f >= a) {
      // Only the position moves: u2 stays, so the whole middle of the picture is squeezed into the
      // shorter band. A fill of 0.5 puts p2 at 50. b cannot be zero here, since f lies between a
      // and a + b.
      p2 = p2 - (p2 - p1) * (1 - (f - a) / b);
      bands = 2;
    } else {
      // The first cap is cut in position and uv together, so it is cropped, not squeezed. A fill
      // of 0.1 puts p1 at 10 with half of the cap's uv range.
      p1 = p1 - (p1 - p0) * (1 - f / a);
      u1 = u1 - (u1 - u0) * (1 - f / a);
      bands = 1;
    }
  }

  vh.Clear();
  // Only the fill axis loses bands; the cross axis keeps its three.
  int xBands = horizontal ? bands : 3;
  int yBands = horizontal ? 3 : bands;
  for (int i = 0; i < xBands; ++i)
    for (int j = 0; j < yBands; ++j) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      AddQuad(vh, {s_VertScratch[i].x, s_VertScratch[j].y}, {s_VertScratch[i + 1].x, s_VertScratch[j + 1].y}, color,
              {s_UVScratch[i].x, s_UVScratch[j].y}, {s_UVScratch[i + 1].x, s_UVScratch[j + 1].y});
    }
}

void ExtendImage::AddQuad(VertexHelper& vh, Vec2 posMin, Vec2 posMax, engine::Color color, Vec2 uvMin, Vec2 uvMax) {
  // Taken before the four vertices are added, so the indices refer to this quad. Its two triangles
  // share the diagonal from the min corner to the max corner.
  int start = vh.VertexCount();
  vh.AddVert({posMin.x, posMin.y}, color, {uvMin.x, uvMin.y});
  vh.AddVert({posMin.x, posMax.y}, color, {uvMin.x, uvMax.y});
  vh.AddVert({posMax.x, posMax.y}, color, {uvMax.x, uvMax.y});
  vh.AddVert({posMax.x, posMin.y}, color, {uvMax.x, uvMin.y});
  vh.AddTriangle(start, start + 1, start + 2);
  vh.AddTriangle(start + 2, start + 3, start);
}

}  // namespace ExtendUI
