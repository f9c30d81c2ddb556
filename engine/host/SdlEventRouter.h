#pragma once

#include <SDL.h>

#include "engine/input/Touch.h"

namespace engine {

// Turns SDL's window events into the engine's: the left mouse button is the
// single touch (in design coordinates through the director's view), Escape
// the back key, F1 or M the menu key, minimise and restore the application's
// background and foreground, a resize the director's new frame size.
class SdlEventRouter {
 public:
  enum class Outcome { Continue, Quit };

  Outcome route(const SDL_Event& event);

  bool isTouching() const { return touching_; }
  bool isInBackground() const { return background_; }

 private:
  void touchAt(int x, int y, TouchPhase phase);
  void enterBackground();
  void enterForeground();

  bool touching_ = false;
  bool background_ = false;
};

}  // namespace engine
