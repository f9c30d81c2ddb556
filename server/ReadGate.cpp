/*
 * Readers raise the count and then check the flag, while the closer sets the flag and then checks
 * the count, so at least one of them notices the other.
 */
#include "ReadGate.h"

void ReadGate::enter() {
  while (true) {
    active_.fetch_add(1);
    if (!closed_.load()) return;
    // Closing: step back so that the closer sees no read, and wait.
    leave();
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !closed_.load(); });
  }
}

void ReadGate::leave() {
  if (active_.fetch_sub(1) == 1 && closed_.load()) {
    // Taking the mutex keeps this wake-up from falling between the closer's check and its sleep.
    std::lock_guard<std::mutex> lock(mutex_);
    changed_.notify_all();
  }
}

bool ReadGate::close(std::chrono::steady_clock::time_point deadline) {
  closed_.store(true);
  std::unique_lock<std::mutex> lock(mutex_);
  if (changed_.wait_until(lock, deadline, [this] { return active_.load() == 0; })) return true;
  closed_.store(false);
  changed_.notify_all();
  return false;
}

void ReadGate::open() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    closed_.store(false);
  }
  changed_.notify_all();
}
