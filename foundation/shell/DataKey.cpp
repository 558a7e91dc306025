// The data key setting. This file is the only place the default key text is written.
#include "foundation/shell/DataKey.h"

#include <cstdlib>

#include "foundation/shell/CryptoHelper.h"

namespace {

constexpr const char* kDefaultDataKey = "Wb7#tactics!Q2rz";

std::string& Override() {
  static std::string keyText;
  return keyText;
}

}  // namespace

std::string DataKey() {
  if (!Override().empty()) return Override();
  const char* fromEnvironment = std::getenv("WARBANNER_DATA_KEY");
  if (fromEnvironment && *fromEnvironment) return fromEnvironment;
  return kDefaultDataKey;
}

void SetDataKeyOverride(const std::string& keyText) { Override() = keyText; }

std::optional<std::string> DataKeyProblem() {
  size_t length = DataKey().size();
  if (CryptoHelper::IsValidKeyLength(length)) return std::nullopt;
  return "the data key has " + std::to_string(length) +
         " bytes; it must have 16, 24 or 32 (check WARBANNER_DATA_KEY or --key)";
}
