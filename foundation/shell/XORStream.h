// A file stream whose bytes are stored XORed with a one-byte key (the key's bits flipped in each byte).
#pragma once
#include <cstddef>
#include <filesystem>
#include <fstream>

class XORStream {
 public:
  static constexpr unsigned char KEY = 0xA7;

  XORStream(const std::filesystem::path& path, std::ios::openmode mode);
  bool IsOpen() const { return file_.is_open(); }

  // Reads up to `count` bytes into buffer[offset...] and unflips them; returns the count read.
  size_t Read(char* buffer, size_t offset, size_t count);
  // Writes buffer[offset, offset + count) flipped; the caller's buffer is left as it was.
  bool Write(const char* buffer, size_t offset, size_t count);
  void Flush() { file_.flush(); }

 private:
  std::fstream file_;
};
