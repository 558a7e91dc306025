// The update downloader.
#include "foundation/shell/DownLoadFile.h"

#include <openssl/evp.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/shell/CurlSession.h"

namespace {

constexpr std::int64_t kLogEvery = 1048576;

// What the download request's callbacks share.
struct Transfer {
  Transfer(DownLoadFile& owner, CurlSession& session, std::string path)
      : owner(owner), session(session), path(std::move(path)) {}
  DownLoadFile& owner;
  CurlSession& session;
  std::string path;
  std::int64_t resumeFrom = 0;
  std::int64_t total = -1;
  std::optional<std::int64_t> rangeStart;  // from Content-Range
  std::FILE* file = nullptr;
  bool opened = false;
  std::string error;
  std::int64_t written = 0;  // bytes in the file
  std::int64_t nextLog = kLogEvery;
};

size_t ReadContentRange(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  std::string line(data, size * count);
  std::string lower = line;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower.rfind("http/", 0) == 0) transfer->rangeStart.reset();  // a new answer begins
  if (lower.rfind("content-range:", 0) == 0) {
    long long start = -1;
    if (std::sscanf(lower.c_str() + 14, " bytes %lld-", &start) == 1 && start >= 0) transfer->rangeStart = start;
  }
  return size * count;
}

// Decides from the answer whether the bytes continue the file or replace it.
bool OpenTarget(Transfer& transfer) {
  transfer.opened = true;
  long status = transfer.session.ResponseCode();
  bool resumes = transfer.resumeFrom > 0 && status == 206 && transfer.rangeStart == transfer.resumeFrom;
  if (!resumes && status != 200) {
    transfer.error = "unexpected answer " + std::to_string(status);
    return false;
  }
  if (!resumes && transfer.resumeFrom > 0)
    engine::Log::Info("DownLoadThread : the server ignored the range; starting over");
  transfer.file = std::fopen(transfer.path.c_str(), resumes ? "ab" : "wb");
  if (!transfer.file) {
    transfer.error = "cannot open " + transfer.path;
    return false;
  }
  transfer.written = resumes ? transfer.resumeFrom : 0;
  transfer.owner.curFileSize = transfer.written;
  return true;
}

size_t WriteChunk(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  if (transfer->owner.isStop) return 0;
  if (!transfer->opened && !OpenTarget(*transfer)) return 0;
  if (!transfer->file || std::fwrite(data, 1, bytes, transfer->file) != bytes) {
    if (transfer->error.empty()) transfer->error = "cannot write " + transfer->path;
    return 0;
  }
  transfer->written += static_cast<std::int64_t>(bytes);
  transfer->owner.curFileSize = transfer->written;
  if (transfer->total >= 0) transfer->owner.maxSize = transfer->total;
  if (transfer->written >= transfer->nextLog) {
    engine::Log::Info("DownLoadThread : " + std::to_string(transfer->written));
    transfer->nextLog = (transfer->written / kLogEvery + 1) * kLogEvery;
  }
  return bytes;
}

int WatchStop(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->owner.isStop ? 1 : 0;
}

