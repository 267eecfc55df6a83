/*
 * Runs the local server as a command-line program. Options are parsed over defaults that sit
 * beside the executable, the server is started and its address printed, and the process then
 * sleeps until a signal ends the wait. Returning from the wait destroys the server and gives
 * status 0, while an exception becomes one line on stderr and status 1.
 */
#include <csignal>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "server/local_server.h"

namespace {

constexpr int kDefaultPort = 8476;

void ServeUntilSignalled(const torvane::ServerOptions& options) {
  // Blocked before the server's threads start, so that only the wait below sees them.
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  const torvane::LocalServer server(options);
  fmt::print("{}\n", server.url());
  // Into a pipe stdout is fully buffered, so without this a parent process would wait for the
  // address in vain.
  std::fflush(stdout);
  int received = 0;
  sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
  const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  torvane::ServerOptions options{.port = kDefaultPort, .db_file = home / "server.db", .site_dir = home / "site"};

  CLI::App app("A local stand-in for Torvane's game server and social network. Prints its address when ready.",
               "torvane-server");
  app.option_defaults()->always_capture_default();
  app.add_option("--port", options.port, "Port on 127.0.0.1; 0 takes any free one")->check(CLI::Range(0, 65535));
  app.add_option("--db", options.db_file, "SQLite file of scores, statistics, shares and invitations");
  app.add_option("--site", options.site_dir, "Folder of the game data, advert and pictures to serve");
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // Help arrives as an exception too; a parse error is no Success and goes on to the handler of
    // main.
    return app.exit(help);
  }
  ServeUntilSignalled(options);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "torvane-server: %s\n", error.what());
  return 1;
}
