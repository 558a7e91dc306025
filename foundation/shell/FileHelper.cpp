// File utilities.
#include "foundation/shell/FileHelper.h"

#include <iconv.h>

#include <ctime>
#include <fstream>

#include "engine/FileIO.h"
#include "engine/Log.h"

namespace Util {
namespace {

// Reads and replaces whole files and appends dated log lines. Both replacing methods go through
// one helper and differ in whether a failure is logged, as do the two reading methods. A log line
// is stamped with local time, converted to GB2312 as a whole and then appended in one write.
bool Replace(std::string_view bytes, const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Pushes buffered bytes out first, so that a failed write shows in the stream state returned
  // below.
  out.flush();
  return static_cast<bool>(out);
}

// Characters GB2312 lacks are dropped rather than failing the whole line.
std::string ToGb2312(std::string_view utf8) {
  iconv_t converter = iconv_open("GB2312//IGNORE", "UTF-8");
  // With no converter available the text stays UTF-8, so the log line is still written.
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(utf8);
  std::string input(utf8);
  // A GB2312 character takes at most two bytes and comes from at least one, so double the input is
  // enough room. For "abc" that is 10 bytes, of which 7 stay unused and are cut off below.
  std::string output(input.size() * 2 + 4, '\0');
  char* in = input.data();
  size_t inLeft = input.size();
  char* out = output.data();
  size_t outLeft = output.size();
  iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  output.resize(output.size() - outLeft);
  return output;
}

std::string LocalDateTime() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
  return text;
}

}  // namespace

bool FileHelper::WriteNewFile(std::string_view bytes, const std::filesystem::path& path) {
  return Replace(bytes, path);
}

bool FileHelper::WriteLog(std::string_view text, const std::filesystem::path& path) {
  std::string line = ToGb2312(LocalDateTime() + " \xe2\x80\xa6\xe2\x80\xa6 " + std::string(text) + " \r\n");
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
  out.flush();
  return static_cast<bool>(out);
}

std::optional<std::string> FileHelper::ReadFile(const std::filesystem::path& path) {
  auto bytes = engine::ReadFile(path);
  if (!bytes) engine::Log::Info("cannot read " + path.string());
  return bytes;
}

std::optional<std::string> FileHelper::FileToByte(const std::filesystem::path& path) { return engine::ReadFile(path); }

bool FileHelper::ByteToFile(std::string_view bytes, const std::filesystem::path& path) {
  if (Replace(bytes, path)) return true;
  engine::Log::Error("cannot write " + path.string());
  return false;
}

}  // namespace Util
