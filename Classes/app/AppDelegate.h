#pragma once

#include "engine/host/Application.h"

// The game's start-up handler: configures the engine, opens the first scene
// of the distribution, and follows the application into the background and back.
class AppDelegate : public engine::Application {
 public:
  AppDelegate() = default;
  ~AppDelegate() override;

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  static constexpr float kDesignWidth = 720;
  static constexpr float kDesignHeight = 1280;
};
