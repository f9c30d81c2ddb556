#pragma once

#include <string>

#include "engine/ui/TextLabel.h"

// One line of text that must not run past a width (a name beside buttons):
// shortened at a character boundary and ended with "..." when it would.
class TextFit {
 public:
  static void show(engine::ui::TextLabel* label, const std::string& text, float maxWidth);
};
