// The resource service: sprites, templates and other assets from asset archives (persistent,
// then packaged) and the built-in store, with a cache; data texts and save files. A scene
// singleton, reached through ResManager::Instance().
#pragma once
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/AssetSource.h"
#include "engine/Json.h"
#include "engine/Platform.h"
#include "engine/Scheduler.h"
#include "foundation/kit/SceneSingleton.h"
#include "foundation/shell/AssetArchive.h"
#include "foundation/shell/AssetManifest.h"

namespace engine {
class Image;
}

// What a decoder gets to turn stored bytes into an asset.
struct AssetBytes {
  std::string key;  // lower-cased asset path
  std::string bytes;
  engine::Json meta;                          // from the archive's meta entry ("kind", "pivot", "border"), or null
  std::optional<std::filesystem::path> file;  // the built-in file, when served from there
};

class ResManager : public SceneSingleton<ResManager> {
 public:
  // Archive mode: when false, only the built-in store is read.
  static bool isLoadAssetBundle;
  // The persistent archive folder (persistent folder + "/AssetBundle/"), recorded when the
  // service is created so that overrides apply from the first request on.
  static std::string mFileWriteBaseUrl;
  // The packaged archive folder (built-in folder + "/AssetBundle/").
  static std::string AssetbundleBaseURL;

  // As a scene service it takes the engine's folders when it is created; tools and tests may
  // give their own.
  ResManager();
  explicit ResManager(const engine::Folders& folders);
  ~ResManager() override;

  // Raised when a download in the down line fails (from the downloader's worker thread, hence
  // atomic); nothing reads it yet.
  std::atomic<bool> isDownLoadAssetBundleError{false};

  // Decoders per asset type. `kind`, when not empty, must match the kind an archive's meta entry
  // gives the entry (a sprite entry never decodes as a template). TextAsset is registered from
  // the start.
  template <class T>
  void RegisterLoader(std::string kind, std::function<std::shared_ptr<T>(const AssetBytes&)> decode) {
    loaders_[std::type_index(typeid(T))] = Loader{
        std::move(kind),
        [decode = std::move(decode)](const AssetBytes& bytes) -> std::shared_ptr<void> { return decode(bytes); }};
  }

  // The asset at `url` (any letter case), from the cache, an archive or the built-in store.
  template <class T>
  std::shared_ptr<T> Load(const std::string& url, bool fromAtlas = false) {
    return std::static_pointer_cast<T>(LoadAny(url, std::type_index(typeid(T))));
  }
  // The built-in asset of type T at `path`, uncached.
  template <class T>
  std::shared_ptr<T> LoadResources(const std::string& path) {
    return std::static_pointer_cast<T>(LoadBuiltin(engine::LowerCase(path), std::type_index(typeid(T))));
  }
  template <class T>
  std::shared_ptr<T> LoadFromResources(const std::string& path) {
    return LoadResources<T>(path);
  }
  // The text of the file mFileWriteBaseUrl + `path` + ".xml" when it exists, else of the
  // built-in text asset at `path`; "" when neither can be read. The text is returned unparsed.
  std::string LoadXmlData(const std::string& path);

  // Bounds of a picture fetched from the web.
  static constexpr long kWebConnectTimeoutMs = 3000;
  static constexpr long kWebTimeoutMs = 10000;
  static constexpr size_t kWebImageMaxBytes = size_t{16} << 20;
  // A routine: fetches the PNG or JPEG picture at `url` without blocking the frame and gives
  // `image` a new sprite over (0, 0, width, height) of it with its pivot at (0, 0). A failure is
  // logged and leaves the image as it was. The picture is served to the renderer under a
  // "webimage/" path; one picture per address is kept. Run it on the service itself.
  engine::Routine LoadImageFromUrl(std::string url, engine::Ref<engine::Image> image, int width, int height);
  // The stored bytes of the asset at `url`, found by the same rules as Load and not cached (the
  // engine's own loaders decode them).
  std::optional<std::string> LoadBytes(const std::string& url);
  // The built-in file behind `url`, when it has one.
  std::optional<std::filesystem::path> BuiltinFileOf(const std::string& url);

