// The object-store interface, its key rules and the disabled backend.
#include "foundation/shell/ObjectStore.h"

namespace {

constexpr size_t kMaxKeyLength = 512;

bool IsSafeSegment(std::string_view segment) {
  if (segment.empty() || segment == "." || segment == "..") return false;
  for (char c : segment) {
    bool allowed =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    if (!allowed) return false;
  }
  return true;
}

}  // namespace

bool IsSafeObjectKey(std::string_view key) {
  if (key.empty() || key.size() > kMaxKeyLength) return false;
  size_t start = 0;
  while (true) {
    size_t slash = key.find('/', start);
    if (!IsSafeSegment(key.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start)))
      return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

bool IsSafeBucketName(std::string_view bucket) {
  return bucket.size() <= 128 && bucket.find('/') == std::string_view::npos && IsSafeObjectKey(bucket);
}

StoreTake ReadOnce(const std::function<StoreFetch()>& get, const std::function<StoreStatus()>& empty,
                   const std::function<bool(const std::string&)>& take) {
  StoreTake result;
  result.fetch = get();
  bool emptyIt =
      result.fetch.tooLarge || (result.fetch.status.ok() && result.fetch.found && take(result.fetch.content));
  if (emptyIt) {
    result.emptied = true;
    result.emptyStatus = empty();
  }
  return result;
}

StoreTake ObjectStore::GetThenEmpty(const std::string& bucket, const std::string& key,
                                    const std::function<bool(const std::string&)>& take) {
  return ReadOnce([&] { return Get(bucket, key); }, [&] { return Put(bucket, key, ""); }, take);
}

StoreStatus DisabledObjectStore::Put(const std::string&, const std::string&, std::string_view) {
  return StoreStatus::Other("the object store is disabled (no settings)");
}

StoreFetch DisabledObjectStore::Get(const std::string&, const std::string&) {
  return {StoreStatus::Other("the object store is disabled (no settings)"), false, ""};
}
