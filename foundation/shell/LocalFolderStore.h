// The embedded object store: one file per object under <root>/<bucket>/<key>, for running and
// testing the support channel without a network service.
#pragma once
#include <filesystem>

#include "foundation/shell/ObjectStore.h"

class LocalFolderStore : public ObjectStore {
 public:
  explicit LocalFolderStore(std::filesystem::path root) : root_(std::move(root)) {}

  StoreStatus Put(const std::string& bucket, const std::string& key, std::string_view content) override;
  StoreFetch Get(const std::string& bucket, const std::string& key) override;

 private:
  std::filesystem::path root_;
};
