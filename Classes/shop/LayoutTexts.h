#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/ui/Widget.h"

// Fills the caption labels of a loaded layout from the text table, so that
// layouts carry widget names and no player-facing words.
class LayoutTexts {
 public:
  using Caption = std::pair<const char*, const char*>;  // label name, text key

  static void fill(engine::ui::Widget* root, std::initializer_list<Caption> captions);
  // Sets a label's text; false when the tree has no label of that name.
  static bool setText(engine::ui::Widget* root, const std::string& name, const std::string& text);
};
