// The resource service.
#include "foundation/shell/ResManager.h"

#include "engine/FileIO.h"
#include "engine/Log.h"
#include "foundation/shell/AssetBundleConfig.h"
#include "foundation/shell/CryptoHelper.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/FileHelper.h"
#include "foundation/shell/SaveCodec.h"
#include "foundation/shell/TextAsset.h"

// Turns asset paths into decoded objects or raw bytes, and reads and writes enciphered texts. A
// lookup lower-cases the path, picks an archive name from it, opens the manifest, the dependencies
// and then the archive, and passes the stored bytes to the decoder registered for the requested
// type. The built-in store is the other source. In archive mode, decoded assets are kept in
// objectMap, while open archives are owned by two maps, one clearable and one not. UseFolders must
// have set the folders before an archive path is built.
bool ResManager::isLoadAssetBundle = true;
std::string ResManager::mFileWriteBaseUrl;
std::string ResManager::AssetbundleBaseURL;

namespace {

std::filesystem::path SavePath(const std::string& folder, const std::string& name) {
  // The doubled separator is harmless; the file system reads it as one.
  return std::filesystem::path(folder + "//" + name);
}

// The error_code overload does not throw: a missing path, a directory or a failed query all give
// false.
bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

ResManager::ResManager() {
  // Registered with an empty kind, so Decode skips the kind check and accepts a text entry
  // whatever its meta says.
  RegisterLoader<TextAsset>(
      "", [](const AssetBytes& stored) { return std::make_shared<TextAsset>(TextAsset{stored.bytes}); });
}

// Setting the folders here fills builtin_, so OnSingletonAwake later leaves them alone instead of
// replacing them with the engine's.
ResManager::ResManager(const engine::Folders& folders) : ResManager() { UseFolders(folders); }

void ResManager::OnSingletonAwake() {
  // Recorded at creation, not in a later start step, so overrides count from the first request.
  if (!builtin_) UseFolders(engine::Engine::Get().folders());
}

engine::FolderAssetSource& ResManager::Builtin() {
  // Only a service made outside the scene without folders gets here: it reads the engine's.
  if (!builtin_) UseFolders(engine::Engine::Get().folders());
  return *builtin_;
}

// The two base URLs are static, so a second service given other folders redirects archive lookups
// for the first one too. Replacing builtin_ also ends any reference obtained from Builtin().
void ResManager::UseFolders(const engine::Folders& folders) {
  builtin_ = std::make_unique<engine::FolderAssetSource>(folders.builtin);
  mFileWriteBaseUrl = folders.persistent.string() + "/AssetBundle/";
  AssetbundleBaseURL = folders.builtin.string() + "/AssetBundle/";
}

ResManager::~ResManager() = default;

// ---- Assets ----

std::shared_ptr<void> ResManager::LoadAny(const std::string& url, std::type_index type) {
  // The lower-cased path is the cache key, so "UI/Icon" and "ui/icon" share one entry.
  std::string key = engine::LowerCase(url);
  // With archive mode off the cache is neither read nor filled; each call decodes the file again.
  if (!isLoadAssetBundle) return LoadBuiltin(key, type);

  auto cached = objectMap.find(key);
  // The type must match because Load casts the result without a check. An asset cached as one type
  // gives null when asked for as another, and is not decoded a second time.
  if (cached != objectMap.end() && cached->second.object)
    return cached->second.type == type ? cached->second.object : nullptr;

  // An empty cache entry means the archive lacked the asset: only the built-in store is left.
  if (cached == objectMap.end()) {
    std::string name;
    if (AssetArchive* archive = ArchiveFor(key, name)) {
      std::string entry = EntryFor(*archive, key);
      if (!archive->Has(entry)) {
        objectMap[key] = CachedAsset{type, nullptr, name};
        AddAssetBundle(name, archive->Name());
        return nullptr;
      }
      // A damaged entry has been logged; the built-in store still may serve the asset.
      if (auto bytes = archive->Read(entry)) {
        auto asset = Decode(type, AssetBytes{key, std::move(*bytes), archive->MetaOf(entry), std::nullopt});
        objectMap[key] = CachedAsset{type, asset, name};
        AddAssetBundle(name, archive->Name());
        return asset;
      }
    }
  }

  if (auto asset = LoadBuiltin(key, type)) {
    // The empty archive name marks a built-in asset, so the sweep in RemoveAssetBundle does not
    // take it for one that came from an archive.
    objectMap[key] = CachedAsset{type, asset, ""};
    return asset;
  }
  // A miss here adds nothing to the cache, so the next request looks in the built-in store again.
  engine::Log::Error(key + "is null!");
  return nullptr;
}

// Sets name even when it returns null. The returned pointer belongs to the archive maps and
// dangles once that archive is removed or cleared.
AssetArchive* ResManager::ArchiveFor(const std::string& key, std::string& name) {
  name = AssetBundleConfig::GetSetDirectoryName(key);
  if (AssetArchive* open = GetAssetBundleByMap(name)) return open;
  // Dependencies are opened before the archive that needs them, all as clearable ones. The load
  // calls return no result, hence the second lookup below.
  LoadDepends(name, true);
  LoadAssetAllPath(name, true);
  return GetAssetBundleByMap(name);
}

std::string ResManager::EntryFor(const AssetArchive& archive, const std::string& key) {
  // The only-asset rule is for archives that hold one asset by design (a template, a map
  // picture); in a shared folder archive it would answer every path with the same asset.
  bool ownArchive = !AssetBundleConfig::IsUnderRoot(key);
  if (ownArchive && archive.AssetNames().size() == 1) return archive.AssetNames().front();
  // A key "a/b" becomes ASSETPATH followed by "a/b.png". The entry is not checked here; callers
  // test it with Has.
  return std::string(AssetBundleConfig::ASSETPATH) + key + ".png";
}

std::shared_ptr<void> ResManager::Decode(std::type_index type, AssetBytes bytes) {
  auto loader = loaders_.find(type);
  if (loader == loaders_.end()) {
    engine::Log::Error(std::string("no loader for the asset type of ") + bytes.key);
    return nullptr;
  }
  const engine::Json& kind = engine::Member(bytes.meta, "kind");
  // Refuses only when both sides name a kind and they differ: a loader for "sprite" gives null for
  // an entry marked "template", while an entry without a string kind goes through to the decoder.
  if (!loader->second.kind.empty() && kind.is_string() && kind.get<std::string>() != loader->second.kind)
    return nullptr;
  return loader->second.decode(bytes);
}

std::shared_ptr<void> ResManager::LoadBuiltin(const std::string& key, std::type_index type) {
  auto file = Builtin().FileOf(key);
  // A missing file is not logged here, since the caller knows whether that is an error.
  if (!file) return nullptr;
  auto bytes = engine::ReadFile(*file);
  if (!bytes) {
    engine::Log::Error("cannot read " + file->string());
    return nullptr;
  }
  // Built-in files carry no meta, so they get a null one; the file path is passed along for
  // decoders that want it.
  return Decode(type, AssetBytes{key, std::move(*bytes), engine::Json(), file});
}

std::optional<std::string> ResManager::LoadBytes(const std::string& url) {
  std::string key = engine::LowerCase(url);
  // Fetched pictures come first: they exist only in memory under "webimage/" paths, so no archive
  // needs opening for them.
  if (auto picture = webImages_.find(key); picture != webImages_.end()) return picture->second;
  if (isLoadAssetBundle) {
    std::string name;
    if (AssetArchive* archive = ArchiveFor(key, name)) {
      std::string entry = EntryFor(*archive, key);
      if (archive->Has(entry)) {
        // An entry that cannot be read falls through to the built-in store.
        if (auto bytes = archive->Read(entry)) return bytes;
      }
    }
  }
  return Builtin().Read(key);
}

std::optional<std::filesystem::path> ResManager::BuiltinFileOf(const std::string& url) {
  std::string key = engine::LowerCase(url);
  if (isLoadAssetBundle) {
    std::string name;
    AssetArchive* archive = ArchiveFor(key, name);
    // An asset present in its archive is reported as having no file, so a caller does not open a
    // built-in file that the archive's entry overrides.
    if (archive && archive->Has(EntryFor(*archive, key))) return std::nullopt;
  }
  return Builtin().FileOf(key);
}

// ---- Archives ----

void ResManager::LoadDepends(const std::string& name, bool isClear) {
  LoadMainAssetBundle();
  if (!manifest) return;
  // A copy: opening archives never changes the manifest, but the list must not move under us.
  const std::vector<std::string> dependencies = manifest->GetAllDependencies(name);
  for (const std::string& dependency : dependencies) {
    engine::Log::Info("==================  " + dependency);
    LoadAssetAllPath(dependency, isClear);
  }
}

void ResManager::LoadMainAssetBundle() {
  // Parsed once and then kept. While it is absent, each call tries again, so a manifest that turns
  // up later is still picked up.
  if (manifest) return;
  std::string path = GetResAllPath(AssetBundleConfig::ASSETBUNDLE_FILENAM, true);
  if (path.empty()) return;
  auto archive = AssetArchive::Open(path, AssetBundleConfig::ASSETBUNDLE_FILENAM, entryLimit_);
  if (!archive) return;
  auto text = archive->Read(AssetBundleConfig::MANIFEST_ENTRY);
  if (!text) {
    engine::Log::Error(std::string("asset manifest ") + path + " lacks its entry " + AssetBundleConfig::MANIFEST_ENTRY);
    return;
  }
  manifest = AssetManifest::Parse(*text);
  if (manifest) AddAssetBundle(AssetBundleConfig::ASSETBUNDLE_FILENAM, AssetBundleConfig::ASSETBUNDLE_FILENAM);
}

void ResManager::LoadAssetAllPath(const std::string& name, bool isClear) {
  std::string path = GetResAllPath(name, true);
  // Since isStream is true, an empty path means the name was refused. A packaged archive that does
  // not exist gets past this test and fails in LoadAsset when it is opened.
  if (path.empty()) {
    engine::Log::Error("====Not Find AssestBundle : " + name);
    return;
  }
  LoadAsset(name, path, isClear);
}

void ResManager::LoadAsset(const std::string& name, const std::filesystem::path& path, bool isClear) {
  std::string key = engine::LowerCase(name);
  // Looks in both maps, so an archive is not opened twice; one that is already open stays in its
  // map even if isClear differs this time.
  if (GetAssetBundleByMap(key)) return;
  auto archive = AssetArchive::Open(path, key, entryLimit_);
  if (!archive) return;
  // Copied now because the next statement moves the archive away and leaves the pointer null.
  std::string archiveName = archive->Name();
  (isClear ? assetBundleMap : noClearAssetBundleMap)[key] = std::move(archive);
  AddAssetBundle(key, archiveName);
}

std::string ResManager::GetResAllPath(const std::string& name, bool isStream) {
  // Names can come from a downloaded manifest; one that cannot be a plain file name is refused.
  auto file = AssetBundleConfig::ArchiveFileName(name);
  if (!file) return "";
  std::string persistent = mFileWriteBaseUrl + *file;
  // A persistent file wins over the packaged one of the same name, which is how a downloaded
  // archive replaces it.
  if (IsFile(persistent)) return persistent;
  // With isStream false the packaged folder is not considered, so the answer is a persistent file
  // or nothing.
  if (isStream) return AssetbundleBaseURL + *file;
  return "";
}

AssetArchive* ResManager::GetAssetBundleByMap(const std::string& name) const {
  std::string key = engine::LowerCase(name);
  auto kept = noClearAssetBundleMap.find(key);
  if (kept != noClearAssetBundleMap.end() && kept->second) return kept->second.get();
  auto clearable = assetBundleMap.find(key);
  if (clearable != assetBundleMap.end() && clearable->second) return clearable->second.get();
  return nullptr;
}

void ResManager::AddAssetBundle(const std::string& key, const std::string& archiveName) {
  // emplace keeps an existing record: adding the same key again does not change its archive name.
  allAssetBundle.emplace(key, archiveName);
}

void ResManager::RemoveAssetBundle(const std::string& url, bool unloadAllLoadedObjects) {
  std::string key = engine::LowerCase(url);
  auto archive = assetBundleMap.find(key);
  if (archive != assetBundleMap.end()) {
    // Without the flag, assets decoded from this archive stay cached and usable after it closes,
    // apart from the one at url dropped below.
    if (unloadAllLoadedObjects) {
      std::erase_if(objectMap, [&](const auto& entry) { return entry.second.archive == key; });
    }
    assetBundleMap.erase(archive);
  }
  // Runs even when no clearable archive has this name, so the call can also drop a single cached
  // asset.
  objectMap.erase(key);
}

// Leaves objectMap alone: assets already decoded from the archive are still served from the cache.
void ResManager::RemoveAssetBundleByMap(const std::string& url) { assetBundleMap.erase(engine::LowerCase(url)); }

void ResManager::ClearAllRes() {
  objectMap.clear();
  noClearAssetBundleMap.clear();
  assetBundleMap.clear();
  allAssetBundle.clear();
}

std::vector<std::string> ResManager::GetNoClearAssetBundle() const {
  std::vector<std::string> names;
  for (auto& [name, archive] : noClearAssetBundleMap) names.push_back(name);
  return names;
}

// ---- Data texts and save files ----

std::string ResManager::LoadXmlData(const std::string& path) {
  // Named as the data text overrides are: the folder joined with the path as it is.
  std::string file = mFileWriteBaseUrl + path + ".xml";
  // An empty name from here on means there is no override; archive mode is not consulted.
  if (!IsFile(file)) file.clear();
  engine::Log::Info("LoadXmlData : " + file);
  if (file.empty()) {
    engine::Log::Info("LoadResources : " + path);
    auto asset = LoadResources<TextAsset>(path);
    if (!asset) {
      engine::Log::Error("xml text " + path + " is missing");
      return "";
    }
    return asset->text;
  }
  return Util::FileHelper::ReadFile(file).value_or("");
}

std::optional<std::string> ResManager::LoadText(const std::string& url, const std::string& format) {
  std::optional<std::string> cipher;
  std::string source;
  if (isLoadAssetBundle) {
    std::filesystem::path override = mFileWriteBaseUrl + url + format;
    if (IsFile(override)) {
      // If the override cannot be read, cipher stays empty and the built-in text is used. One that
      // is read but cannot be deciphered is recorded as a failure, with no second try at the
      // built-in text.
      cipher = engine::ReadFile(override);
      source = override.string();
    }
  }
  if (!cipher) {
    auto file = Builtin().FileOf(url);
    cipher = file ? engine::ReadFile(*file) : std::nullopt;
    source = file ? file->string() : url;
  }
  if (!cipher) {
    engine::Log::Error("data text " + url + " is missing");
    dataTextFailures_.push_back(url);
    return std::nullopt;
  }
  auto text = CryptoHelper::AesDecrypt(*cipher, DataKey());
  if (!text) {
    engine::Log::Error("data text " + source + " cannot be deciphered");
    dataTextFailures_.push_back(source);
  }
  return text;
}

bool ResManager::SaveFile(const std::string& folder, const std::string& name, const std::string& info) {
  auto cipher = SaveCodec::Encode(info, DataKey());
  // Enciphering comes first, so a failure returns before the existing file is touched.
  if (!cipher) return false;
  return engine::WriteFileAtomic(SavePath(folder, name), *cipher);
}

std::optional<std::string> ResManager::LoadFile(const std::string& folder, const std::string& name) {
  std::filesystem::path path = SavePath(folder, name);
  // A missing save is an ordinary case and is not logged; a file that exists but cannot be read or
  // decoded is.
  if (!IsFile(path)) return std::nullopt;
  auto bytes = engine::ReadFile(path);
  if (!bytes) {
    engine::Log::Error("cannot read " + path.string());
    return std::nullopt;
  }
  auto text = SaveCodec::Decode(*bytes, DataKey());
  if (!text) engine::Log::Error("save file " + path.string() + " cannot be read");
  return text;
}
