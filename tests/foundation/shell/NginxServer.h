// A real HTTP server for the network tests: Debian's nginx on 127.0.0.1 at a free port, with a
// temporary configuration and folders, started by the test and stopped with it. It serves
//   /files/…   static files from Root()/files, byte ranges as nginx answers them;
//   /nohead/…  the same from Root()/nohead, but HEAD is refused with 405 (as presigned GET
//              addresses and some servers do);
//   /store/…   files under Root()/store that PUT creates or replaces (the dav module).
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/fixtures/TempFolder.h"

class NginxServer {
 public:
  NginxServer();
  ~NginxServer();
  NginxServer(const NginxServer&) = delete;
  NginxServer& operator=(const NginxServer&) = delete;

  // Empty when the server runs; otherwise why it does not.
  const std::string& error() const { return error_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::filesystem::path Root() const { return folder_ / "www"; }
  // One line per request answered so far: "METHOD URI RANGE STATUS", RANGE "-" when none. nginx
  // logs a request just after answering it, so this waits (a few seconds at most) for `atLeast` lines.
  std::vector<std::string> Requests(size_t atLeast = 0) const;

 private:
  bool StartOnce();
  void Stop();

  TempFolder folder_;
  int port_ = 0;
  pid_t pid_ = -1;
  std::string error_;
};
