// Zip archives through libzip.
#include "foundation/shell/AssetArchive.h"

#include <zip.h>

#include "engine/Log.h"
#include "foundation/shell/AssetBundleConfig.h"

namespace {

// Reads and writes zip archives through libzip. Open checks every entry's name and declared size
// before it hands out an archive, collects the asset names and parses the optional meta entry with
// Read. Read looks an entry up again by name and returns its bytes only when they match the
// declared size and the checksum. The archive owns its libzip handle until it is destroyed, so
// Read works at any time in between. WriteZipArchive is separate and uses a handle of its own.
std::string ZipErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

}  // namespace

// Checks the name one segment at a time. "a/b/" passes because its empty last segment ends at the
// end of the name; "a//b" fails on the empty one in the middle, and "a/../b" on the dots.
bool IsSafeEntryName(const std::string& entry) {
  if (entry.empty() || entry.front() == '/') return false;
  size_t start = 0;
  while (start <= entry.size()) {
    size_t slash = entry.find('/', start);
    size_t end = slash == std::string::npos ? entry.size() : slash;
    std::string segment = entry.substr(start, end - start);
    // A trailing slash marks a folder entry; an empty segment elsewhere is suspicious.
    if (segment.empty() && end != entry.size()) return false;
    if (segment == "." || segment == "..") return false;
    for (unsigned char c : segment)
      if (c < 0x20 || c == 0x7F || c == '\\') return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  // A colon anywhere refuses the name as well, which covers drive prefixes such as "c:x".
  return entry.find(':') == std::string::npos;
}

std::unique_ptr<AssetArchive> AssetArchive::Open(const std::filesystem::path& file, const std::string& name,
                                                 size_t entryLimit) {
  std::error_code exists;
  if (!std::filesystem::is_regular_file(file, exists)) return nullptr;
  int code = 0;
  // ZIP_CHECKCONS adds libzip's stricter consistency checks, so an archive whose headers disagree
  // fails to open here.
  zip* handle = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!handle) {
    engine::Log::Error("asset archive " + file.string() + " is not a readable zip file: " + ZipErrorText(code));
    return nullptr;
  }
  std::unique_ptr<AssetArchive> archive(new AssetArchive());
  // From here the archive owns the handle, so each refusal below closes it through the destructor.
  // The fields must be set before the meta entry is read, because Read uses them.
  archive->zip_ = handle;
  archive->name_ = name;
  archive->file_ = file;
  archive->entryLimit_ = entryLimit;
  auto refuse = [&](const std::string& why) -> std::unique_ptr<AssetArchive> {
    engine::Log::Error("asset archive " + file.string() + " refused: " + why);
    return nullptr;
  };
  zip_int64_t count = zip_get_num_entries(handle, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(handle, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
        !(stat.valid & ZIP_STAT_SIZE))
      return refuse("entry " + std::to_string(i) + " cannot be read");
    std::string entry = stat.name;
    if (!IsSafeEntryName(entry)) return refuse("entry name \"" + entry + "\" leaves the archive");
    // The limit is inclusive: an entry of exactly entryLimit bytes passes.
    if (stat.size > entryLimit)
      return refuse("entry " + entry + " is larger than " + std::to_string(entryLimit) + " bytes");
    // Folders and the meta entry have been checked by now but stay out of assetNames_, so Has
    // answers false for them, while Read can still find them.
    if (entry.back() == '/') continue;
    if (entry == AssetBundleConfig::META_ENTRY) continue;
    archive->assetNames_.push_back(entry);
  }
  // The meta entry is optional; without one, meta_ keeps its default value.
  if (zip_name_locate(handle, AssetBundleConfig::META_ENTRY, 0) >= 0) {
    auto bytes = archive->Read(AssetBundleConfig::META_ENTRY);
    auto meta = bytes ? engine::ParseJson(*bytes) : std::nullopt;
    if (!meta || !meta->is_object()) return refuse("its meta entry is not a JSON object");
    archive->meta_ = std::move(*meta);
  }
  return archive;
}

