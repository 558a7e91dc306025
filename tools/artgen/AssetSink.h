// Where generated files go: PNG pictures, WAV sounds and JSON templates under the resource
// folder, by lower-cased relative path. Keeps the list of what was written.
#pragma once
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace artgen {

class AssetSink {
 public:
  explicit AssetSink(std::filesystem::path root);
  const std::filesystem::path& Root() const { return root_; }

  // `path` is relative, without extension, in any case ("Image/Mark/Mark2"); it is written
  // lower-cased with the extension added. Safe to call from several threads.
  void Picture(const std::string& path, const Canvas& canvas);
  void Sound(const std::string& path, const std::vector<int16_t>& samples, int sampleRate);
  void Text(const std::string& relativeFile, const std::string& bytes);

  std::vector<std::string> Written() const;
  std::vector<std::string> Errors() const;

 private:
  std::filesystem::path Prepare(const std::string& path, const char* extension);
  void Fail(std::string message);
  std::filesystem::path root_;
  mutable std::mutex mutex_;
  std::set<std::string> written_;
  std::vector<std::string> errors_;
};

// The bytes of a 16-bit mono PCM WAV file.
std::string WavBytes(const std::vector<int16_t>& samples, int sampleRate);
// Writes a canvas as PNG through SDL_image; false on failure.
bool SavePng(const Canvas& canvas, const std::filesystem::path& file);

}  // namespace artgen
