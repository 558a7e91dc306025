// Small whole-file utilities kept for tools and diagnostics.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Util {

class FileHelper {
 public:
  // Replaces the file at `path` with the bytes (a text is written as its UTF-8 bytes).
  static bool WriteNewFile(std::string_view bytes, const std::filesystem::path& path);
  // Appends "<local date and time> …… text \r\n" in the GB2312 code page, creating the file.
  static bool WriteLog(std::string_view text, const std::filesystem::path& path);
  // The whole file; a failure is logged and gives nothing.
  static std::optional<std::string> ReadFile(const std::filesystem::path& path);
  // The whole file; a failure gives nothing, silently.
  static std::optional<std::string> FileToByte(const std::filesystem::path& path);
  // Replaces the file; a failure is logged as an error and gives false.
  static bool ByteToFile(std::string_view bytes, const std::filesystem::path& path);
};

}  // namespace Util
