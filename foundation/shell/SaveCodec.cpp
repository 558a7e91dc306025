// Save file encoding and the save digest.
#include "foundation/shell/SaveCodec.h"

#include <openssl/evp.h>

#include "foundation/shell/CryptoHelper.h"

namespace {

std::string Sha256Hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) return "";
  static const char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0xF];
  }
  return hex;
}

constexpr std::string_view kDigestLead = "\"Digest\":\"";
constexpr std::string_view kDigestMark = kDigestLead.substr(1);
constexpr size_t kDigestDigits = 64;

}  // namespace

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

std::string SaveCodec::SealedText(const engine::Json& save) {
  if (!save.is_object()) return engine::Dump(save);
  std::string text;
  if (save.contains(kDigestKey)) {
    engine::Json rest = save;
    rest.erase(kDigestKey);
    text = engine::Dump(rest);
  } else {
    text = engine::Dump(save);
  }
  return SealText(std::move(text));
}

std::string SaveCodec::SealText(std::string text) {
  std::string digest = Sha256Hex(text);
  text.pop_back();  // the closing brace; the digest goes last
  if (text.size() > 1) text += ',';
  text += std::string(kDigestLead) + digest + "\"}";
  return text;
}

SaveCodec::Digest SaveCodec::CheckDigest(std::string_view text, const engine::Json& save) {
  // A block edit can rename the key (…"MaxBattDigest":…) or cut its digits, so a text that
  // mentions a digest at all must end in a whole one. No other key of a save ends in "Digest", and
  // a quote inside a text value is escaped, so the mark never occurs by chance.
  bool mentioned = text.find(kDigestMark) != std::string_view::npos || (save.is_object() && save.contains(kDigestKey));
  if (!mentioned) return Digest::Absent;
  const size_t tail = kDigestLead.size() + kDigestDigits + 2;  // "Digest":"…"}
  if (text.size() < tail + 1) return Digest::Wrong;
  const size_t at = text.size() - tail;
  if (text.substr(at, kDigestLead.size()) != kDigestLead || text.substr(text.size() - 2) != "\"}") return Digest::Wrong;
  std::string covered;
  if (text[at - 1] == ',')
    covered = std::string(text.substr(0, at - 1)) + "}";
  else if (at == 1)
    covered = "{}";  // the digest is the only member
  else
    return Digest::Wrong;
  return Sha256Hex(covered) == text.substr(at + kDigestLead.size(), kDigestDigits) ? Digest::Matches : Digest::Wrong;
}
