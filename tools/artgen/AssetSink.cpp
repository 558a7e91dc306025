// AssetSink: file writing for the generator.
#include "tools/artgen/AssetSink.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "engine/AssetSource.h"

namespace artgen {

// Writes pictures, sounds and texts beneath one root folder and keeps two lists, the relative
// names it set out to write and the messages of failed writes. Picture and Sound get their target
// from Prepare, which turns the path into a key, makes the folder and records the name; Text does
// those steps itself because its argument already carries an extension. One mutex guards both
// lists, while encoding and disk work run outside it, so threads writing different files don't
// wait for each other.
AssetSink::AssetSink(std::filesystem::path root) : root_(std::move(root)) {}

void AssetSink::Fail(std::string message) {
  std::lock_guard lock(mutex_);
  errors_.push_back(std::move(message));
}

// The name is recorded before the write is tried, so Written() also holds names whose write
// failed; read it together with Errors().
std::filesystem::path AssetSink::Prepare(const std::string& path, const char* extension) {
  std::string key = engine::AssetKey(path);
  std::filesystem::path file = root_ / (key + extension);
  std::error_code error;
  // With the error code this reports instead of throwing; a folder that could not be made shows up
  // when the file in it fails to open.
  std::filesystem::create_directories(file.parent_path(), error);
  {
    std::lock_guard lock(mutex_);
    written_.insert(key + extension);
  }
  return file;
}

bool SavePng(const Canvas& canvas, const std::filesystem::path& file) {
  // SDL only reads the pixels here; the cast is for its C interface.
  void* pixels = const_cast<uint8_t*>(canvas.Bytes().data());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, canvas.Width(), canvas.Height(), 32,
                                                            canvas.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

void AssetSink::Picture(const std::string& path, const Canvas& canvas) {
  std::filesystem::path file = Prepare(path, ".png");
  if (!SavePng(canvas, file)) Fail("cannot write " + file.string() + ": " + SDL_GetError());
}

std::string WavBytes(const std::vector<int16_t>& samples, int sampleRate) {
  std::string out;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [&](uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
  };
  uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
  out += "RIFF";
  // Counts what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data header.
  // 100 samples give 200 data bytes and 236 here.
  u32(36 + dataSize);
  out += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<uint32_t>(sampleRate));
  u32(static_cast<uint32_t>(sampleRate * 2));
  u16(2);
  u16(16);
  out += "data";
  u32(dataSize);
  for (int16_t s : samples) u16(static_cast<uint16_t>(s));
  return out;
}

void AssetSink::Sound(const std::string& path, const std::vector<int16_t>& samples, int sampleRate) {
  std::filesystem::path file = Prepare(path, ".wav");
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  std::string bytes = WavBytes(samples, sampleRate);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) Fail("cannot write " + file.string());
}

void AssetSink::Text(const std::string& relativeFile, const std::string& bytes) {
  std::string name = engine::LowerCase(relativeFile);
  std::filesystem::path file = root_ / name;
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  {
    std::lock_guard lock(mutex_);
    written_.insert(name);
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) Fail("cannot write " + file.string());
}

std::vector<std::string> AssetSink::Written() const {
  std::lock_guard lock(mutex_);
  return {written_.begin(), written_.end()};
}

std::vector<std::string> AssetSink::Errors() const {
  std::lock_guard lock(mutex_);
  return errors_;
}

}  // namespace artgen
