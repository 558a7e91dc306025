// XOR-flipped file stream.
#include "foundation/shell/XORStream.h"

#include <string>

XORStream::XORStream(const std::filesystem::path& path, std::ios::openmode mode)
    : file_(path, mode | std::ios::binary) {}

size_t XORStream::Read(char* buffer, size_t offset, size_t count) {
  file_.read(buffer + offset, static_cast<std::streamsize>(count));
  size_t got = static_cast<size_t>(file_.gcount());
  // Only the bytes just read are unflipped; the rest of the buffer belongs to the caller.
  for (size_t i = 0; i < got; ++i) buffer[offset + i] = static_cast<char>(buffer[offset + i] ^ KEY);
  return got;
}

bool XORStream::Write(const char* buffer, size_t offset, size_t count) {
  std::string flipped(buffer + offset, count);
  for (char& c : flipped) c = static_cast<char>(c ^ KEY);
  file_.write(flipped.data(), static_cast<std::streamsize>(flipped.size()));
  return static_cast<bool>(file_);
}
