#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/host/SdlEventRouter.h"

namespace engine {

class SdlRenderer;

// Runs the director on SDL: in a resizable window with vsync, or off-screen
// on SDL's software renderer when there is no display. Installs its renderer
// in the director while it lives and takes it out again before the SDL
// renderer goes away.
class SdlHost {
 public:
  // A window of width × height (window coordinates), or none (logged) when no
  // display is available.
  static std::unique_ptr<SdlHost> openWindow(const std::string& title, int width, int height);
  // Draws into memory only, and only the frames saved: saveFrame draws the
  // running scene as it stands, the frame loop draws nothing meanwhile.
  static std::unique_ptr<SdlHost> openOffscreen();
  // True when SDL can show windows here (a display, and not a dummy driver).
  static bool displayAvailable();

  ~SdlHost();
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  bool hasWindow() const { return window_ != nullptr; }
  // Window size in window coordinates (the director's frame size); the
  // design size off-screen.
  void getFrameSize(int& width, int& height) const;

  // Handles waiting events; false once the user closed the window.
  bool pumpEvents();
  // One frame of `dt` seconds, shown in the window.
  void runFrame(float dt);
  // Frames until the window closes, the director ends or `afterFrame` (may be
  // empty; called after every frame with its number, counting from 1) says stop.
  void run(const std::function<bool(unsigned long)>& afterFrame);

  // A modal error box over the window, waiting for the user; nothing off-screen.
  void showError(const std::string& title, const std::string& text);

  // The last drawn frame (off-screen: the scene as it stands now) as a PNG
  // file; false (logged) when there is none.
  bool saveFrame(const std::string& path);

  SdlEventRouter& getEventRouter() { return events_; }

 private:
  SdlHost() = default;
  bool install(SDL_Renderer* renderer);
  SdlRenderer* renderer() const;

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // off-screen only
  SDL_Renderer* sdlRenderer_ = nullptr;
  SdlRenderer* renderer_ = nullptr;  // owned by the director
  bool videoStarted_ = false;
  bool quit_ = false;
  SdlEventRouter events_;
};

}  // namespace engine
