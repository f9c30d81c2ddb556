#pragma once

#include <initializer_list>
#include <utility>

#include "engine/ui/TouchGroup.h"

// Fills a loaded layout's words from the text table: each named label gets
// the text of its key, each named button its title. Names the layout lacks
// are skipped.
class LayoutText {
 public:
  using Entry = std::pair<const char*, const char*>;  // widget name, text key
  static void apply(engine::ui::TouchGroup* group, std::initializer_list<Entry> entries);
};
