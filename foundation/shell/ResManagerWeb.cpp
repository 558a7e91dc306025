// The resource service's web picture: fetched through libcurl's multi interface, polled once a
// frame so the main thread never waits on the network.
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "foundation/shell/CurlSession.h"
#include "foundation/shell/ResManager.h"

namespace {

// One GET in progress; the handles are released however the routine ends.
class WebFetch {
 public:
  explicit WebFetch(const std::string& url) {
    CURL* curl = session_.handle();
    multi_ = curl_multi_init();
    if (!curl || !multi_) {
      error = "cannot start a transfer";
      return;
    }
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, ResManager::kWebConnectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, ResManager::kWebTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(multi_, curl);
    added_ = true;
  }
  ~WebFetch() {
    if (added_) curl_multi_remove_handle(multi_, session_.handle());
    if (multi_) curl_multi_cleanup(multi_);
  }
  WebFetch(const WebFetch&) = delete;
  WebFetch& operator=(const WebFetch&) = delete;

  // Moves the transfer on without waiting; true once it has ended (see `error`).
  bool Poll() {
    if (!added_) return true;
    int running = 0;
    if (curl_multi_perform(multi_, &running) != CURLM_OK) {
      error = "the transfer failed";
      return true;
    }
    if (running > 0) return false;
    int left = 0;
    CURLcode code = CURLE_OK;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left))
      if (message->msg == CURLMSG_DONE) code = message->data.result;
    long status = session_.ResponseCode();
    if (code != CURLE_OK)
      error = tooLarge_ ? "the picture is over " + std::to_string(ResManager::kWebImageMaxBytes) + " bytes"
                        : session_.ErrorText(code);
    else if (status != 200)
      error = "answer " + std::to_string(status);
    return true;
  }

  std::string body;
  std::string error;

 private:
  static size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* fetch = static_cast<WebFetch*>(user);
    size_t bytes = size * count;
    if (fetch->body.size() + bytes > ResManager::kWebImageMaxBytes) {
      fetch->tooLarge_ = true;
      return 0;
    }
    fetch->body.append(data, bytes);
    return bytes;
  }

  CurlSession session_;
  CURLM* multi_ = nullptr;
  bool added_ = false;
  bool tooLarge_ = false;
};

bool IsPicture(const std::string& bytes) {
  return engine::ReadPngSize(bytes).has_value() || bytes.rfind("\xFF\xD8\xFF", 0) == 0;  // PNG or JPEG
}

}  // namespace

engine::Routine ResManager::LoadImageFromUrl(std::string url, engine::Ref<engine::Image> image, int width, int height) {
  WebFetch fetch(url);
  while (!fetch.Poll()) co_await engine::WaitFrame{};
  if (!fetch.error.empty()) {
    engine::Log::Error("LoadImageFromUrl " + url + ": " + fetch.error);
    co_return;
  }
  if (!IsPicture(fetch.body)) {
    engine::Log::Error("LoadImageFromUrl " + url + ": no picture arrived");
    co_return;
  }
  engine::Image* shown = image.Get();
  if (!shown) co_return;
  // A new path for each fetch, so a drawn picture never stands for a newer one at the address.
  std::string& path = webImagePathOf_[url];
  if (!path.empty()) webImages_.erase(path);
  path = "webimage/" + std::to_string(++webImageCount_);
  webImages_[path] = std::move(fetch.body);
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = path.substr(path.rfind('/') + 1);
  sprite->texture = path;
  sprite->region = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  sprite->pivot = {0, 0};
  shown->sprite = std::move(sprite);
}
