// The HTTP object store.
#include "foundation/shell/HttpObjectStore.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "foundation/shell/Base64.h"
#include "foundation/shell/CurlSession.h"

namespace {

struct Answer {
  CURLcode code = CURLE_OK;
  long status = 0;
  std::string body;
  std::string requestId;
  std::string error;
  bool tooLarge = false;
};

size_t CollectBody(char* data, size_t size, size_t count, void* user) {
  auto* answer = static_cast<Answer*>(user);
  size_t bytes = size * count;
  if (answer->body.size() + bytes > ObjectStore::kMaxObjectBytes) {
    answer->tooLarge = true;
    return 0;  // aborts the transfer
  }
  answer->body.append(data, bytes);
  return bytes;
}

size_t CollectHeader(char* data, size_t size, size_t count, void* user) {
  auto* answer = static_cast<Answer*>(user);
  std::string line(data, size * count);
  auto colon = line.find(':');
  if (colon != std::string::npos) {
    std::string name = line.substr(0, colon);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name == "x-oss-request-id" || name == "x-request-id") {
      std::string value = line.substr(colon + 1);
      auto first = value.find_first_not_of(" \t");
      auto last = value.find_last_not_of(" \t\r\n");
      answer->requestId = first == std::string::npos ? "" : value.substr(first, last - first + 1);
    }
  }
  return size * count;
}

std::string EscapeKey(const std::string& key) {
  std::string escaped;
  size_t start = 0;
  while (true) {
    size_t slash = key.find('/', start);
    std::string segment = key.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    char* part = curl_easy_escape(nullptr, segment.c_str(), static_cast<int>(segment.size()));
    if (part) {
      escaped += part;
      curl_free(part);
    }
    if (slash == std::string::npos) return escaped;
    escaped += '/';
    start = slash + 1;
  }
}

}  // namespace

HttpObjectStore::HttpObjectStore(const ObjectStoreSettings& settings)
    : baseUrl_(settings.endpoint),
      credentialHeader_(settings.authHeader + ": Basic " +
                        Base64::Encode(settings.accessKeyId + ":" + settings.accessKeySecret)),
      host_(UrlHost(settings.endpoint)),
      connectTimeoutMs_(settings.connectTimeoutMs),
      totalTimeoutMs_(settings.totalTimeoutMs) {
  while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
}

std::string HttpObjectStore::ObjectUrl(const std::string& bucket, const std::string& key) const {
  return baseUrl_ + "/" + bucket + "/" + EscapeKey(key);
}

namespace {

using Clock = std::chrono::steady_clock;

// One request, given up at `deadline` (a budget that may be shared with the request before it).
Answer Transfer(const std::string& url, const std::string& credentialHeader, int connectTimeoutMs,
                Clock::time_point deadline, const std::string_view* upload) {
  Answer answer;
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  if (left <= 0) {
    answer.code = CURLE_OPERATION_TIMEDOUT;
    answer.error = "out of time before the request";
    return answer;
  }
  CurlSession session;
  if (!session) {
    answer.code = CURLE_FAILED_INIT;
    answer.error = "cannot start a transfer";
    return answer;
  }
  CURL* curl = session.handle();
  curl_slist* headers = nullptr;
  headers = curl_slist_append(headers, credentialHeader.c_str());
  headers = curl_slist_append(headers, "Expect:");
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::min<long long>(connectTimeoutMs, left)));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(left));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CollectBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, CollectHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &answer);
  if (upload) {
    headers = curl_slist_append(headers, "Content-Type: text/plain; charset=utf-8");
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, upload->data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload->size()));
  } else {
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  }
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  answer.code = curl_easy_perform(curl);
  if (answer.code != CURLE_OK)
    answer.error = answer.tooLarge ? "the object is too large" : session.ErrorText(answer.code);
  answer.status = session.ResponseCode();
  curl_slist_free_all(headers);
  return answer;
}

StoreStatus ServiceError(const Answer& answer, const std::string& host) {
  StoreStatus status;
  status.kind = StoreStatus::Kind::ServiceError;
  status.code = std::to_string(answer.status);
  status.message = "HTTP status " + std::to_string(answer.status);
  status.requestId = answer.requestId;
  status.hostId = host;
  return status;
}

}  // namespace

Clock::time_point HttpObjectStore::Deadline() const {
  return Clock::now() + std::chrono::milliseconds(totalTimeoutMs_);
}

StoreStatus HttpObjectStore::PutUntil(const std::string& bucket, const std::string& key, std::string_view content,
                                      Clock::time_point deadline) {
  if (!IsSafeBucketName(bucket) || !IsSafeObjectKey(key))
    return StoreStatus::Other("unusable bucket name or object key");
  Answer answer = Transfer(ObjectUrl(bucket, key), credentialHeader_, connectTimeoutMs_, deadline, &content);
  if (answer.code != CURLE_OK) return StoreStatus::Other(answer.error);
  if (answer.status < 200 || answer.status >= 300) return ServiceError(answer, host_);
  return StoreStatus::Ok();
}

StoreFetch HttpObjectStore::GetUntil(const std::string& bucket, const std::string& key, Clock::time_point deadline) {
  StoreFetch fetch;
  if (!IsSafeBucketName(bucket) || !IsSafeObjectKey(key)) {
    fetch.status = StoreStatus::Other("unusable bucket name or object key");
    return fetch;
  }
  Answer answer = Transfer(ObjectUrl(bucket, key), credentialHeader_, connectTimeoutMs_, deadline, nullptr);
  if (answer.code != CURLE_OK) {
    fetch.status = StoreStatus::Other(answer.error);
    fetch.tooLarge = answer.tooLarge && answer.status == 200;
  } else if (answer.status == 404) {
    fetch.status = StoreStatus::Ok();
  } else if (answer.status != 200) {
    fetch.status = ServiceError(answer, host_);
  } else {
    fetch.found = true;
    fetch.content = std::move(answer.body);
  }
  return fetch;
}

StoreStatus HttpObjectStore::Put(const std::string& bucket, const std::string& key, std::string_view content) {
  return PutUntil(bucket, key, content, Deadline());
}

StoreFetch HttpObjectStore::Get(const std::string& bucket, const std::string& key) {
  return GetUntil(bucket, key, Deadline());
}

StoreTake HttpObjectStore::GetThenEmpty(const std::string& bucket, const std::string& key,
                                        const std::function<bool(const std::string&)>& take) {
  // The player waits for both requests, so they share one time-out.
  Clock::time_point deadline = Deadline();
  return ReadOnce([&] { return GetUntil(bucket, key, deadline); }, [&] { return PutUntil(bucket, key, "", deadline); },
                  take);
}