AssetArchive::~AssetArchive() {
  // Closes the handle without writing anything back to the file.
  if (zip_) zip_discard(zip_);
}

bool AssetArchive::Has(const std::string& entry) const {
  for (const std::string& name : assetNames_)
    if (name == entry) return true;
  return false;
}

std::optional<std::string> AssetArchive::Read(const std::string& entry) const {
  auto fail = [&](const std::string& why) -> std::optional<std::string> {
    engine::Log::Error("asset archive " + file_.string() + ": entry " + entry + " " + why);
    return std::nullopt;
  };
  zip_int64_t index = zip_name_locate(zip_, entry.c_str(), 0);
  // A missing entry gives nothing without a log line; the failures below are logged.
  if (index < 0) return std::nullopt;
  zip_stat_t stat;
  if (zip_stat_index(zip_, static_cast<zip_uint64_t>(index), 0, &stat) != 0) return fail("cannot be read");
  // Must come before the buffer is made, since the declared size decides how much memory is
  // allocated.
  if (stat.size > entryLimit_) return fail("is too large");
  zip_file_t* file = zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), 0);
  if (!file) return fail(std::string("cannot be opened: ") + zip_strerror(zip_));
  std::string bytes(static_cast<size_t>(stat.size), '\0');
  size_t got = 0;
  bool ok = true;
  while (got < bytes.size()) {
    zip_int64_t n = zip_fread(file, bytes.data() + got, bytes.size() - got);
    if (n <= 0) {
      // The loop runs only while bytes are missing, so a zero here means the data ended early and
      // counts as damage, just like a read error.
      ok = n == 0 && got == bytes.size();
      break;
    }
    got += static_cast<size_t>(n);
  }
  // One more read makes libzip check the checksum and catches data beyond the declared size.
  char extra;
  // For an empty entry the loop above does not run, and this is the only read.
  if (ok && zip_fread(file, &extra, 1) != 0) ok = false;
  // Taken before zip_fclose, which frees the file object that holds the error.
  std::string error = ok ? "" : zip_file_strerror(file);
  zip_fclose(file);
  if (!ok) return fail("is damaged" + (error.empty() ? std::string() : ": " + error));
  return bytes;
}

const engine::Json& AssetArchive::MetaOf(const std::string& entry) const {
  // The result may refer into meta_, so it should not be kept longer than the archive.
  return engine::Member(engine::Member(meta_, "entries"), entry);
}

bool WriteZipArchive(const std::filesystem::path& file,
                     const std::vector<std::pair<std::string, std::string>>& entries) {
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  int code = 0;
  zip* handle = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!handle) {
    engine::Log::Error("cannot create " + file.string() + ": " + ZipErrorText(code));
    return false;
  }
  // 2000-01-01 00:00 UTC: zip dates cannot go back to 1970.
  constexpr time_t kFixedTime = 946684800;
  for (const auto& [name, bytes] : entries) {
    // libzip does not copy the bytes here and reads them only in zip_close. The loop therefore has
    // to bind to the caller's entries by reference; a copy made per turn would be gone by then.
    zip_source_t* source = zip_source_buffer(handle, bytes.data(), bytes.size(), 0);
    zip_int64_t index = source ? zip_file_add(handle, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // zip_file_add takes over the source only when it succeeds. It fails for a name given twice,
      // as no overwrite flag is passed.
      if (source) zip_source_free(source);
      engine::Log::Error("cannot add " + name + " to " + file.string() + ": " + zip_strerror(handle));
      zip_discard(handle);
      return false;
    }
    zip_file_set_mtime(handle, static_cast<zip_uint64_t>(index), kFixedTime, 0);
  }
  // libzip writes a temporary file and renames it over the target here.
  if (zip_close(handle) != 0) {
    engine::Log::Error("cannot write " + file.string() + ": " + zip_strerror(handle));
    // A failed zip_close leaves the handle open, so it still has to be discarded, after its error
    // text has been read.
    zip_discard(handle);
    return false;
  }
  return true;
}