// The announced length, -1 when unknown; nothing when the probe failed.
std::optional<std::int64_t> ProbeLength(const std::string& url, long timeoutMs, std::string& error) {
  CurlSession probe;
  if (!probe) {
    error = "cannot start a transfer";
    return std::nullopt;
  }
  curl_easy_setopt(probe.handle(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(probe.handle(), CURLOPT_NOBODY, 1L);
  curl_easy_setopt(probe.handle(), CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(probe.handle(), CURLOPT_TIMEOUT_MS, timeoutMs);
  CURLcode code = curl_easy_perform(probe.handle());
  if (code != CURLE_OK) {
    error = probe.ErrorText(code);
    return std::nullopt;
  }
  long status = probe.ResponseCode();
  if (status < 200 || status >= 300) {
    error = "answer " + std::to_string(status);
    return std::nullopt;
  }
  curl_off_t length = -1;
  curl_easy_getinfo(probe.handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  return static_cast<std::int64_t>(length);
}

}  // namespace

DownLoadFile::~DownLoadFile() {
  isStop = true;
  Wait();
}

void DownLoadFile::Wait() {
  if (worker_.joinable()) worker_.join();
}

void DownLoadFile::Report() {
  if (m_DownLoadProgressDelegate) m_DownLoadProgressDelegate(mUrl, curFileSize, maxSize);
}

engine::Routine DownLoadFile::FPointDown(std::string uri, std::string saveFile) {
  engine::Log::Info("Start FPointDown");
  if (isDownLoading) {
    engine::Log::Error("FPointDown: a download is already running");
    co_return;
  }
  Wait();
  mUrl = uri;
  mSaveFile = saveFile;
  isSuccess = false;
  isDownLoading = true;
  worker_ = std::thread([this] { DownLoadThread(); });
  float sinceReport = 0;
  float sinceStart = 0;
  while (isDownLoading) {
    co_await engine::WaitFrame{};
    if (!isDownLoading) break;
    float delta = engine::GetTime().deltaTime;
    sinceReport += delta;
    sinceStart += delta;
    if (sinceReport > 0.1f) {
      sinceReport = 0;
      Report();
    }
    // Once stopped, the worker clears isStop when it ends; setting it again would outlive it.
    if (sinceStart > 5 && !isTimeOut) {
      std::int64_t total = maxSize, current = curFileSize;
      if ((total > 500000 && current < 50000) || (total < 50000 && current < total / 10)) {
        isStop = true;
        isTimeOut = true;
      }
    }
  }
  Report();
}

void DownLoadFile::DownLoadThread() {
  isStop = false;
  isTimeOut = false;
  isSuccess = false;
  isDownLoading = true;
  curFileSize = 0;
  maxSize = 1;
  std::string error;
  bool stopped = false;

  auto total = ProbeLength(mUrl, timeoutMs, error);
  // Known from the probe on, so the stall watch also sees a download that never starts.
  if (total && *total >= 0) maxSize = *total;
  std::error_code fsError;
  bool exists = total && std::filesystem::is_regular_file(mSaveFile, fsError);
  std::int64_t existing = exists ? static_cast<std::int64_t>(std::filesystem::file_size(mSaveFile, fsError)) : 0;
  if (total && exists && *total >= 0 && existing >= *total) {
    // Already complete; a missing length never counts as complete.
    curFileSize = existing;
    maxSize = *total;
    isSuccess = true;
  } else if (total) {
    CurlSession session;
    Transfer transfer(*this, session, mSaveFile);
    transfer.total = *total;
    // A resume needs a known length; otherwise the file starts over.
    transfer.resumeFrom = *total >= 0 && existing >= 1 ? existing : 0;
    if (transfer.resumeFrom > 0) engine::Log::Info("DownLoadThread : resume from " + std::to_string(existing));
    std::string range = std::to_string(transfer.resumeFrom) + "-";
    CURL* curl = session.handle();
    curl_easy_setopt(curl, CURLOPT_URL, mUrl.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, std::max(1L, timeoutMs / 1000));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteChunk);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, ReadContentRange);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, WatchStop);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    if (transfer.resumeFrom > 0) curl_easy_setopt(curl, CURLOPT_RANGE, range.c_str());
    CURLcode code = session ? curl_easy_perform(curl) : CURLE_FAILED_INIT;
    // An empty answer body still replaces the file.
    if (code == CURLE_OK && !transfer.opened && !OpenTarget(transfer)) code = CURLE_WRITE_ERROR;
    if (transfer.file) std::fclose(transfer.file);
    stopped = isStop;
    if (stopped) {
      engine::Log::Info("DownLoadThread : stopped");
    } else if (code != CURLE_OK) {
      error = transfer.error.empty() ? session.ErrorText(code) : transfer.error;
    } else if (*total >= 0 && transfer.written != *total) {
      error = "the file has " + std::to_string(transfer.written) + " of " + std::to_string(*total) + " bytes";
    } else {
      if (*total >= 0) maxSize = *total;
      isSuccess = true;
    }
    engine::Log::Info("DownLoadThread End : " + std::to_string(curFileSize));
  }

  if (!error.empty()) {
    isSuccess = false;
    if (isInDownLine && onDownLineError) onDownLineError();
    engine::Log::Error("DownLoadThread : " + error);
  }
  isStop = false;
  isDownLoading = false;
}

std::string DownLoadFile::GetFileHash(const std::string& filePath) {
  std::ifstream file(filePath, std::ios::binary);
  if (!file) {
    engine::Log::Error("GetFileHash: cannot open " + filePath);
    return "";
  }
  unsigned char buffer[1024] = {};
  file.read(reinterpret_cast<char*>(buffer), sizeof buffer);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(buffer, sizeof buffer, digest, &length, EVP_md5(), nullptr) != 1) return "";
  static const char hex[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    text += hex[digest[i] >> 4];
    text += hex[digest[i] & 0xF];
  }
  return text;
}
