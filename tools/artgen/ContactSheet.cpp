// ContactSheet: a flowing layout of labelled samples, section by section.
#include "tools/artgen/ContactSheet.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/AssetSource.h"
#include "tools/artgen/AssetSink.h"
#include "tools/artgen/UnitArt.h"

namespace artgen {

// Reads generated PNG files back from disk and arranges them, with labels, on one tall sheet.
// WriteContactSheet turns the recipe into sections of cells, Layout stores these, and Render walks
// them twice, once to find the height and once to draw. A picture that cannot be loaded is left
// out without an error, so a section may name more than was generated. LoadPng converts whatever
// format it meets to RGBA and copies row by row, because a surface row can be longer than its
// pixels.
std::optional<Canvas> LoadPng(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  Canvas canvas(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4,
                canvas.Bytes().begin() + static_cast<long>(y) * rgba->w * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return canvas;
}

namespace {
constexpr int kSheetWidth = 1560;
const Rgba kLabel = RgbaOf(0x2A2430);

// One sample to show. A maxSide above zero shrinks a larger picture to that longest side and
// leaves smaller ones as they are.
struct Cell {
  std::string path;  // asset path
  std::string label;
  int maxSide = 0;  // 0: native size
};

// Keeps a reference to the text painter, which must outlive the layout, but its own copy of the
// folder path. Sections appear in the order they were added.
class Layout {
 public:
  Layout(const std::filesystem::path& resources, TextPainter& text) : resources_(resources), text_(text) {}

  // Copies the cells, which lets the caller clear and refill one vector for section after section.
  void Section(const std::string& title, const std::vector<Cell>& cells, Rgba backdrop = RgbaOf(0xE4DED2)) {
    items_.push_back({title, cells, backdrop});
  }

  Canvas Render() {
    // First pass measures, second draws.
    int height = Place(nullptr);
    Canvas sheet(kSheetWidth, height);
    sheet.Fill(RgbaOf(0xF6F2EA));
    // This pass must place everything as the measuring pass did, or the drawing would run past the
    // sheet or leave a gap. Both passes load the files anew, so the files must not change in
    // between.
    Place(&sheet);
    return sheet;
  }

 private:
  struct Item {
    std::string title;
    std::vector<Cell> cells;
    Rgba backdrop;
  };

  std::optional<Canvas> Picture(const Cell& cell) {
    auto file = resources_ / (engine::AssetKey(cell.path) + ".png");
    auto loaded = LoadPng(file);
    if (!loaded) return std::nullopt;
    if (cell.maxSide > 0 && std::max(loaded->Width(), loaded->Height()) > cell.maxSide) {
      // Keeps the proportions: 256 by 192 with a limit of 160 gives a factor of 0.625 and a size
      // of 160 by 120. The lower limit of 1 covers very thin pictures, whose short side would
      // round down to nothing.
      float k = static_cast<float>(cell.maxSide) / std::max(loaded->Width(), loaded->Height());
      return loaded->Scaled(std::max(1, static_cast<int>(loaded->Width() * k)),
                            std::max(1, static_cast<int>(loaded->Height() * k)));
    }
    return loaded;
  }

  // Walks the sections with x and y as the corner of the next cell and returns the total height. A
  // null sheet means measuring only; code that moves x, y or rowHeight must stay outside the
  // checks for sheet, so that both passes agree.
  int Place(Canvas* sheet) {
    int y = 12;
    if (sheet) text_.Draw(*sheet, "warbanner — generated art (contact sheet)", 16, y + 12, 22, kLabel, Align::Left);
    y += 40;
    for (const auto& item : items_) {
      if (sheet) text_.Draw(*sheet, item.title, 16, y + 10, 17, kLabel, Align::Left);
      y += 26;
      int x = 16, rowHeight = 0;
      for (const auto& cell : item.cells) {
        auto picture = Picture(cell);
        if (!picture) continue;  // a family the recipe left out
        // The width has room for the picture, the label and at least 40 pixels; the extra 18 in
        // height is the strip for the label.
        int w = std::max({picture->Width(), 40, text_.Measure(cell.label, 11) + 4}), h = picture->Height() + 18;
        // Wraps before the cell is drawn. With 48 pixel pictures and short labels the step is 56,
        // so 27 cells fit in a row and the 28th starts the next one at x 16.
        if (x + w > kSheetWidth - 16) {
          x = 16;
          y += rowHeight + 6;
          rowHeight = 0;
        }
        if (sheet) {
          sheet->FillRect(static_cast<float>(x - 2), static_cast<float>(y - 2), static_cast<float>(w + 4),
                          static_cast<float>(picture->Height() + 4), item.backdrop);
          sheet->Draw(*picture, x + (w - picture->Width()) / 2, y);
          text_.Draw(*sheet, cell.label, x + w / 2.0f, y + picture->Height() + 9.0f, 11, kLabel);
        }
        x += w + 8;
        rowHeight = std::max(rowHeight, h);
      }
      // A section whose pictures were all missing has a row height of 0 and still takes up its
      // title and this gap.
      y += rowHeight + 14;
    }
    return y + 10;
  }

  std::filesystem::path resources_;
  TextPainter& text_;
  std::vector<Item> items_;
};

std::string N(int n) { return std::to_string(n); }
}  // namespace

// The returned error concerns only saving the sheet; samples that cannot be loaded just don't
// appear.
std::string WriteContactSheet(const std::filesystem::path& resources, const ArtRecipe& recipe,
                              const std::string& mapName, const std::filesystem::path& sheet, TextPainter& text) {
  Layout layout(resources, text);
  std::vector<Cell> cells;
  for (int t = 0; t < 30; ++t) cells.push_back({"Image/Tiles/Terrain/Terrain" + N(t), "tile " + N(t)});
  layout.Section("Terrain tiles 0-29 (48 px)", cells);

  // One troop set in all three colourings, every frame.
  auto frames = UnitFrameNames();
  int sample = recipe.unitSets.empty() ? 1 : recipe.unitSets.begin()->first;
  // Looks for a plain example: the first player set of troop type 1 whose number plus 2 exists
  // too. If there is none, the first set stays chosen, or 1 when the recipe has no sets.
  for (const auto& [set, look] : recipe.unitSets)
    if (look.side == Side::Player && look.troopType == 1 && recipe.unitSets.count(set + 2)) {
      sample = set;
      break;
    }
  // Three consecutive numbers are taken as the three colourings: sample 4 shows sets 4, 5 and 6.
  // Numbers without pictures leave their section empty.
  const std::pair<int, const char*> sides[] = {{sample, "player"}, {sample + 1, "friend"}, {sample + 2, "enemy"}};
  for (auto [set, side] : sides) {
    cells.clear();
    for (const auto& f : frames)
      cells.push_back({"Image/UnitAnim/Unit" + N(set) + "/" + f.tag + N(f.number), f.tag + N(f.number)});
    layout.Section(std::string("Unit set ") + N(set) + " (" + side +
                       "): ATK 1-4 down, 5-8 up, 9-12 left; MOV 1-2/3-4/5-6 walk, 7-9 stand, 10-11 weak; SPC 1-3 "
                       "guard, 4 hit, 5 cheer",
                   cells, RgbaOf(0xB8C99A));
  }
  // Every troop look standing and striking.
  cells.clear();
  for (const auto& [set, look] : recipe.unitSets) {
    // Sets of the remaining sides are passed over; each set that is kept adds one standing and one
    // striking cell.
    if (look.side != Side::Player && look.side != Side::Hero) continue;
    cells.push_back({"Image/UnitAnim/Unit" + N(set) + "/MOV-7", "set " + N(set) + " t" + N(look.troopType)});
    cells.push_back({"Image/UnitAnim/Unit" + N(set) + "/ATK-12", "ATK-12"});
  }
  layout.Section("Every troop look (player colours and heroes' own sets): stand down and strike left", cells,
                 RgbaOf(0xB8C99A));
  // Only the first figure base is shown. It stands for two sets, the base number and the one after
  // it, which face different ways.
  int base = recipe.figureBases.empty() ? 1 : *recipe.figureBases.begin();
  for (int half = 0; half < 2; ++half) {
    cells.clear();
    for (int i = 1; i <= 20; ++i) cells.push_back({"Image/RDrama/PMapObj/PMapObj" + N(base + half) + "/" + N(i), N(i)});
    layout.Section("Story figure set " + N(base + half) + (half ? " (up-right)" : " (down-left)") +
                       ": 1 stand, 2-3 walk, 4 sit, 5 blush, 6 hands up, 7 cry, 8 stretch, 9 bow, 10-12 seated, 13 "
                       "collapse, 14 kneel, 15 bound, 16-17 sword, 18 cover, 19 rise, 20 one hand",
                   cells);
  }
  cells.clear();
  int shown = 0;
  for (int head : recipe.heads)
    if (shown++ < 12) cells.push_back({"Image/Others/Head/Head" + N(head), "Head" + N(head), 96});
  layout.Section("Portraits (128 px, shown at 96)", cells);
  cells.clear();
  // The reset matters: the loop above counts past its limit, and with 50 heads the count would
  // already be 50, leaving no room for items.
  shown = 0;
  for (int item : recipe.items)
    if (shown++ < 20) cells.push_back({"Image/Others/Item/Item" + N(item), "Item" + N(item)});
  // Added after the loop, so it doesn't count towards the limit of 20.
  cells.push_back({"Image/Others/Item/Itemwu", "Itemwu"});
  shown = 0;
  for (int magic : recipe.magics)
    if (shown++ < 10) cells.push_back({"Image/Others/Magic/Magic" + N(magic), "Magic" + N(magic)});
  layout.Section("Item and strategy icons", cells);
  cells.clear();
  for (int code : recipe.hitAreas) cells.push_back({"Image/Others/HitEffArea/HitArea" + N(code), "HitArea" + N(code)});
  for (int code : recipe.effAreas) cells.push_back({"Image/Others/HitEffArea/EffArea" + N(code), "EffArea" + N(code)});
  layout.Section("Reach and area diagrams", cells);
  cells.clear();
  // Without this check an empty recipe would dereference the end of the container.
  if (!recipe.meffFrames.empty()) {
    auto& [k, list] = *recipe.meffFrames.begin();
    for (int f : list) cells.push_back({"Image/Meff/Meff/Meff" + N(k) + "-" + N(f), "Meff" + N(k) + "-" + N(f)});
  }
  if (recipe.meffFrames.size() > 1) {
    auto& [k, list] = *std::next(recipe.meffFrames.begin());
    for (int f : list) cells.push_back({"Image/Meff/Meff/Meff" + N(k) + "-" + N(f), "Meff" + N(k) + "-" + N(f)});
  }
  for (int n : {12, 13, 14, 15, 16, 17}) cells.push_back({"Image/Meff/Meff/Seff" + N(n), "Seff" + N(n)});
  if (!recipe.seffFrames.empty()) {
    auto& [n, list] = *recipe.seffFrames.begin();
    for (int f : list) cells.push_back({"Image/Meff/Meff/Seff" + N(n) + "-" + N(f), "Seff" + N(n) + "-" + N(f)});
  }
  layout.Section("Strategy effects, state icons and a state effect", cells, RgbaOf(0x5A6A5A));
  cells.clear();
  for (const auto& [n, count] : recipe.mcallFrames) {
    // Skips the weather calls, which get their own cells below, then shows the first other call
    // and stops. Every second frame is taken: a count of 6 gives frames 1, 3 and 5.
    if (n >= 9 && n <= 13) continue;
    for (int f = 1; f <= count; f += 2)
      cells.push_back(
          {"Image/Meff/Mcall/Mcall" + N(n) + "/Mcall" + N(n) + "-" + N(f), "Mcall" + N(n) + "-" + N(f), 160});
    break;
  }
  // Frame 5 alone stands for each weather call.
  for (int n = 9; n <= 13; ++n)
    cells.push_back({"Image/Meff/Mcall/Mcall" + N(n) + "/Mcall" + N(n) + "-5", "Mcall" + N(n) + "-5", 160});
  layout.Section("Call animations (a strategy; weather 9-13)", cells, RgbaOf(0x4A5A7A));
  cells.clear();
  for (const char* w : {"Sunny", "Cloudy", "Rain", "Storm", "Snow"}) cells.push_back({std::string("Image/UI/") + w, w});
  for (const char* w : {"rainlight", "rainheavy", "snowlight"})
    cells.push_back({std::string("Image/UI/Weather/") + w, w, 128});
  layout.Section("Weather icons and overlays", cells, RgbaOf(0x6A8AAA));
  cells.clear();
  for (int n = 0; n <= 70; ++n)
    if (n == 0 || n == 2 || n == 3 || n == 5 || n == 6 || (n >= 22 && n <= 33) || n == 65 || n == 66 || n == 69 ||
        n == 70)
      cells.push_back({"Image/Mark/Mark" + N(n), "Mark" + N(n)});
  for (const char* m : {"Tile", "TileAtk", "Cursor", "Reticle"}) cells.push_back({std::string("Image/Mark/") + m, m});
  for (int g = 0; g < 4; ++g) cells.push_back({"Image/Tiles/Gate/Gate" + N(g), "Gate" + N(g)});
  cells.push_back({"Mask", "Mask"});
  cells.push_back({"Mask1", "Mask1"});
  layout.Section("Marks, objects, gates and unit masks", cells, RgbaOf(0x7A9A6A));
  cells.clear();
  for (const char* piece :
       {"Panel",     "PanelDark",   "PanelLight", "Button",       "ButtonPressed", "ButtonDisabled", "ButtonBlue",
        "ButtonRed", "Tab",         "TabOn",      "BarBack",      "BarFill",       "BarHp",          "BarMp",
        "BarExp",    "SliderTrack", "SliderFill", "SliderHandle", "ToggleOff",     "ToggleOn",       "CheckBox",
        "CheckMark", "Close",       "ArrowLeft",  "ArrowRight",   "PortraitFrame", "InputField"})
    cells.push_back({std::string("Image/UI/Skin/") + piece, piece});
  cells.push_back({"Image/Others/Talk/TalkIcon1", "Talk1"});
  cells.push_back({"Image/Others/Talk/TalkIcon2", "Talk2"});
  layout.Section("UI skin (native size; 9-slice borders in image/ui/skin/borders.json)", cells);
  cells.clear();
  for (const auto& name : recipe.backgrounds) cells.push_back({"Image/RDrama/PMapBig/" + name, name, 300});
  layout.Section("Story backgrounds", cells);
  // An empty map name leaves out the whole section, title included.
  if (!mapName.empty()) layout.Section("Battle map picture " + mapName, {{"Image/Tiles/Map/" + mapName, mapName, 720}});

  // Files are read here, not while the sections are being collected, so the pictures must be on
  // disk by now.
  Canvas picture = layout.Render();
  std::error_code error;
  // The error code is not looked at: a bare file name has no parent folder to make, and a folder
  // that could not be made shows up as a failed save.
  std::filesystem::create_directories(sheet.parent_path(), error);
  if (!SavePng(picture, sheet)) return "cannot write " + sheet.string();
  return "";
}

}  // namespace artgen
