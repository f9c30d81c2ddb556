#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

// Lets reads pass side by side, and lets one thread close the way for a
// moment once the reads under way are done. Entering costs two atomic steps
// while the gate is open; closing has the upper hand over new reads, so that
// it is never starved by a steady stream of them.
class ReadGate {
 public:
  void enter();
  void leave();
  // Closes the gate once no read is under way, waiting until `deadline` at
  // most; false (and the gate open) when reads were still under way then.
  bool close(std::chrono::steady_clock::time_point deadline);
  void open();

  // Holds the gate for one read.
  class Pass {
   public:
    explicit Pass(ReadGate& gate) : gate_(gate) { gate_.enter(); }
    ~Pass() { gate_.leave(); }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

   private:
    ReadGate& gate_;
  };

 private:
  std::atomic<int> active_{0};
  std::atomic<bool> closed_{false};
  std::mutex mutex_;
  std::condition_variable changed_;
};
