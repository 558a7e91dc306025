// One libcurl transfer handle with the settings every request of the game shares: only http and
// https, TLS verification on, no redirects, no signals (safe on worker threads).
#pragma once
#include <curl/curl.h>

#include <string>

class CurlSession {
 public:
  CurlSession();
  ~CurlSession();
  CurlSession(const CurlSession&) = delete;
  CurlSession& operator=(const CurlSession&) = delete;

  CURL* handle() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  // The detailed message of the last failed transfer, else libcurl's text for `code`.
  std::string ErrorText(CURLcode code) const;
  long ResponseCode() const;

 private:
  CURL* handle_ = nullptr;
  char errorBuffer_[CURL_ERROR_SIZE] = {};
};

// "http://127.0.0.1:8080/a" → "127.0.0.1"; empty when the URL has no host.
std::string UrlHost(const std::string& url);
bool IsLoopbackHost(const std::string& host);
