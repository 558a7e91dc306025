// Save file encoding.
#include "foundation/shell/SaveCodec.h"

#include "engine/Json.h"
#include "foundation/shell/CryptoHelper.h"

std::optional<std::string> SaveCodec::Encode(std::string_view text, std::string_view keyText) {
  return CryptoHelper::AesEncrypt(text, keyText);
}

bool SaveCodec::IsPlainJsonObject(std::string_view bytes) {
  if (bytes.size() < 2 || bytes[0] != '{' || bytes[1] != '"') return false;
  auto parsed = engine::ParseJson(bytes);
  return parsed && parsed->is_object();
}

std::optional<std::string> SaveCodec::Decode(std::string_view bytes, std::string_view keyText) {
  if (IsPlainJsonObject(bytes)) return std::string(bytes);
  return CryptoHelper::AesDecrypt(bytes, keyText);
}
