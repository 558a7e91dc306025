// The program's command line.
#include "app/CommandLine.h"

#include <charconv>
#include <sstream>

namespace {

// The whole text as an int, or none.
std::optional<int> WholeNumber(const std::string& text) {
  int number = 0;
  // from_chars skips no blanks and takes no plus sign, and it stops at the first character that
  // does not fit. "12" gives 12, while "12x" stops at the x, so end falls short of the text's end
  // and the result is none. A number too large for an int comes back as an error in ec.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return number;
}

// "0,1,2" as its numbers, each 0 or more; none when any part is not one.
std::optional<std::vector<int>> NumberList(const std::string& text) {
  std::vector<int> numbers;
  std::istringstream parts(text);
  for (std::string part; std::getline(parts, part, ',');) {
    auto number = WholeNumber(part);
    // An empty part is not a number either, so "0,,1" is refused here, as "0,-1" is.
    if (!number || *number < 0) return std::nullopt;
    numbers.push_back(*number);
  }
  // getline yields no empty last part after a closing comma: "0,1," gives just 0 and 1, so that
  // comma has to be looked for separately. An empty text never enters the loop, and testing
  // numbers first keeps back() from being called on it.
  if (numbers.empty() || text.back() == ',') return std::nullopt;
  return numbers;
}

}  // namespace

CommandLine ParseCommandLine(int argc, char** argv) {
  CommandLine line;
  // Takes the argument after option i as its value and moves i onto it, so the loop's ++i goes on
  // to the next option. The value is taken whatever it looks like, which lets "--difficulty -1"
  // work. With no argument left it sets line.error and leaves i and out alone.
  auto needValue = [&](int& i, std::string& out) {
    if (i + 1 >= argc) {
      line.error = std::string(argv[i]) + " needs a value";
      return false;
    }
    out = argv[++i];
    return true;
  };
  bool needsBattle = false;  // --sortie or --difficulty was given
  // The first error ends the loop, so it is the one reported. An option given twice keeps its last
  // value.
  for (int i = 1; i < argc && line.error.empty(); ++i) {
    std::string arg = argv[i];
    if (arg == "--sortie" || arg == "--difficulty") needsBattle = true;
    std::string value;
    if (arg == "--headless") {
      line.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--version") {
      line.version = true;
    } else if (arg == "--frames") {
      // Without the break the empty value would be parsed next, and that message would replace
      // "needs a value".
      if (!needValue(i, value)) break;
      int frames = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), frames);
      if (ec != std::errc() || end != value.data() + value.size() || frames < 0)
        line.error = "--frames needs a count, not \"" + value + "\"";
      else
        line.frames = frames;
    } else if (arg == "--data-dir") {
      // The result can be ignored here: nothing parses the text afterwards, and a missing value
      // has set line.error, which ends the loop.
      needValue(i, line.dataDir);
    } else if (arg == "--assets-dir") {
      needValue(i, line.assetsDir);
    } else if (arg == "--input-script") {
      needValue(i, line.inputScript);
    } else if (arg == "--screenshot") {
      needValue(i, line.screenshot);
    } else if (arg == "--dump-ui") {
      needValue(i, line.dumpUi);
    } else if (arg == "--seed") {
      if (!needValue(i, value)) break;
      std::uint64_t seed = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
      // For an unsigned type from_chars accepts no minus sign, so "-1" is refused instead of
      // wrapping round to a huge seed.
      if (ec != std::errc() || end != value.data() + value.size() || value.empty())
        line.error = "--seed needs a whole number, not \"" + value + "\"";
      else
        line.seed = seed;
    } else if (arg == "--story") {
      if (!needValue(i, value)) break;
      if (auto number = WholeNumber(value); number && *number >= 0)
        line.story = *number;
      else
        line.error = "--story needs a story script number, not \"" + value + "\"";
    } else if (arg == "--battle" || arg == "--load-slot" || arg == "--save-slot" || arg == "--difficulty") {
      if (!needValue(i, value)) break;
      auto number = WholeNumber(value);
      if (arg == "--battle") {
        // number may be none, so it must be tested before it is dereferenced; the other options of
        // this group do the same with their own ranges.
        if (!number || *number < 0)
          line.error = "--battle needs a battle script number, not \"" + value + "\"";
        else
          line.battle = number;
      } else if (arg == "--load-slot") {
        if (!number || *number < 0)
          line.error = "--load-slot needs a save slot number, not \"" + value + "\"";
        else
          line.loadSlot = number;
      } else if (arg == "--save-slot") {
        if (!number || *number < 10 || *number > 27)
          line.error = "--save-slot needs a manual slot from 10 to 27, not \"" + value + "\"";
        else
          line.saveSlot = number;
      } else {
        if (!number || *number < -1 || *number > 2)
          line.error = "--difficulty needs -1, 0, 1 or 2, not \"" + value + "\"";
        else
          line.difficulty = *number;
      }
    } else if (arg == "--sortie") {
      if (!needValue(i, value)) break;
      if (auto heroes = NumberList(value))
        line.sortie = *heroes;
      else
        line.error = "--sortie needs hero numbers such as 0,1,2, not \"" + value + "\"";
    } else {
      line.error = "unknown option " + arg;
    }
  }
  // Combinations are judged once the whole line is read, so the order of the options does not
  // matter. "--story 1 --sortie 0" passes the first two tests and fails the last, as no battle was
  // given.
  if (line.error.empty()) {
    if (line.battle && line.loadSlot)
      line.error = "--battle and --load-slot cannot be combined";
    else if (line.story && (line.battle || line.loadSlot))
      line.error = "--story cannot be combined with --battle or --load-slot";
    else if (!line.battle && needsBattle)
      line.error = "--sortie and --difficulty need --battle";
  }
  return line;
}

const char* UsageText() {
  return "usage: warbanner [options]\n"
         "  --headless            run without a window on the manual clock\n"
         "  --frames N            run N frames, then exit\n"
         "  --data-dir DIR        persistent data folder (saves, settings)\n"
         "  --assets-dir DIR      built-in resource folder\n"
         "  --input-script FILE   replay a script of timed inputs (headless: until it ends)\n"
         "  --dump-ui FILE        write the UI as JSON lines, at each script dump and at exit\n"
         "  --seed N              seed the random streams (default: from the time)\n"
         "  --screenshot FILE     write frame N as a PNG (with --frames N), then exit\n"
         "  --battle N            start a new game in battle script N\n"
         "  --sortie 0,1,2        with --battle: the heroes of the player's sortie, in order\n"
         "  --difficulty D        with --battle: -1 easy, 0 normal, 1 hard, 2 very hard\n"
         "  --story N             start a new game at story script N\n"
         "  --load-slot S         load save slot S and rebuild its battle (exit 1 when refused)\n"
         "  --save-slot S         after the last frame, save the battle to manual slot S (10-27)\n"
         "  --version             print the version text\n"
         "  --help                print this text\n";
}
