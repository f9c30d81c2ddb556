/*
 * Keeps one process-wide pointer to the latest application constructed; destroying that one clears
 * it, while destroying an earlier one leaves it alone.
 */
#include "engine/host/Application.h"

namespace engine {

Application*& Application::current() {
  static Application* app = nullptr;
  return app;
}

Application::Application() { current() = this; }

Application::~Application() {
  if (current() == this) current() = nullptr;
}

Application* Application::getInstance() { return current(); }

int Application::run() { return applicationDidFinishLaunching() ? 0 : 1; }

}  // namespace engine
