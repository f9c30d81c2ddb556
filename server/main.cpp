// game_server: the development game server. Serves every action of the game
// from one SQLite database until it receives SIGINT or SIGTERM.
#include <signal.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "ServerConfigLoader.h"
#include "ServerInstance.h"
#include "ServerLog.h"
#include "ServerOptions.h"

namespace {

// A signal handler receives no context of its own, so it reaches the server through this pointer.
// It is null whenever no server is serving.
ServerInstance* running = nullptr;

void onSignal(int) {
  if (running) running->stop();
}

}  // namespace

// Exit codes: 2 for a bad command line, 1 when the configuration, database or port fails, 0 for
// help, seeding only and a normal stop.
int main(int argc, char** argv) {
  ServerOptions options;
  std::string error;
  if (!options.parse(std::vector<std::string>(argv + 1, argv + argc), error)) {
    std::fprintf(stderr, "game_server: %s\n%s", error.c_str(), ServerOptions::usage());
    return 2;
  }
  if (options.help) {
    std::fputs(ServerOptions::usage(), stdout);
    return 0;
  }
  ServerConfig config;
  if (!ServerConfigLoader::fromFile(options.deployFile, config, error)) {
    std::fprintf(stderr, "game_server: %s\n", error.c_str());
    return 1;
  }
  if (config.paymentSecret.empty())
    ServerLog::write("no \"payment_secret\" in %s: payment notifications will be refused",
                     options.deployFile.c_str());
  const std::filesystem::path folder = std::filesystem::path(options.databasePath).parent_path();
  std::error_code ec;
  // A bare file name has an empty parent path, and then there is no folder to create.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  // Declared before server, so it is destroyed after it.
  SystemClock clock;
  std::unique_ptr<ServerInstance> server =
      ServerInstance::open(options.databasePath, config, clock, options.seedWorld, error);
  if (!server) {
    std::fprintf(stderr, "game_server: %s\n", error.c_str());
    return 1;
  }
  // Tested after open(), which is given the seeding option, and before a port is bound.
  if (options.seedOnly) return 0;
  const int port = server->bind(options.host, options.port);
  if (port < 0) {
    std::fprintf(stderr, "game_server: cannot listen on %s:%d\n", options.host.c_str(), options.port);
    return 1;
  }
  if (!options.portFile.empty()) {
    const std::string temporary = options.portFile + ".tmp";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // rename. Whoever waits for portFile never reads a half-written number.
    std::ofstream(temporary) << port << "\n";
    std::filesystem::rename(temporary, options.portFile, ec);
  }
  std::printf("game_server listening on http://%s:%d/VorraServer/ (database %s)\n", options.host.c_str(),
              port, options.databasePath.c_str());
  // Output to a pipe is buffered, and serve() blocks, so without the flush the line could stay
  // unseen.
  std::fflush(stdout);
  // Set before the handlers are installed, so that an early signal already finds the server.
  running = server.get();
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  server->serve();
  // Cleared while the server still exists; a later signal then does nothing.
  running = nullptr;
  ServerLog::write("stopped");
  return 0;
}
