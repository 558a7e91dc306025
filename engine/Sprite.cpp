// Sprites and the PNG header reader.
#include "engine/Sprite.h"

#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Builds a sprite from an image's header bytes alone, without decoding pixels. The size read there
// gives a region covering the whole image, which an optional JSON companion may then narrow. A
// missing or unreadable image yields null, while a bad companion only costs the refinements.
std::uint32_t BigEndian32(std::string_view bytes, size_t at) {
  // Going through unsigned char matters where char is signed: 0x80 would otherwise widen to
  // 0xFFFFFF80 and spoil the other bytes. Bytes 0, 0, 1, 0 give 256.
  auto b = [&](size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + k])); };
  return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

}  // namespace

std::optional<PixelSize> ReadPngSize(std::string_view bytes) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // Signature, then the IHDR chunk: length, type, width, height.
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  std::uint32_t width = BigEndian32(bytes, 16), height = BigEndian32(bytes, 20);
  // The upper bound keeps both casts to int in range.
  if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return std::nullopt;
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::shared_ptr<Sprite> LoadSprite(const std::string& path) {
  AssetSource* assets = Engine::Get().assets();
  std::optional<std::string> bytes = assets ? assets->Read(path) : std::nullopt;
  if (!bytes) {
    Log::Error("sprite " + path + " not found");
    return nullptr;
  }
  std::optional<PixelSize> size = ReadPngSize(*bytes);
  if (!size) {
    Log::Error("sprite " + path + " is not a PNG image");
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  std::string key = AssetKey(path);
  sprite->texture = key;
  // "ui/star" gives "star". Without a slash, npos + 1 wraps to 0 and the whole key is the name.
  sprite->name = key.substr(key.rfind('/') + 1);
  sprite->region = {0, 0, static_cast<float>(size->width), static_cast<float>(size->height)};
  if (auto meta = assets->Read(key + "_sprite")) {
    auto json = ParseJson(*meta);
    if (!json || !json->is_object()) {
      Log::Error("sprite data " + key + "_sprite is malformed");
      return sprite;
    }
    auto region = ReadFloatList(*json, "region");
    // Each field stands alone: a list of the wrong length leaves that default in place.
    if (region.size() == 4) sprite->region = {region[0], region[1], region[2], region[3]};
    auto pivot = ReadFloatList(*json, "pivot");
    if (pivot.size() == 2) sprite->pivot = {pivot[0], pivot[1]};
    auto border = ReadFloatList(*json, "border");
    if (border.size() == 4) sprite->border = {border[0], border[1], border[2], border[3]};
  }
  return sprite;
}

}  // namespace engine
