#pragma once

#include <string>

namespace engine {
class Node;
}
namespace engine::ui {
class Widget;
}

// What the result dialogs share: the confetti burst over a widget, the
// share button's action, and their numbers.
class ResultCelebration {
 public:
  // "celebration.plist", grouped, scale 1.5, at the top middle of `widget`, less 80.
  static void addConfetti(engine::ui::Widget* widget);
  // A picture of the screen offered to the social networks.
  static void share(engine::Node* screen);
  static std::string printed(const char* format, int value);
};
