// The program: command line, backend choice, the first scene and the loop.
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--version") {
      std::puts("ver.1.12");
      return 0;
    }
  }
  return 0;
}
