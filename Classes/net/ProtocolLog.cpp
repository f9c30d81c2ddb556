/*
 * Formats each message into a fixed buffer and hands it to the installed sink, or to stderr while
 * no sink is set.
 */
#include "net/ProtocolLog.h"

#include <cstdarg>
#include <cstdio>

namespace {
ProtocolLog::Sink& sink() {
  static ProtocolLog::Sink instance;
  return instance;
}
}  // namespace

void ProtocolLog::write(const char* format, ...) {
  // A longer line is cut to 1023 characters plus the terminator.
  char buffer[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (sink()) {
    sink()(buffer);
  } else {
    std::fprintf(stderr, "%s\n", buffer);
  }
}

void ProtocolLog::setSink(Sink newSink) { sink() = std::move(newSink); }