  void LoadDepends(const std::string& name, bool isClear);
  void LoadMainAssetBundle();
  void LoadAssetAllPath(const std::string& name, bool isClear);
  void LoadAsset(const std::string& name, const std::filesystem::path& path, bool isClear);
  // The persistent archive file when it exists; else the packaged one (not tested when
  // `isStream`), else empty. Empty as well for a name that cannot be a file.
  static std::string GetResAllPath(const std::string& name, bool isStream);
  AssetArchive* GetAssetBundleByMap(const std::string& name) const;
  void AddAssetBundle(const std::string& key, const std::string& archiveName);
  // Releases one clearable archive and drops the cached asset of `url`; with
  // `unloadAllLoadedObjects` the cached assets taken from that archive go too.
  void RemoveAssetBundle(const std::string& url, bool unloadAllLoadedObjects);
  void RemoveAssetBundleByMap(const std::string& url);
  // Empties the cache and releases every archive; the manifest stays.
  void ClearAllRes();
  const std::map<std::string, std::string>& GetAllAssetBundle() const { return allAssetBundle; }
  std::vector<std::string> GetNoClearAssetBundle() const;

  // Entries above this size are refused.
  void SetArchiveEntryLimit(size_t bytes) { entryLimit_ = bytes; }

  // The deciphered data text `url`: the override file mFileWriteBaseUrl + url + format (joined as
  // is, "Data/HeroData" + "json"), else the built-in text at url. Nothing, with an error naming
  // the text, when it is missing or cannot be deciphered.
  std::optional<std::string> LoadText(const std::string& url, const std::string& format);
  // Every data text LoadText could not serve, in order, named by its file; start-up stops on one.
  const std::vector<std::string>& DataTextFailures() const { return dataTextFailures_; }
  // Enciphers `info` and replaces folder//name atomically; false (old file intact) on failure.
  bool SaveFile(const std::string& folder, const std::string& name, const std::string& info);
  // The text of folder//name, or nothing when it is missing or cannot be read.
  std::optional<std::string> LoadFile(const std::string& folder, const std::string& name);

 private:
  struct Loader {
    std::string kind;
    std::function<std::shared_ptr<void>(const AssetBytes&)> decode;
  };
  struct CachedAsset {
    std::type_index type = std::type_index(typeid(void));
    std::shared_ptr<void> object;  // empty: the archive lacked the asset
    std::string archive;           // the archive it came from; empty for built-in assets
  };
  enum class EntryState { Found, Missing, Damaged };

  std::shared_ptr<void> LoadAny(const std::string& url, std::type_index type);
  std::shared_ptr<void> LoadBuiltin(const std::string& key, std::type_index type);
  std::shared_ptr<void> Decode(std::type_index type, AssetBytes bytes);
  // Opens the archive of `key` (with its dependencies) when needed; nothing when none opens.
  AssetArchive* ArchiveFor(const std::string& key, std::string& name);
  // The entry of `key` in its archive, by the only-asset and ".png" rules.
  static std::string EntryFor(const AssetArchive& archive, const std::string& key);

  void OnSingletonAwake() override;
  void UseFolders(const engine::Folders& folders);
  engine::FolderAssetSource& Builtin();

  std::unique_ptr<engine::FolderAssetSource> builtin_;
  size_t entryLimit_ = AssetArchive::kDefaultEntryLimit;
  std::map<std::type_index, Loader> loaders_;

  std::map<std::string, CachedAsset> objectMap;
  std::map<std::string, std::unique_ptr<AssetArchive>> noClearAssetBundleMap;
  std::map<std::string, std::unique_ptr<AssetArchive>> assetBundleMap;
  std::map<std::string, std::string> allAssetBundle;
  std::optional<AssetManifest> manifest;
  std::vector<std::string> dataTextFailures_;
  // Fetched pictures by their "webimage/" path, and the path each address was last served under.
  std::map<std::string, std::string> webImages_;
  std::map<std::string, std::string> webImagePathOf_;
  int webImageCount_ = 0;
};
