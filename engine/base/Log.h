#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// printf-style log; one line per call, to stderr unless a sink captures it.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string& line)>;

// Replaces the output (tests capture lines); returns the previous sink.
LogSink setLogSink(LogSink sink);

// Collects log lines while alive, restoring the previous sink afterwards.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(const std::string& fragment) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  LogSink previous_;
};

}  // namespace engine
