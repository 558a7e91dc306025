// battle_autoplay: plays one battle to its end with the computer on both sides and prints its
// summary line; --screenshot draws the moment --at seconds of game time into a PNG.
#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "tests/battle/support/AutoPlay.h"

namespace {

// Used for both the surface and the engine's screen, so the scene is laid out for exactly the
// picture that is written.
constexpr int kShotWidth = 1280;
constexpr int kShotHeight = 800;

// The parsed command line. A non-empty `error` means the other fields must not be used; without
// one, `battle` is set and a screenshot comes with its time.
struct Arguments {
  std::optional<AutoPlayBattle> battle;
  std::uint64_t seed = 1;
  std::string screenshot;
  double at = 0;
  std::string error;
};

// Accepts the text only if all of it is one number in range. "12x" returns false although `value`
// has become 12 by then, so callers must go by the result, not the value.
template <class T>
bool ReadNumber(std::string_view text, T& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

Arguments ReadArguments(int argc, char** argv) {
  Arguments args;
  bool hasAt = false;
  for (int i = 1; i < argc && args.error.empty(); ++i) {
    std::string_view arg = argv[i];
    if (i + 1 >= argc) {
      args.error = std::string(arg) + " needs a value";
      break;
    }
    // Options come in pairs, so the value is consumed here and the loop moves on to the next name.
    std::string_view value = argv[++i];
    int number = 0;
    if (arg == "--battle" || arg == "--fixture") {
      bool fixture = arg == "--fixture";
      if (ReadNumber(value, number)) args.battle = fixture ? FixtureAutoPlayBattle(number) : DemoAutoPlayBattle(number);
      if (!args.battle) args.error = fixture ? "--fixture takes 1, 2 or 3" : "--battle takes 0, 1 or 2";
    } else if (arg == "--seed") {
      if (!ReadNumber(value, args.seed)) args.error = "--seed takes a whole number";
    } else if (arg == "--screenshot") {
      args.screenshot = value;
    } else if (arg == "--at") {
      // A negative time is refused, and so is "nan", since no comparison with it holds.
      hasAt = ReadNumber(value, args.at) && args.at >= 0;
      if (!hasAt) args.error = "--at takes the seconds of game time";
    } else {
      args.error = "unknown argument " + std::string(arg);
    }
  }
  // The closing checks run only if nothing failed before, so the first error is the one reported.
  if (args.error.empty() && !args.battle) args.error = "name a battle with --battle N or --fixture M";
  if (args.error.empty() && !args.screenshot.empty() && !hasAt) args.error = "--screenshot needs --at";
  return args;
}

// Draws the frames of one step into a software surface and writes it; false (said why) on failure.
bool StepWithScreenshot(AutoPlay& play, const std::string& file) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kShotWidth, kShotHeight, 32, SDL_PIXELFORMAT_RGBA32);
  // The software renderer draws straight into the surface, so no window is needed.
  SDL_Renderer* sdlRenderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!sdlRenderer) {
    std::fprintf(stderr, "battle_autoplay: cannot draw offscreen: %s\n", SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return false;
  }
  engine::Engine& engine = engine::Engine::Get();
  engine.screen().Resize(kShotWidth, kShotHeight, engine.settings());
  bool written = false;
  {
    // Its textures and fonts belong to this SDL renderer and go before it does.
    engine::SdlRenderer renderer(sdlRenderer);
    renderer.SetPresent(false);
    engine.SetRenderer(&renderer);
    play.Step();
    // The engine must let go of the renderer before the closing brace destroys it.
    engine.SetRenderer(nullptr);
  }
  // The picture is saved while the surface still exists; 0 is the success code of IMG_SavePNG.
  written = IMG_SavePNG(surface, file.c_str()) == 0;
  if (!written) std::fprintf(stderr, "battle_autoplay: cannot write %s: %s\n", file.c_str(), IMG_GetError());
  // The renderer draws into the surface, so it goes first.
  SDL_DestroyRenderer(sdlRenderer);
  SDL_FreeSurface(surface);
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args = ReadArguments(argc, argv);
  if (!args.error.empty()) {
    std::fprintf(stderr,
                 "battle_autoplay: %s\nusage: battle_autoplay --battle N|--fixture M --seed S "
                 "[--screenshot FILE --at SECONDS]\n",
                 args.error.c_str());
    // Exit code 2 means a wrong command line; 1 means that the battle, the picture or a check
    // failed.
    return 2;
  }
  AutoPlayOptions options;
  options.seed = args.seed;
  AutoPlay play(options);
  if (!play.Start(*args.battle)) {
    std::fprintf(stderr, "battle_autoplay: battle %s cannot be started\n", args.battle->name.c_str());
    return 1;
  }
  // Game time that passes in one frame. With frames of 0.05 s and a time scale of 4 this is 0.2 s,
  // so --at 10 draws the frame that starts at about 9.8 s.
  const double frameGameSeconds = options.frameSeconds * options.timeScale;
  bool wantShot = !args.screenshot.empty();
  bool shotFailed = false;
  for (;;) {
    // The frame that reaches --at is the one drawn.
    if (wantShot && play.Seconds() + frameGameSeconds >= args.at) {
      wantShot = false;
      shotFailed = !StepWithScreenshot(play, args.screenshot);
      // The drawn step's own result is not needed: if the battle stopped in it, the next Step
      // returns false and ends the loop.
      continue;
    }
    if (!play.Step()) break;
  }
  AutoPlayResult result = play.Finish();
  std::printf("%s\n", result.Line().c_str());
  // Faults go to stderr, so stdout carries the summary line alone.
  for (const std::string& fault : result.faults) std::fprintf(stderr, "fault: %s\n", fault.c_str());
  if (!result.watchdog.empty()) {
    std::fprintf(stderr, "%s\n", result.watchdog.c_str());
    return 1;
  }
  // Still wanting the shot here means that the battle stopped before the requested time.
  if (wantShot) {
    std::fprintf(stderr, "battle_autoplay: the battle ended at %.1f s, before --at\n", result.seconds);
    return 1;
  }
  return shotFailed || !result.faults.empty() ? 1 : 0;
}
