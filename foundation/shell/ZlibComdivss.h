// zlib streams (RFC 1950) for the cloud-backup bundle. Nothing here throws: a failure becomes a
// log line and no result.
#pragma once
#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

class ZlibComdivss {
 public:
  // Inflating stops here so that a small hostile stream cannot fill the memory.
  static constexpr size_t kDefaultMaxOutput = size_t{32} << 20;

  // Default compression level; the output starts with the bytes 78 9C.
  static std::optional<std::string> compressBytes(std::string_view bytes);
  // Needs exactly one complete zlib stream (header, deflate data, Adler-32) inflating to at most
  // `maxOutput` bytes; a truncated, damaged or oversized stream, or anything after its end, gives
  // nothing.
  static std::optional<std::string> DecomdivssBytes(std::string_view bytes, size_t maxOutput = kDefaultMaxOutput);

  // The same over streams; the result is rewound to its start. No log of their own.
  static std::optional<std::stringstream> compressStream(std::istream& source);
  static std::optional<std::stringstream> DecomdivssStream(std::istream& source, size_t maxOutput = kDefaultMaxOutput);
  // Copies in chunks of up to 1024 bytes until the input ends, then flushes the output.
  static void CopyStream(std::istream& input, std::ostream& output);
};
