// The test HTTP server.
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

namespace {

// Waits on a socket are cut into slices of this length, so the loops come back to stop_ soon after
// the destructor sets it.
constexpr int kSliceMs = 20;
constexpr auto kReadLimit = std::chrono::seconds(5);

// Also true when the peer has hung up, because poll reports that as an event too; the recv that
// follows tells data (above 0) from the end (0). A time-out and a poll error both give false.
bool WaitReadable(int fd, int ms) {
  pollfd entry{fd, POLLIN, 0};
  return poll(&entry, 1, ms) > 0;
}

std::string Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

// send may take only part of the bytes, so the loop goes on from the offset reached. MSG_NOSIGNAL
// turns a write to a closed connection into an error instead of a SIGPIPE that would end the test
// process; the rest is then dropped.
void SendAll(int fd, const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

}  // namespace

LocalHttpServer::LocalHttpServer(Handler handler) : handler_(std::move(handler)) {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  if (listener_ < 0) throw std::runtime_error("socket");
  int yes = 1;
  setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose a free port; getsockname below reads back which one it was.
  address.sin_port = 0;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 8) != 0)
    throw std::runtime_error("bind");
  socklen_t length = sizeof address;
  getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  // Started last, because Serve uses listener_ at once from the new thread.
  thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  // The order matters: the thread must see the flag and be joined before the listener closes, or
  // it could still poll a descriptor that is gone.
  stop_ = true;
  thread_.join();
  close(listener_);
}

std::vector<LocalHttpServer::Request> LocalHttpServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void LocalHttpServer::Serve() {
  while (!stop_) {
    if (!WaitReadable(listener_, kSliceMs)) continue;
    int client = accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    HandleConnection(client);
    close(client);
  }
}

void LocalHttpServer::HandleConnection(int client) {
  auto deadline = std::chrono::steady_clock::now() + kReadLimit;
  std::string data;
  size_t headerEnd = std::string::npos;
  size_t bodyLength = 0;
  Request request;
  char buffer[65536];
  while (!stop_ && std::chrono::steady_clock::now() < deadline) {
    // The 4 is the blank line "\r\n\r\n". With headerEnd 50 and a body of 10 bytes, the request is
    // complete at 64 bytes.
    if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + bodyLength) break;
    if (!WaitReadable(client, kSliceMs)) continue;
    ssize_t n = recv(client, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    data.append(buffer, static_cast<size_t>(n));
    // The search covers all bytes so far, so a blank line split between two recv calls is still
    // found.
    if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
      size_t lineEnd = data.find("\r\n");
      std::string first = data.substr(0, lineEnd);
      // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the method is the first 3 characters
      // and the path is the 2 from position 4.
      size_t space1 = first.find(' '), space2 = first.rfind(' ');
      request.method = first.substr(0, space1);
      request.path = first.substr(space1 + 1, space2 - space1 - 1);
      size_t at = lineEnd + 2;
      while (at < headerEnd) {
        size_t end = data.find("\r\n", at);
        std::string line = data.substr(at, end - at);
        at = end + 2;
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        request.headers[name] = value;
      }
      // Without this header bodyLength stays 0 and the request ends at the blank line.
      if (auto length = request.headers.find("content-length"); length != request.headers.end())
        bodyLength = std::stoul(length->second);
    }
  }
  if (headerEnd == std::string::npos || data.size() < headerEnd + 4 + bodyLength) return;
  request.body = data.substr(headerEnd + 4, bodyLength);
  Response response = handler_(request);
  {
    // The handler has run without the lock, so a slow one does not block Requests(). The request
    // is recorded before a reply goes out, so a client that has its answer finds its request in
    // the list.
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
  }
  if (response.neverAnswer) {
    // Hold on until the client hangs up or the test ends.
    while (!stop_) {
      if (WaitReadable(client, kSliceMs) && recv(client, buffer, sizeof buffer, 0) <= 0) return;
    }
    return;
  }
  std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) + "\r\n";
  for (auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
  if (response.sendLength) head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
  head += "Connection: close\r\n\r\n";
  // HEAD gets the same headers as GET, including the body's length, but no body.
  SendAll(client, request.method == "HEAD" ? head : head + response.body);
  // Closing the sending side marks the end of the body for a client that got no Content-Length.
  shutdown(client, SHUT_WR);
}
