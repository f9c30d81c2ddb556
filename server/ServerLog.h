#pragma once

// The server's log: one line per call on stderr, with a time stamp. Never
// given key material, session keys or payment secrets.
class ServerLog {
 public:
  static void write(const char* format, ...) __attribute__((format(printf, 1, 2)));
  // Silences the log (tests that provoke errors on purpose keep their output short).
  static void setQuiet(bool quiet);
};
