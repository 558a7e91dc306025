// Shared fixtures of the content tool tests: the demo content and fresh folders.
#pragma once
#include <filesystem>
#include <random>
#include <string>
#include "tests/fixtures/TempFolder.h"

#include "tools/warbanner-data/ContentSet.h"

namespace contenttest {

inline std::filesystem::path DemoContent() { return WARBANNER_CONTENT_DIR; }

// The demo content read once per call; tests mutate their own copy.
inline datatool::ContentSet ReadDemo() {
  std::vector<datatool::ContentFault> faults;
  return datatool::ReadContentFolder(DemoContent(), faults);
}

}  // namespace contenttest
