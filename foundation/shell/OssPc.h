// The object-store client calls behind AliyunOss, with their log lines. The client is created
// once at start-up; until then (or when disabled) every put fails and every get is empty.
#pragma once
#include <functional>
#include <istream>
#include <memory>
#include <string>

#include "foundation/shell/ObjectStore.h"

class OssPc {
 public:
  static std::unique_ptr<ObjectStore> client;

  static void Init(std::unique_ptr<ObjectStore> store) { client = std::move(store); }
  static void Reset() { client.reset(); }

  static bool PutObj(const std::string& bucket, const std::string& key, const std::string& text);
  static bool PutObj(const std::string& bucket, const std::string& key, std::istream& stream);
  // Reads the object and empties it, so a content is read at most once; "" when there is none.
  static std::string GetObj(const std::string& bucket, const std::string& key);
  // As above, but the object is emptied (and its content returned) only when `take` accepts the
  // content; otherwise it stays as it is and "" is returned.
  static std::string GetObj(const std::string& bucket, const std::string& key,
                            const std::function<bool(const std::string&)>& take);
};
