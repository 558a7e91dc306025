// The game's object-store access: settings read once at start-up, then put and read-once get of
// text objects under the folder prefix.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

class AliyunOss {
 public:
  static std::string accessKeyId;
  static std::string accessKeySecret;  // never logged
  static std::string endpoint;
  static std::string bucketName;
  static std::string folderName;

  // Reads the settings (config file in the persistent folder, environment overrides) and creates
  // the client.
  static void Init(const std::filesystem::path& persistentFolder);
  // Forgets settings and client (tests).
  static void Reset();

  static bool Put(const std::string& name, const std::string& info);
  static std::string GetObj(const std::string& name);
  // Read once only when `take` accepts the content (see OssPc::GetObj).
  static std::string GetObj(const std::string& name, const std::function<bool(const std::string&)>& take);
};
