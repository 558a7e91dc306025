// Fetches one large file into a local file on a worker thread, resuming a partial file when the
// server honours the byte range, with a progress and stall watch run as a routine on the main
// thread. The owner keeps the object alive while its routine runs; destruction stops and joins
// the worker.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "engine/Scheduler.h"

class DownLoadFile {
 public:
  using DownLoadProgressDelegate =
      std::function<void(const std::string& url, std::int64_t current, std::int64_t total)>;

  std::atomic<bool> isSuccess{true};
  std::atomic<bool> isDownLoading{false};
  std::string mUrl;
  std::string mSaveFile;
  std::atomic<std::int64_t> curFileSize{0};
  std::atomic<std::int64_t> maxSize{0};
  bool isInDownLine = false;
  DownLoadProgressDelegate m_DownLoadProgressDelegate;
  std::atomic<bool> isStop{false};
  std::atomic<bool> isTimeOut{false};

  // Called on the worker thread when a download in the down line fails. FPointDown, when none is
  // set, makes it raise the resource service's isDownLoadAssetBundleError.
  std::function<void()> onDownLineError;
  // Connect time-out of both requests, the probe's whole time-out, and how long the download
  // may go without a byte.
  long timeoutMs = 60000;

  DownLoadFile() = default;
  ~DownLoadFile();
  DownLoadFile(const DownLoadFile&) = delete;
  DownLoadFile& operator=(const DownLoadFile&) = delete;

  // Starts the worker and watches it each frame; ends when the worker has ended. Refused while
  // a download runs.
  engine::Routine FPointDown(std::string uri, std::string saveFile);
  // The worker body (also callable directly, on any thread).
  void DownLoadThread();
  void Stop() { isStop = true; }
  // Joins a worker that has ended or is ending.
  void Wait();

  // MD5 of the file's first 1024 bytes, zero-filled to 1024, as lower-case hex with two digits
  // per byte; "" when the file cannot be read.
  static std::string GetFileHash(const std::string& filePath);

 private:
  // How one probe and transfer ended.
  enum class Pass { Complete, Stopped, Failed, StartOver };
  Pass DownLoadOnce(std::string& error);
  void Report();

  std::thread worker_;
};
