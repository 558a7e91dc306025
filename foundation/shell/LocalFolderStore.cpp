// The local-folder object store.
#include "foundation/shell/LocalFolderStore.h"

#include <system_error>

#include "engine/FileIO.h"

namespace {

std::string CheckNames(const std::string& bucket, const std::string& key) {
  if (!IsSafeBucketName(bucket)) return "unusable bucket name";
  if (!IsSafeObjectKey(key)) return "unusable object key";
  return "";
}

}  // namespace

StoreStatus LocalFolderStore::Put(const std::string& bucket, const std::string& key, std::string_view content) {
  if (auto problem = CheckNames(bucket, key); !problem.empty()) return StoreStatus::Other(problem);
  if (!engine::WriteFileAtomic(root_ / bucket / key, content)) return StoreStatus::Other("cannot write the object");
  return StoreStatus::Ok();
}

StoreFetch LocalFolderStore::Get(const std::string& bucket, const std::string& key) {
  if (auto problem = CheckNames(bucket, key); !problem.empty()) return {StoreStatus::Other(problem), false, ""};
  auto path = root_ / bucket / key;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return {StoreStatus::Ok(), false, ""};
  auto size = std::filesystem::file_size(path, error);
  if (error) return {StoreStatus::Other("the object is unreadable"), false, ""};
  if (size > kMaxObjectBytes) return {StoreStatus::Other("the object is too large"), false, "", true};
  auto bytes = engine::ReadFile(path);
  if (!bytes) return {StoreStatus::Other("cannot read the object"), false, ""};
  return {StoreStatus::Ok(), true, std::move(*bytes)};
}
