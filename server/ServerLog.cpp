/*
 * Formats one message into a fixed buffer and prints it to stderr with a UTC stamp; text beyond
 * 1023 characters is cut off.
 */
#include "ServerLog.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <ctime>

namespace {
// Atomic because setQuiet may run while other threads are logging.
std::atomic<bool> quiet{false};
}

void ServerLog::write(const char* format, ...) {
  if (quiet) return;
  char line[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &parts);
  std::fprintf(stderr, "[game_server %s] %s\n", stamp, line);
}

void ServerLog::setQuiet(bool value) { quiet = value; }
