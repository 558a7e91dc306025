// The object-store access behind OssPc: put and get a text object by key in a bucket, with the
// backends disabled, local folder and HTTP. No call throws; failures come back as results.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// How a store call ended. A service error is an answer from the store itself (its code, request
// and host ids); any other error is ours or the network's.
struct StoreStatus {
  enum class Kind { Ok, ServiceError, OtherError };
  Kind kind = Kind::Ok;
  std::string code;
  std::string message;
  std::string requestId;
  std::string hostId;

  bool ok() const { return kind == Kind::Ok; }
  static StoreStatus Ok() { return {}; }
  static StoreStatus Other(std::string message) { return {Kind::OtherError, "", std::move(message), "", ""}; }
};

struct StoreFetch {
  StoreStatus status;
  bool found = false;  // false with an ok status: no such object
  std::string content;
  bool tooLarge = false;  // refused for its size (with a failed status)
};

// A read-once get: the fetch, and the put that emptied the object, when one was made.
struct StoreTake {
  StoreFetch fetch;
  bool emptied = false;
  StoreStatus emptyStatus;
};

class ObjectStore {
 public:
  // Objects larger than this are refused when read: fetched data is outside input.
  static constexpr size_t kMaxObjectBytes = size_t{32} << 20;

  virtual ~ObjectStore() = default;
  virtual StoreStatus Put(const std::string& bucket, const std::string& key, std::string_view content) = 0;
  virtual StoreFetch Get(const std::string& bucket, const std::string& key) = 0;
  // Reads the object, then empties it when `take` accepts its content, so a content is taken at
  // most once. An object over the size cap can never be read and is emptied whatever `take`
  // says. Backends with time-outs spend one budget on both steps.
  virtual StoreTake GetThenEmpty(const std::string& bucket, const std::string& key,
                                 const std::function<bool(const std::string&)>& take);
};

// The read-once rule over a backend's get and emptying put.
StoreTake ReadOnce(const std::function<StoreFetch()>& get, const std::function<StoreStatus()>& empty,
                   const std::function<bool(const std::string&)>& take);

// No settings: every put fails, every get finds nothing, nothing is contacted.
class DisabledObjectStore : public ObjectStore {
 public:
  StoreStatus Put(const std::string& bucket, const std::string& key, std::string_view content) override;
  StoreFetch Get(const std::string& bucket, const std::string& key) override;
};

// A bucket name or object key the backends accept: '/'-separated segments of letters, digits,
// '.', '_' and '-', none empty, "." or "..", so no key can leave its bucket or change a URL.
bool IsSafeObjectKey(std::string_view key);
bool IsSafeBucketName(std::string_view bucket);
