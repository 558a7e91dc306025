// The shared libcurl handle set-up.
#include "foundation/shell/CurlSession.h"

#include <mutex>

namespace {

// Prepares libcurl handles with one common set of options and adds helpers for error texts, status
// codes and URL hosts. The first session runs libcurl's global set-up behind a once flag, so
// sessions created at the same moment on other threads wait for it. Each session then opens its
// own handle, which its destructor closes. If none could be opened, the session tests false.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlSession::CurlSession() {
  InitCurlOnce();
  handle_ = curl_easy_init();
  if (!handle_) return;
  curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, errorBuffer_);
  curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L);
}

CurlSession::~CurlSession() {
  if (handle_) curl_easy_cleanup(handle_);
}

std::string CurlSession::ErrorText(CURLcode code) const {
  if (errorBuffer_[0] != '\0') return errorBuffer_;
  return curl_easy_strerror(code);
}

long CurlSession::ResponseCode() const {
  // Stays 0 when there is no handle or no answer has arrived.
  long code = 0;
  if (handle_) curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &code);
  return code;
}

std::string UrlHost(const std::string& url) {
  CURLU* parsed = curl_url();
  std::string host;
  if (parsed && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* part = nullptr;
    if (curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK && part) {
      host = part;
      curl_free(part);
    }
  }
  if (parsed) curl_url_cleanup(parsed);
  return host;
}

// Both IPv6 spellings are listed because libcurl's URL parser returns such a host with its
// brackets.
bool IsLoopbackHost(const std::string& host) {
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]" || host == "::1";
}
