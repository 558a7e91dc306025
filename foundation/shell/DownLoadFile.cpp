// The update downloader.
#include "foundation/shell/DownLoadFile.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/shell/CurlSession.h"
#include "foundation/shell/ResManager.h"

namespace {

constexpr std::int64_t kLogEvery = 1048576;

std::string LowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// What an answer's header lines tell about its length.
struct LengthHeaders {
  std::optional<std::int64_t> rangeStart;  // "Content-Range: bytes 10-99/100" → 10
  std::optional<std::int64_t> rangeTotal;  // → 100; "bytes */100" → 100; "/*" gives none
  std::optional<std::int64_t> contentLength;

  void Read(const std::string& line) {
    std::string lower = LowerCase(line);
    if (lower.rfind("http/", 0) == 0) *this = {};  // a new answer begins
    long long start = -1, end = -1, total = -1;
    if (lower.rfind("content-range:", 0) == 0) {
      const char* value = lower.c_str() + 14;
      char slashTotal[32] = {};
      if (std::sscanf(value, " bytes %lld-%lld/%31s", &start, &end, slashTotal) == 3 && start >= 0) {
        rangeStart = start;
        if (std::sscanf(slashTotal, "%lld", &total) == 1 && total >= 0) rangeTotal = total;
      } else if (std::sscanf(value, " bytes */%lld", &total) == 1 && total >= 0) {
        rangeTotal = total;
      }
    }
    if (lower.rfind("content-length:", 0) == 0 && std::sscanf(lower.c_str() + 15, " %lld", &total) == 1 && total >= 0)
      contentLength = total;
  }
};

size_t ReadLengthHeader(char* data, size_t size, size_t count, void* user) {
  static_cast<LengthHeaders*>(user)->Read(std::string(data, size * count));
  return size * count;
}

size_t RefuseBody(char*, size_t, size_t, void*) { return 0; }

// The probe: a HEAD request, and a one-byte ranged GET when HEAD is refused or gives no length
// (some servers and presigned addresses allow GET only). The announced length, -1 when unknown;
// nothing when the probe failed.
std::optional<std::int64_t> ProbeLength(const std::string& url, long timeoutMs, std::string& error) {
  bool headAnswered = false;  // a 2xx without a length
  {
    CurlSession head;
    if (!head) {
      error = "cannot start a transfer";
      return std::nullopt;
    }
    curl_easy_setopt(head.handle(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(head.handle(), CURLOPT_NOBODY, 1L);
    curl_easy_setopt(head.handle(), CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(head.handle(), CURLOPT_TIMEOUT_MS, timeoutMs);
    CURLcode code = curl_easy_perform(head.handle());
    long status = head.ResponseCode();
    curl_off_t length = -1;
    curl_easy_getinfo(head.handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    headAnswered = code == CURLE_OK && status >= 200 && status < 300;
    if (headAnswered && length >= 0) return static_cast<std::int64_t>(length);
    // A server that cannot be reached or does not answer in time will not answer a GET either.
    bool answered =
        code == CURLE_OK || code == CURLE_GOT_NOTHING || code == CURLE_RECV_ERROR || code == CURLE_WEIRD_SERVER_REPLY;
    if (!answered) {
      error = head.ErrorText(code);
      return std::nullopt;
    }
  }
  CurlSession get;
  if (!get) {
    error = "cannot start a transfer";
    return std::nullopt;
  }
  LengthHeaders headers;
  curl_easy_setopt(get.handle(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(get.handle(), CURLOPT_RANGE, "0-0");
  curl_easy_setopt(get.handle(), CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(get.handle(), CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(get.handle(), CURLOPT_HEADERFUNCTION, ReadLengthHeader);
  curl_easy_setopt(get.handle(), CURLOPT_HEADERDATA, &headers);
  // Only the headers are wanted; a server that ignores the range would send the whole file.
  curl_easy_setopt(get.handle(), CURLOPT_WRITEFUNCTION, RefuseBody);
  CURLcode code = curl_easy_perform(get.handle());
  long status = get.ResponseCode();
  bool answered = code == CURLE_OK || code == CURLE_WRITE_ERROR;
  if (answered && (status == 206 || status == 416)) return headers.rangeTotal.value_or(-1);
  if (answered && status == 200) return headers.contentLength.value_or(-1);
  // HEAD found the file without telling its length: the download may still go on without one.
  if (headAnswered) return -1;
  error = answered ? "answer " + std::to_string(status) : get.ErrorText(code);
  return std::nullopt;
}

// What the download request's callbacks share.
struct Transfer {
  Transfer(DownLoadFile& owner, CurlSession& session, std::string path)
      : owner(owner), session(session), path(std::move(path)) {}
  DownLoadFile& owner;
  CurlSession& session;
  std::string path;
  std::int64_t resumeFrom = 0;
  std::int64_t total = -1;
  LengthHeaders headers;
  std::FILE* file = nullptr;
  bool opened = false;
  std::string error;
  std::string startOver;     // why the bytes held cannot be continued
  std::int64_t written = 0;  // bytes in the file
  std::int64_t nextLog = kLogEvery;
};

size_t ReadTransferHeader(char* data, size_t size, size_t count, void* user) {
  static_cast<Transfer*>(user)->headers.Read(std::string(data, size * count));
  return size * count;
}

// Decides from the answer whether the bytes continue the file, replace it, or cannot be used.
bool OpenTarget(Transfer& transfer) {
  transfer.opened = true;
  long status = transfer.session.ResponseCode();
  const LengthHeaders& headers = transfer.headers;
  bool resumes = false;
  if (status == 206) {
    if (headers.rangeStart != transfer.resumeFrom) {
      transfer.startOver = "the server sent bytes from " + std::to_string(headers.rangeStart.value_or(-1)) +
                           " for a file holding " + std::to_string(transfer.resumeFrom);
      return false;
    }
    if (headers.rangeTotal && transfer.total >= 0 && *headers.rangeTotal != transfer.total) {
      transfer.startOver = "the file on the server changed size";
      return false;
    }
    resumes = transfer.resumeFrom > 0;
  } else if (status == 416 && transfer.resumeFrom > 0) {
    transfer.startOver = "the server has no bytes after " + std::to_string(transfer.resumeFrom);
    return false;
  } else if (status != 200) {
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
    if (transfer->error.empty() && transfer->startOver.empty()) transfer->error = "cannot write " + transfer->path;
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
  if (isInDownLine && !onDownLineError) {
    // The resource service lives for the whole run, longer than any download.
    std::atomic<bool>* flag = &ResManager::Instance()->isDownLoadAssetBundleError;
    onDownLineError = [flag] { *flag = true; };
  }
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

DownLoadFile::Pass DownLoadFile::DownLoadOnce(std::string& error) {
  auto total = ProbeLength(mUrl, timeoutMs, error);
  if (!total) return Pass::Failed;
  // Known from the probe on, so the stall watch also sees a download that never starts.
  if (*total >= 0) maxSize = *total;
  std::error_code fsError;
  bool exists = std::filesystem::is_regular_file(mSaveFile, fsError);
  std::int64_t existing = exists ? static_cast<std::int64_t>(std::filesystem::file_size(mSaveFile, fsError)) : 0;
  if (exists && *total >= 0 && existing == *total) {
    // Already complete; a missing length never counts as complete.
    curFileSize = existing;
    return Pass::Complete;
  }

  CurlSession session;
  Transfer transfer(*this, session, mSaveFile);
  transfer.total = *total;
  // A resume needs a known length the bytes held fall short of; otherwise the file starts over
  // (one longer than the server's is not a beginning of it).
  transfer.resumeFrom = *total >= 0 && existing >= 1 && existing < *total ? existing : 0;
  if (transfer.resumeFrom > 0) engine::Log::Info("DownLoadThread : resume from " + std::to_string(existing));
  std::string range = std::to_string(transfer.resumeFrom) + "-";
  CURL* curl = session.handle();
  curl_easy_setopt(curl, CURLOPT_URL, mUrl.c_str());
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, std::max(1L, timeoutMs / 1000));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteChunk);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, ReadTransferHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, WatchStop);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  if (transfer.resumeFrom > 0) curl_easy_setopt(curl, CURLOPT_RANGE, range.c_str());
  CURLcode code = session ? curl_easy_perform(curl) : CURLE_FAILED_INIT;
  // An empty answer body still replaces the file.
  if (code == CURLE_OK && !transfer.opened && !OpenTarget(transfer)) code = CURLE_WRITE_ERROR;
  if (transfer.file) std::fclose(transfer.file);
  engine::Log::Info("DownLoadThread End : " + std::to_string(curFileSize));
  if (isStop) {
    engine::Log::Info("DownLoadThread : stopped");
    return Pass::Stopped;
  }
  if (!transfer.startOver.empty()) {
    error = transfer.startOver;
    return Pass::StartOver;
  }
  if (code != CURLE_OK) {
    error = transfer.error.empty() ? session.ErrorText(code) : transfer.error;
    return Pass::Failed;
  }
  // More or fewer bytes than announced: not the file the length belongs to, so never whole.
  if (*total >= 0 && transfer.written != *total) {
    error = "the file has " + std::to_string(transfer.written) + " of " + std::to_string(*total) + " bytes";
    return Pass::StartOver;
  }
  return Pass::Complete;
}

void DownLoadFile::DownLoadThread() {
  isStop = false;
  isTimeOut = false;
  isSuccess = false;
  isDownLoading = true;
  curFileSize = 0;
  maxSize = 1;
  std::string error;

  // A file that cannot be continued is removed and fetched once more from its first byte.
  Pass pass = Pass::StartOver;
  for (int attempt = 0; attempt < 2 && pass == Pass::StartOver; ++attempt) {
    if (attempt > 0) engine::Log::Info("DownLoadThread : starting over: " + error);
    error.clear();
    pass = DownLoadOnce(error);
    if (pass == Pass::StartOver) {
      std::error_code removeError;
      std::filesystem::remove(mSaveFile, removeError);
      curFileSize = 0;
    }
  }
  if (pass == Pass::Complete) {
    isSuccess = true;
  } else if (pass != Pass::Stopped) {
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
