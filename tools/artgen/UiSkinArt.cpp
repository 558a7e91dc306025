// UiSkinArt: warm parchment panels with dark wooden frames; every piece is drawn at its native
// size so 9-slice stretching keeps the corners crisp.
#include "tools/artgen/UiSkinArt.h"

#include "tools/artgen/Pen.h"

namespace artgen {

namespace {
const Rgba kFrame = RgbaOf(0x4A3222), kFrameLight = RgbaOf(0x8A6242), kPaper = RgbaOf(0xF2E6C8);
const Rgba kInk = RgbaOf(0x241C20);

Canvas Panel(int size, Rgba frame, Rgba fill, float radius) {
  Canvas c(size, size);
  c.FillRoundRect(0, 0, size, size, radius, Shade(frame, -0.3f));
  c.FillRoundRect(2, 2, size - 4.0f, size - 4.0f, radius - 1, frame);
  c.FillRoundRect(5, 5, size - 10.0f, size - 10.0f, radius - 3, Shade(frame, 0.35f));
  c.FillRoundRect(7, 7, size - 14.0f, size - 14.0f, radius - 4, fill);
  return c;
}

Canvas Button(Rgba face, bool pressed) {
  Canvas c(64, 32);
  c.FillRoundRect(0, 0, 64, 32, 9, Shade(face, -0.55f));
  c.FillRoundRect(2, pressed ? 4.0f : 2.0f, 60, 26, 7, Shade(face, pressed ? -0.15f : 0.0f));
  if (!pressed) c.FillRoundRect(4, 4, 56, 10, 5, Shade(face, 0.3f));
  return c;
}

Canvas Bar(Rgba colour, bool back) {
  Canvas c(32, 12);
  if (back) {
    c.FillRoundRect(0, 0, 32, 12, 5, RgbaOf(0x1E1A1C));
    c.FillRoundRect(1.5f, 1.5f, 29, 9, 4, RgbaOf(0x4A4448));
  } else {
    c.FillRoundRect(0, 0, 32, 12, 5, colour);
    c.FillRoundRect(2, 1.5f, 28, 4, 2, Shade(colour, 0.45f));
  }
  return c;
}

Canvas Toggle(bool on) {
  Canvas c(48, 28);
  Rgba track = on ? RgbaOf(0x4AA85A) : RgbaOf(0x8A8490);
  c.FillRoundRect(0, 0, 48, 28, 14, Shade(track, -0.4f));
  c.FillRoundRect(2, 2, 44, 24, 12, track);
  float knob = on ? 34 : 14;
  c.FillCircle(knob, 14, 10.5f, Shade(kPaper, -0.35f));
  c.FillCircle(knob, 13.5f, 9.5f, RgbaOf(0xFFFFFF));
  return c;
}

Canvas Square(int size, Rgba fill, Rgba edge, float edgeWidth) {
  Canvas c(size, size);
  float s = static_cast<float>(size);
  c.FillRoundRect(1, 1, s - 2, s - 2, 5, fill);
  c.FillContours({{{1, 1}, {s - 1, 1}, {s - 1, s - 1}, {1, s - 1}},
                  {{1 + edgeWidth, 1 + edgeWidth},
                   {1 + edgeWidth, s - 1 - edgeWidth},
                   {s - 1 - edgeWidth, s - 1 - edgeWidth},
                   {s - 1 - edgeWidth, 1 + edgeWidth}}},
                 edge);
  return c;
}
}  // namespace

std::vector<SkinPiece> DrawUiSkin() {
  std::vector<SkinPiece> pieces;
  auto add = [&](const char* name, Canvas picture, int border) {
    pieces.push_back({std::string("Image/UI/Skin/") + name, std::move(picture), {border, border, border, border}});
  };
  add("Panel", Panel(64, kFrame, kPaper, 12), 20);
  add("PanelDark", Panel(64, RgbaOf(0x2A2A34), RgbaOf(0x3A3A48, 230), 12), 20);
  add("PanelLight", Panel(48, kFrameLight, RgbaOf(0xFBF5E6), 10), 14);
  add("Button", Button(RgbaOf(0xC8843A), false), 12);
  add("ButtonPressed", Button(RgbaOf(0xC8843A), true), 12);
  add("ButtonDisabled", Button(RgbaOf(0x9A949E), false), 12);
  add("ButtonBlue", Button(RgbaOf(0x3A6ED8), false), 12);
  add("ButtonRed", Button(RgbaOf(0xC8463C), false), 12);
  add("BarBack", Bar(RgbaOf(0), true), 5);
  add("BarFill", Bar(RgbaOf(0xF0F0F0), false), 5);
  add("BarHp", Bar(RgbaOf(0x4AC05A), false), 5);
  add("BarMp", Bar(RgbaOf(0x4A8AE8), false), 5);
  add("BarExp", Bar(RgbaOf(0xE8B83A), false), 5);
  add("SliderTrack", Bar(RgbaOf(0), true), 5);
  add("SliderFill", Bar(RgbaOf(0xE8A03A), false), 5);
  add("ToggleOff", Toggle(false), 0);
  add("ToggleOn", Toggle(true), 0);
  add("Tab", Button(RgbaOf(0x8A6242), false), 12);
  add("TabOn", Button(RgbaOf(0xE8B060), false), 12);
  add("PortraitFrame", Square(72, RgbaOf(0, 0), kFrame, 5), 10);
  add("InputField", Panel(32, RgbaOf(0x8A8490), RgbaOf(0xFFFFFF), 6), 9);
  {
    Canvas handle(28, 28);
    handle.FillCircle(14, 14, 13, Shade(kFrame, -0.2f));
    handle.FillCircle(14, 13.5f, 11, RgbaOf(0xF4EAD0));
    handle.FillCircle(14, 13.5f, 5, RgbaOf(0xE8A03A));
    add("SliderHandle", std::move(handle), 0);
  }
  {
    Canvas box(28, 28);
    box.FillRoundRect(0, 0, 28, 28, 6, kFrame);
    box.FillRoundRect(3, 3, 22, 22, 4, RgbaOf(0xFFFFFF));
    add("CheckBox", std::move(box), 0);
    Canvas mark(28, 28);
    mark.Polyline({{6, 14}, {12, 20}, {22, 7}}, 4, RgbaOf(0x3A9A4A));
    add("CheckMark", std::move(mark), 0);
  }
  {
    Canvas close(32, 32);
    close.FillCircle(16, 16, 15, Shade(RgbaOf(0xC8463C), -0.4f));
    close.FillCircle(16, 16, 13, RgbaOf(0xC8463C));
    close.Line(10, 10, 22, 22, 3.5f, RgbaOf(0xFFFFFF));
    close.Line(22, 10, 10, 22, 3.5f, RgbaOf(0xFFFFFF));
    add("Close", std::move(close), 0);
    for (bool left : {true, false}) {
      Canvas arrow(32, 32);
      Pen pen(arrow, 16, 16, 1.0f, 0, !left);  // the points below make a left arrow
      pen.Poly({{7, -11}, {-8, 0}, {7, 11}}, kFrame);
      pen.Poly({{4, -7}, {-4, 0}, {4, 7}}, RgbaOf(0xE8B060));
      add(left ? "ArrowLeft" : "ArrowRight", std::move(arrow), 0);
    }
  }
  // Battle marks: tile marks are white so each use tints them; the cursor and reticle are drawn.
  auto addMark = [&](const char* path, Canvas picture) { pieces.push_back({path, std::move(picture), {0, 0, 0, 0}}); };
  addMark("Image/Mark/Tile", Square(48, RgbaOf(0xFFFFFF, 110), RgbaOf(0xFFFFFF, 220), 2.5f));
  addMark("Image/Mark/TileAtk", Square(48, RgbaOf(0xE8403A, 110), RgbaOf(0xF06A5A, 230), 2.5f));
  {
    Canvas cursor(48, 48);
    Rgba gold = RgbaOf(0xF8D048);
    for (float sx : {0.0f, 1.0f})
      for (float sy : {0.0f, 1.0f}) {
        float x = sx ? 46 : 2, y = sy ? 46 : 2, dx = sx ? -1.0f : 1.0f, dy = sy ? -1.0f : 1.0f;
        cursor.Polyline({{x + dx * 12, y}, {x, y}, {x, y + dy * 12}}, 4, kInk);
        cursor.Polyline({{x + dx * 12, y}, {x, y}, {x, y + dy * 12}}, 2.4f, gold);
      }
    addMark("Image/Mark/Cursor", std::move(cursor));
    Canvas reticle(48, 48);
    reticle.Ring(24, 24, 15, 3, RgbaOf(0xFFFFFF));
    for (int i = 0; i < 4; ++i) {
      float dx = i == 0 ? 1.0f : (i == 1 ? -1.0f : 0.0f), dy = i == 2 ? 1.0f : (i == 3 ? -1.0f : 0.0f);
      reticle.Line(24 + dx * 9, 24 + dy * 9, 24 + dx * 21, 24 + dy * 21, 3, RgbaOf(0xFFFFFF));
    }
    addMark("Image/Mark/Reticle", std::move(reticle));
  }
  for (int i = 1; i <= 2; ++i) {
    Canvas bubble(24, 24);
    Pen pen(bubble, 12, 11, 1.0f, 0, i == 2);
    pen.Ellipse(0, -1, 10.5f, 8, kInk);
    pen.Ellipse(0, -1, 9, 6.5f, RgbaOf(0xFFFFFF));
    pen.Poly({{-6, 4}, {-9, 11}, {-1, 5}}, RgbaOf(0xFFFFFF));
    for (int k = -1; k <= 1; ++k) pen.Circle(k * 4.0f, -1, 1.3f, kInk);
    addMark(i == 1 ? "Image/Others/Talk/TalkIcon1" : "Image/Others/Talk/TalkIcon2", std::move(bubble));
  }
  return pieces;
}

}  // namespace artgen
