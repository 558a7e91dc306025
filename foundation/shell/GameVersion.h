// A three-part game version (with the download file size and package version beside it).
#pragma once
#include <string>

enum class GameVersionState { NoUpdata = 0 };

class GameVersion {
 public:
  int version1 = 3;
  int version2 = 1;
  int version3 = 0;
  int fileSize = 0;
  int upkVersion = 1;

  std::string ToMyString() const;      // "3.1.0"
  std::string DownLoadString() const;  // "3_1_0"
  // Negative when this version is lower, positive when higher, 0 when all three parts are equal.
  int CompareTo(const GameVersion& other) const;
};
