// ArtGenerator: one job per picture family, run on a few threads; each picture depends only on
// its own name and numbers, so the output is the same whatever the scheduling.
#include "tools/artgen/ArtGenerator.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "engine/AssetSource.h"
#include "engine/Json.h"
#include "tools/artgen/AssetSink.h"
#include "tools/artgen/ContactSheet.h"
#include "tools/artgen/EffectArt.h"
#include "tools/artgen/IconArt.h"
#include "tools/artgen/MapPicture.h"
#include "tools/artgen/SoundArt.h"
#include "tools/artgen/StoryArt.h"
#include "tools/artgen/TerrainArt.h"
#include "tools/artgen/TextPainter.h"
#include "tools/artgen/UiSkinArt.h"
#include "tools/artgen/UnitArt.h"

namespace artgen {

namespace {
std::string Num(int n) { return std::to_string(n); }

// A missing folder yields an empty list, not an error. The error_code overloads report failures
// without throwing, and a file whose type cannot be read is passed over.
std::vector<std::filesystem::path> MapFiles(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  if (!std::filesystem::is_directory(dir, error)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error))
    if (entry.is_regular_file(error) && entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory order is unspecified. Sorting fixes the order of map errors and decides which map
  // comes first, the one Generate names to the contact sheet.
  std::sort(files.begin(), files.end());
  return files;
}

// Workers take job indexes from a shared counter, so each job runs once and a free thread takes
// the next one. The calling thread works too: with threads at 4, three are started. The list must
// not change during the run, and a job must not let an exception escape, since on a started thread
// that ends the program.
void RunJobs(std::vector<std::function<void()>>& jobs, int threads) {
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
  };
  std::vector<std::thread> pool;
  for (int i = 1; i < threads; ++i) pool.emplace_back(worker);
  worker();
  // Joining before the return is what lets jobs hold references to the caller's locals.
  for (auto& t : pool) t.join();
}
}  // namespace

// Builds the recipe in layers on one object: fixed entries, optional placeholders, the recipe
// file, then what the tables and scripts mention. Problems are appended to errors and a recipe is
// returned regardless, so the caller must check errors before relying on it.
ArtRecipe BuildRecipe(const std::filesystem::path& contentDir, bool placeholderDefaults,
                      std::vector<std::string>& errors) {
  ArtRecipe recipe = FixedRecipe();
  if (placeholderDefaults) AddPlaceholderDefaults(recipe);
  ReadRecipeFile(contentDir / "art" / "recipe.json", recipe, errors);
  ScanContentTables(contentDir / "data", recipe, errors);
  ScanScripts(contentDir / "dramas", recipe, errors);
  ScanScripts(contentDir / "templates", recipe, errors);
  return recipe;
}

