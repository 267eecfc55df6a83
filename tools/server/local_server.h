#pragma once

#include <memory>
#include <string>

namespace torvane {

struct ServerOptions {
  int port = 0;  // 0 takes any free port.
  std::string db_file;
  std::string site_dir;
};

// The stand-in for the game server and, under /social, for the social network. It serves on loopback, from threads of
// its own, for as long as it lives.
class LocalServer {
 public:
  // Throws std::exception with one line for the user: a port in use, an unusable database or site folder.
  explicit LocalServer(const ServerOptions& options);
  ~LocalServer();

  int port() const;
  // Such as "http://127.0.0.1:8476".
  std::string url() const;

 private:
  class Host;
  std::unique_ptr<Host> host_;
};

}  // namespace torvane
