/*
 * Translates one SDL event per call into calls on the director's dispatchers, the text box being
 * edited or the current application. Two flags carry state between events: whether the mouse touch
 * is down, and whether the application was told it is in the background. They pair the
 * notifications, so a move, end or cancel follows a begin, and a foreground call follows a
 * background one. Only a quit event yields Quit; unhandled events are ignored.
 */
#include "engine/host/SdlEventRouter.h"

#include "engine/base/Director.h"
#include "engine/host/Application.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/TextEntryBox.h"

namespace engine {

namespace {
constexpr int kTouchId = 0;  // the mouse is one finger
}  // namespace

void SdlEventRouter::touchAt(int x, int y, TouchPhase phase) {
  Director* director = Director::getInstance();
  // SDL reports whole window coordinates; the dispatcher expects design coordinates, so each phase
  // is converted here.
  Vec2 location = director->convertScreenToDesign(Vec2(static_cast<float>(x), static_cast<float>(y)));
  TouchDispatcher* touches = director->getTouchDispatcher();
  switch (phase) {
    case TouchPhase::Began:
      touches->touchBegan(kTouchId, location);
      break;
    case TouchPhase::Moved:
      touches->touchMoved(kTouchId, location);
      break;
    case TouchPhase::Ended:
      touches->touchEnded(kTouchId, location);
      break;
    case TouchPhase::Cancelled:
      touches->touchCancelled(kTouchId, location);
      break;
  }
}

void SdlEventRouter::enterBackground() {
  // Hiding and minimising can both be reported for one change, and the app events share this flag;
  // only the first reaches the application.
  if (background_) return;
  background_ = true;
  if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
}

void SdlEventRouter::enterForeground() {
  if (!background_) return;
  background_ = false;
  if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
}

SdlEventRouter::Outcome SdlEventRouter::route(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Outcome::Quit;

    case SDL_MOUSEBUTTONDOWN:
      // Other buttons are ignored, and a second press while the touch is down does not begin it
      // again.
      if (event.button.button == SDL_BUTTON_LEFT && !touching_) {
        touching_ = true;
        touchAt(event.button.x, event.button.y, TouchPhase::Began);
      }
      break;
    case SDL_MOUSEMOTION:
      // Motion with no button held is mere hovering, which a touch screen has no counterpart for.
      if (touching_) touchAt(event.motion.x, event.motion.y, TouchPhase::Moved);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && touching_) {
        touching_ = false;
        touchAt(event.button.x, event.button.y, TouchPhase::Ended);
      }
      break;

    case SDL_TEXTINPUT:
      if (ui::TextEntryBox* box = ui::TextEntryBox::editing()) box->insertText(event.text.text);
      break;

    case SDL_KEYDOWN:
      // While a text box is being edited, keys type into it instead of
      // acting as the phone's buttons.
      if (ui::TextEntryBox* box = ui::TextEntryBox::editing()) {
        switch (event.key.keysym.sym) {
          case SDLK_BACKSPACE:
            // Key repeats are accepted here, so holding Backspace keeps deleting; Return and
            // Escape below act once per press.
            box->deleteBackward();
            break;
          case SDLK_RETURN:
          case SDLK_KP_ENTER:
            if (!event.key.repeat) box->submit();
            break;
          case SDLK_ESCAPE:
            if (!event.key.repeat) box->closeKeyboard();
            break;
          default:
            break;
        }
        // Leaves the outer switch even for keys the box does not handle, so typing an "m" cannot
        // also open the menu.
        break;
      }
      if (event.key.repeat) break;
      switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
          Director::getInstance()->getKeypadDispatcher()->backClicked();
          break;
        case SDLK_F1:
        case SDLK_m:
        case SDLK_MENU:
          Director::getInstance()->getKeypadDispatcher()->menuClicked();
          break;
        default:
          break;
      }
      break;

    case SDL_APP_WILLENTERBACKGROUND:
      enterBackground();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      enterForeground();
      break;

    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          enterBackground();
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          enterForeground();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // A zero width or height is not passed on; the director keeps its previous frame size.
          if (event.window.data1 > 0 && event.window.data2 > 0)
            Director::getInstance()->setFrameSize(static_cast<float>(event.window.data1),
                                                  static_cast<float>(event.window.data2));
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // The release may never reach us: the touch must not stay down.
          if (touching_) {
            // Cleared before the cancel goes out, so a release that does arrive later finds no
            // touch and is dropped. This event carries no position, hence the query for the
            // mouse's current one.
            touching_ = false;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            touchAt(x, y, TouchPhase::Cancelled);
          }
          break;
        default:
          break;
      }
      break;

    default:
      break;
  }
  return Outcome::Continue;
}

}  // namespace engine
