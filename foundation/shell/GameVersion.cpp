// The game version.
#include "foundation/shell/GameVersion.h"

namespace {

std::string Joined(const GameVersion& version, const char* separator) {
  return std::to_string(version.version1) + separator + std::to_string(version.version2) + separator +
         std::to_string(version.version3);
}

}  // namespace

std::string GameVersion::ToMyString() const { return Joined(*this, "."); }

std::string GameVersion::DownLoadString() const { return Joined(*this, "_"); }

int GameVersion::CompareTo(const GameVersion& other) const {
  if (version1 != other.version1) return version1 < other.version1 ? -1 : 1;
  if (version2 != other.version2) return version2 < other.version2 ? -1 : 1;
  if (version3 != other.version3) return version3 < other.version3 ? -1 : 1;
  return 0;
}
