// artgen: writes the game's generated pictures and sounds into the resource folder.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "tools/artgen/ArtGenerator.h"

namespace {
// Turns the command line into one GenerateOptions, passes it to artgen::Generate and reports the
// result. Errors go to standard error, and the stamp file is touched only after a run without
// errors, so a failed run leaves an earlier stamp as it was. The exit code is 2 for a bad command
// line, 1 for failed generation or a failed stamp, and 0 otherwise.
void Usage() {
  std::puts(
      "usage: artgen --out DIR [--content DIR] [--sheet FILE] [--font FILE] [--stamp FILE] [--threads N]\n"
      "  --out      the built-in resource folder to write into\n"
      "  --content  the content sources (default: content)\n"
      "  --sheet    also write a contact sheet PNG there\n"
      "  --font     a CJK font file (default: $WARBANNER_ART_FONT, then fonts-wqy-microhei)\n"
      "  --stamp    a file listing everything written, updated on success");
}
}  // namespace

int main(int argc, char** argv) {
  artgen::GenerateOptions options;
  options.contentDir = "content";
  std::string stamp;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Captures i by reference, so taking a value also moves the loop past it: for "--out res", i
    // goes from 1 to 2 and the loop goes on at 3.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "artgen: %s needs a value\n", arg.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--out")
      options.outputDir = value();
    else if (arg == "--content")
      options.contentDir = value();
    else if (arg == "--sheet")
      options.contactSheet = value();
    else if (arg == "--font")
      options.fontFile = value();
    else if (arg == "--stamp")
      stamp = value();
    else if (arg == "--threads")
      options.threads = std::atoi(value().c_str());
    else if (arg == "--help" || arg == "-h") {
      Usage();
      return 0;
    } else {
      std::fprintf(stderr, "artgen: unknown argument %s\n", arg.c_str());
      Usage();
      return 2;
    }
  }
  if (options.outputDir.empty()) {
    Usage();
    return 2;
  }
  artgen::GenerateResult result = artgen::Generate(options);
  for (const auto& error : result.errors) std::fprintf(stderr, "artgen: %s\n", error.c_str());
  if (!result.Ok()) return 1;
  if (!stamp.empty()) {
    std::ofstream out(stamp, std::ios::trunc);
    for (const auto& file : result.written) out << file << '\n';
    // A stream that failed to open stays failed through the writes, so this one test covers
    // opening too.
    if (!out) {
      std::fprintf(stderr, "artgen: cannot write %s\n", stamp.c_str());
      return 1;
    }
  }
  std::printf("artgen: %zu files in %s\n", result.written.size(), options.outputDir.string().c_str());
  return 0;
}