// Works in phases: read and check the inputs, queue jobs, run them, then collect the sink's
// results. Recipe errors do not stop it at once; they are returned along with any font or map
// errors found next.
GenerateResult Generate(const GenerateOptions& options) {
  GenerateResult result;
  ArtRecipe recipe = BuildRecipe(options.contentDir, options.placeholderDefaults, result.errors);
  auto fontFile = FindFont(options.fontFile);
  if (!fontFile) {
    result.errors.push_back(
        options.fontFile.empty()
            ? "no CJK font found: install fonts-wqy-microhei or name one with --font or WARBANNER_ART_FONT"
            : "font file not found: " + options.fontFile);
    return result;
  }
  TextPainter text(*fontFile);
  if (!text.Ok()) {
    result.errors.push_back("cannot open font " + *fontFile + ": " + TTF_GetError());
    return result;
  }
  // Maps are read before any writing so that a broken map fails the run without half a picture.
  std::vector<std::pair<std::string, TileGrid>> maps;
  // A broken map adds its error and the loop goes on, so one run reports each bad map instead of
  // the first alone.
  for (const auto& file : MapFiles(options.contentDir / "maps")) {
    std::string error;
    if (auto grid = ReadTiledMap(file, error))
      maps.emplace_back(file.stem().string(), std::move(*grid));
    else
      result.errors.push_back(error);
  }
  if (!result.Ok()) return result;

  IMG_Init(IMG_INIT_PNG);
  // The jobs share this sink, so its methods are called from several threads at once.
  AssetSink sink(options.outputDir);
  // Jobs refer to recipe, maps, text and sink by reference. Those must outlive RunJobs and stay
  // unchanged while it runs; growing maps after this point could leave jobs pointing at moved
  // elements.
  std::vector<std::function<void()>> jobs;

  // Long jobs first (music), small ones after, so the threads finish together.
  std::vector<SoundItem> items = SoundItems(recipe);
  for (const auto& item : items)
    jobs.push_back([&, item] {
      std::vector<int16_t> samples;
      // The rfind call with position 0 is a starts-with test. A name such as Se_m_12 gives 12 from
      // its sixth character on; any other name outside Music must have its number from the third
      // character, or stoi throws.
      if (item.category == "Music")
        samples = SynthesizeMusic(item.name);
      else if (item.name.rfind("Se_m_", 0) == 0)
        samples = SynthesizeEffectSound(std::stoi(item.name.substr(5)));
      else
        samples = SynthesizeUnitSound(std::stoi(item.name.substr(2)));
      sink.Sound(item.clip, samples, kSampleRate);
    });

  jobs.push_back([&] {
    for (int type = 0; type < kTileTypeCount; ++type) {
      Canvas tile(kTileSize, kTileSize);
      DrawTerrainTile(tile, 0, 0, kTileSize, type, 0);
      sink.Picture("Image/Tiles/Terrain/Terrain" + Num(type), tile);
    }
  });
  for (const auto& map : maps)
    jobs.push_back([&sink, &map] { sink.Picture("Image/Tiles/Map/" + map.first, DrawMapPicture(map.second)); });
  // The copies are written as set = set because a C++17 lambda cannot capture structured bindings
  // directly.
  for (const auto& [set, look] : recipe.unitSets)
    jobs.push_back([&, set = set, look = look] {
      std::string folder = "Image/UnitAnim/Unit" + Num(set) + "/";
      for (const auto& frame : UnitFrameNames())
        sink.Picture(folder + frame.tag + Num(frame.number), DrawUnitFrame(look, set, frame.tag, frame.number));
    });
  for (int base : recipe.figureBases)
    for (bool back : {false, true}) {
      // Each base claims two sets, itself and the next number. With bases 10 and 11, the back of
      // 10 would be set 11, so it is skipped; otherwise two jobs would write the same files and
      // the result would depend on timing.
      int set = base + (back ? 1 : 0);
      // A set that is itself a hero's base keeps its own (down-left) look.
      if (back && recipe.figureBases.count(set)) continue;
      jobs.push_back([&, base, back, set] {
        for (int frame = 1; frame <= kFigureFrames; ++frame)
          sink.Picture("Image/RDrama/PMapObj/PMapObj" + Num(set) + "/" + Num(frame),
                       DrawStoryFigure(base, back, frame));
      });
    }
  for (const auto& name : recipe.backgrounds)
    jobs.push_back([&, name] { sink.Picture("Image/RDrama/PMapBig/" + name, DrawBackground(name)); });
  for (int head : recipe.heads)
    jobs.push_back([&, head] { sink.Picture("Image/Others/Head/Head" + Num(head), DrawPortrait(head)); });
  for (int item : recipe.items)
    jobs.push_back([&, item] {
      // Uses find because indexing a map with a missing key would insert it, changing the recipe
      // while other threads read it. An item without a recorded look passes a null pointer.
      auto look = recipe.itemLooks.find(item);
      sink.Picture("Image/Others/Item/Item" + Num(item),
                   DrawItemIcon(text, item, look == recipe.itemLooks.end() ? nullptr : &look->second));
    });
  for (int magic : recipe.magics)
    jobs.push_back([&, magic] { sink.Picture("Image/Others/Magic/Magic" + Num(magic), DrawMagicIcon(text, magic)); });
  jobs.push_back([&] {
    sink.Picture("Image/Others/Item/Itemwu", DrawEmptySlot());
    for (int code : recipe.hitAreas)
      sink.Picture("Image/Others/HitEffArea/HitArea" + Num(code), DrawHitArea(text, code));
    for (int code : recipe.effAreas)
      sink.Picture("Image/Others/HitEffArea/EffArea" + Num(code), DrawEffArea(text, code));
  });
  jobs.push_back([&] {
    const char* weather[] = {"Sunny", "Cloudy", "Rain", "Storm", "Snow"};
    // The position in the list is also the number given to DrawWeatherIcon, so the names must keep
    // this order.
    for (int w = 0; w < 5; ++w) sink.Picture(std::string("Image/UI/") + weather[w], DrawWeatherIcon(w));
    for (const char* kind : {"rainlight", "rainheavy", "snowlight"})
      sink.Picture(std::string("Image/UI/Weather/") + kind, DrawWeatherOverlay(kind));
    for (int n = 0; n <= 70; ++n)
      if (IsMarkNumber(n)) sink.Picture("Image/Mark/Mark" + Num(n), DrawMark(n));
    for (int gate : recipe.gates) sink.Picture("Image/Tiles/Gate/Gate" + Num(gate), DrawGate(gate));
    sink.Picture("Mask", DrawUnitMask(false));
    sink.Picture("Mask1", DrawUnitMask(true));
  });
  for (const auto& [k, frames] : recipe.meffFrames)
    jobs.push_back([&, k = k, frames = frames] {
      // The count is the last frame number, not how many frames there are: frames 1, 2 and 5 give
      // 5, though three pictures are drawn. The empty check avoids reading the end of an empty
      // set.
      int count = frames.empty() ? 1 : *frames.rbegin();
      for (int frame : frames)
        sink.Picture("Image/Meff/Meff/Meff" + Num(k) + "-" + Num(frame), DrawStrategyEffect(k, frame, count));
    });
  jobs.push_back([&] {
    for (int n : recipe.seffSingles) sink.Picture("Image/Meff/Meff/Seff" + Num(n), DrawStateIcon(text, n));
  });
  for (const auto& [n, frames] : recipe.seffFrames)
    jobs.push_back([&, n = n, frames = frames] {
      int count = frames.empty() ? 1 : *frames.rbegin();
      for (int frame : frames)
        sink.Picture("Image/Meff/Meff/Seff" + Num(n) + "-" + Num(frame), DrawStateEffect(text, n, frame, count));
    });
  for (const auto& [n, count] : recipe.mcallFrames)
    jobs.push_back([&, n = n, count = count] {
      for (int frame = 1; frame <= count; ++frame)
        sink.Picture("Image/Meff/Mcall/Mcall" + Num(n) + "/Mcall" + Num(n) + "-" + Num(frame),
                     DrawCallFrame(text, n, frame, count));
    });
  jobs.push_back([&] {
    // The skin stays in one job because each piece adds to this object, which is written once
    // after the loop and so needs no lock.
    engine::Json borders = engine::Json::object();
    for (const auto& piece : DrawUiSkin()) {
      sink.Picture(piece.path, piece.picture);
      if (piece.border[0] || piece.border[1] || piece.border[2] || piece.border[3]) {
        // This file keeps the piece's own order, while the sprite file swaps the second and fourth
        // values: a border of 1, 2, 3, 4 is stored there as 1, 4, 3, 2.
        borders[engine::AssetKey(piece.path)] = {piece.border[0], piece.border[1], piece.border[2], piece.border[3]};
        // The sprite loader reads a piece's 9-slice border from "<path>_sprite" (left, bottom, right, top).
        engine::Json meta = {{"border", {piece.border[0], piece.border[3], piece.border[2], piece.border[1]}}};
        sink.Text(engine::AssetKey(piece.path) + "_sprite.json", meta.dump() + "\n");
      }
    }
    sink.Text("image/ui/skin/borders.json", borders.dump(2) + "\n");
  });
  sink.Text("prefab/audiocontroller.json", AudioControllerTemplate(items));

  // A positive option is taken as given. Otherwise the hardware count is held between 1 and 6, so
  // 16 cores give 6, and 0, which means unknown, gives 1.
  int threads =
      options.threads > 0 ? options.threads : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 6u));
  RunJobs(jobs, threads);

  // Replacing the list loses nothing, because any earlier error has already caused a return. The
  // sink is read once the workers have been joined, so its lists are complete.
  result.errors = sink.Errors();
  result.written = sink.Written();
  if (result.Ok() && !options.contactSheet.empty()) {
    // The sheet is made after the pictures and just when none of them failed. With no maps it is
    // given an empty map name.
    std::string error = WriteContactSheet(options.outputDir, recipe, maps.empty() ? "" : maps.front().first,
                                          options.contactSheet, text);
    if (!error.empty()) result.errors.push_back(error);
  }
  return result;
}

}  // namespace artgen
