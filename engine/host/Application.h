#pragma once

namespace engine {

// The game's start-up handler. The host creates one, runs it, and forwards
// the platform's background and foreground events to it.
class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* getInstance();

  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  // Starts the application: calls applicationDidFinishLaunching.
  int run();

 private:
  static Application*& current();
};

}  // namespace engine
