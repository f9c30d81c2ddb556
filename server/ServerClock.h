#pragma once

#include <atomic>
#include <cstdint>

// Where every rule of the server reads the time (hearts, weeks, sign-in days,
// game lengths), so that tests can move it instead of waiting.
class ServerClock {
 public:
  virtual ~ServerClock() = default;
  // Milliseconds since 1970-01-01 UTC.
  virtual int64_t nowMs() const = 0;
};

class SystemClock : public ServerClock {
 public:
  int64_t nowMs() const override;
};

// A clock that stands still until told to move.
class ManualClock : public ServerClock {
 public:
  explicit ManualClock(int64_t startMs) : now_(startMs) {}
  int64_t nowMs() const override { return now_.load(); }
  void set(int64_t ms) { now_ = ms; }
  void advanceSeconds(int64_t seconds) { now_ += seconds * 1000; }

 private:
  std::atomic<int64_t> now_;
};
