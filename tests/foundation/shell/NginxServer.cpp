// The nginx test server: configuration, start, readiness and stop.
#include "NginxServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/FileIO.h"

namespace {

constexpr const char* kNginx = "/usr/sbin/nginx";
constexpr auto kStartLimit = std::chrono::seconds(10);
// Also the longest time that Requests waits for its log lines.
constexpr auto kStopLimit = std::chrono::seconds(5);

// A port nothing listens on now (another process may still take it before nginx does).
int FreePort() {
  // Binding to port 0 makes the kernel choose a port, and closing the socket frees it for nginx. A
  // failure gives 0, which StartOnce counts as a failed attempt.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return 0;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  close(fd);
  return port;
}

// Connects and closes at once without sending a request; it only shows that something listens on
// the port.
bool Accepts(int port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return connected;
}

// A missing or still empty file gives false, so the start loop simply asks again. atoi stops at
// the line end: "1234\n" gives 1234.
bool WritesItsPid(const std::filesystem::path& file, pid_t pid) {
  std::string text = engine::ReadFile(file).value_or("");
  return !text.empty() && std::atoi(text.c_str()) == pid;
}

// Keeps the logs, the pid file and the temporary folders under dir. The log format sets the lines
// that Requests returns: a GET with a range gives, for example, "GET /files/a bytes=0-9 206".
std::string Config(const std::filesystem::path& dir, int port) {
  std::string d = dir.string();
  std::ostringstream out;
  // One process in the foreground: the test owns it and stops it by its id. As root it keeps
  // running as root, so it can use the test's own folders.
  out << "daemon off;\n"
      << "master_process off;\n"
      << "pid " << d << "/nginx.pid;\n"
      << "error_log " << d << "/error.log warn;\n"
      << "events { worker_connections 64; }\n"
      << "http {\n"
      << "  log_format requests '$request_method $uri $http_range $status';\n"
      << "  access_log " << d << "/access.log requests;\n"
      << "  client_body_temp_path " << d << "/temp/body;\n"
      << "  proxy_temp_path " << d << "/temp/proxy;\n"
      << "  fastcgi_temp_path " << d << "/temp/fastcgi;\n"
      << "  uwsgi_temp_path " << d << "/temp/uwsgi;\n"
      << "  scgi_temp_path " << d << "/temp/scgi;\n"
      << "  client_max_body_size 64m;\n"
      << "  default_type application/octet-stream;\n"
      << "  server {\n"
      << "    listen 127.0.0.1:" << port << ";\n"
      << "    root " << d << "/www;\n"
      << "    location /files/ { }\n"
      << "    location /nohead/ { if ($request_method = HEAD) { return 405; } }\n"
      << "    location /store/ { dav_methods PUT; create_full_put_path on; }\n"
      << "  }\n"
      << "}\n";
  return out.str();
}

}  // namespace

NginxServer::NginxServer() {
  // The constructor does not throw when nginx cannot run; the test has to look at error().
  if (access(kNginx, X_OK) != 0) {
    error_ = std::string(kNginx) + " is missing: scripts/install-deps.sh installs it";
    return;
  }
  // nginx creates the last folder of each temp path itself, but not the "temp" folder above them,
  // so that one must exist before the start.
  for (const char* sub : {"www/files", "www/nohead", "www/store", "temp"})
    std::filesystem::create_directories(folder_ / sub);
  // A port taken between the look-up and the start is retried with another one.
  for (int attempt = 0; attempt < 5; ++attempt) {
    // Any failed attempt is repeated, whatever its cause. After the fifth, error_ keeps the reason
    // of the last one.
    if (StartOnce()) return;
  }
}

NginxServer::~NginxServer() { Stop(); }

bool NginxServer::StartOnce() {
  port_ = FreePort();
  std::filesystem::path conf = folder_ / "nginx.conf";
  std::filesystem::path startLog = folder_ / "start.log";
  if (port_ == 0 || !engine::WriteFileAtomic(conf, Config(folder_.Path(), port_))) {
    error_ = "cannot prepare the configuration";
    return false;
  }
  // A pid file from an earlier attempt must not be there when the loop below looks for the new
  // one.
  std::filesystem::remove(folder_ / "nginx.pid");
  std::string prefix = folder_.Path().string() + "/", confText = conf.string(),
              errorLog = (folder_ / "error.log").string();
  // The -e option sends messages from before the configuration is read to the same error.log that
  // the failure text below quotes.
  std::vector<std::string> args = {kNginx, "-p", prefix, "-c", confText, "-e", errorLog};
  std::vector<char*> argv;
  // argv points into the strings of args, so args must stay alive and unchanged until posix_spawn
  // returns.
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, startLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The actions run in the order they were added, so stdout is already the start log when stderr
  // is made a copy of it.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  int spawned = posix_spawn(&pid_, kNginx, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    // Stop does nothing for a pid_ that is not positive, so a failed spawn cannot lead to a
    // signal.
    pid_ = -1;
    error_ = "cannot start nginx";
    return false;
  }
  auto deadline = std::chrono::steady_clock::now() + kStartLimit;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    // With WNOHANG the result is 0 while nginx runs, and its id once it has ended. The process is
    // then reaped and its id may be used again, so pid_ is cleared before anything could signal
    // it.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      error_ = "nginx ended at start: " + engine::ReadFile(startLog).value_or("") +
               engine::ReadFile(folder_ / "error.log").value_or("");
      return false;
    }
    // nginx writes its pid only once it holds the port; before that, a connection could reach
    // another program that took the port first.
    if (WritesItsPid(folder_ / "nginx.pid", pid_) && Accepts(port_)) {
      // Removes the reason left by an earlier failed attempt, since an empty text means that the
      // server runs.
      error_.clear();
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  error_ = "nginx did not listen in time";
  Stop();
  return false;
}

// Asks nginx to end, checks every 10 ms, and after kStopLimit kills it and waits until it is
// reaped. pid_ is then -1, so the destructor may call this again after a failed start.
void NginxServer::Stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  auto deadline = std::chrono::steady_clock::now() + kStopLimit;
  int status = 0;
  while (waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  pid_ = -1;
}

// Reads the whole log again in each round until it has enough lines. At the time limit it returns
// what is there, so the caller must check the count itself. With atLeast 0 the first read is
// returned, and a log that cannot be opened counts as no lines.
std::vector<std::string> NginxServer::Requests(size_t atLeast) const {
  auto deadline = std::chrono::steady_clock::now() + kStopLimit;
  while (true) {
    std::vector<std::string> lines;
    std::ifstream log(folder_ / "access.log");
    for (std::string line; std::getline(log, line);)
      if (!line.empty()) lines.push_back(line);
    if (lines.size() >= atLeast || std::chrono::steady_clock::now() >= deadline) return lines;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}
