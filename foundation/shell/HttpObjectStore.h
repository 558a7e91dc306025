// The HTTP object store: PUT and GET of <endpoint>/<bucket>/<key> through libcurl, with bounded
// connect and total time-outs so an offline player never waits long.
#pragma once
#include <chrono>

#include "foundation/shell/ObjectStore.h"
#include "foundation/shell/ObjectStoreSettings.h"

class HttpObjectStore : public ObjectStore {
 public:
  explicit HttpObjectStore(const ObjectStoreSettings& settings);

  StoreStatus Put(const std::string& bucket, const std::string& key, std::string_view content) override;
  StoreFetch Get(const std::string& bucket, const std::string& key) override;
  StoreTake GetThenEmpty(const std::string& bucket, const std::string& key,
                         const std::function<bool(const std::string&)>& take) override;

 private:
  using Clock = std::chrono::steady_clock;
  std::string ObjectUrl(const std::string& bucket, const std::string& key) const;
  Clock::time_point Deadline() const;
  StoreStatus PutUntil(const std::string& bucket, const std::string& key, std::string_view content,
                       Clock::time_point deadline);
  StoreFetch GetUntil(const std::string& bucket, const std::string& key, Clock::time_point deadline);

  std::string baseUrl_;
  std::string credentialHeader_;  // the whole header line; never logged
  std::string host_;
  int connectTimeoutMs_;
  int totalTimeoutMs_;
};
