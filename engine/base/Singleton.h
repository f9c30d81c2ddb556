#pragma once

namespace engine {

// The one idiom for a class with a single instance behind a static accessor:
// the accessor passes its own `make` (so private constructors stay private),
// the instance is made on first use and lives for the whole run; only a
// class that offers it (a purge, a test reset) drops it again.
template <class T>
class Singleton {
 public:
  template <class Make>
  static T* get(Make make) {
    T*& instance = slot();
    if (!instance) instance = make();
    return instance;
  }
  // The instance when it has been made; none before.
  static T* peek() { return slot(); }
  static void destroy() {
    T*& instance = slot();
    delete instance;
    instance = nullptr;
  }

 private:
  static T*& slot() {
    static T* instance = nullptr;
    return instance;
  }
};

}  // namespace engine
