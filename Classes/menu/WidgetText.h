#pragma once

#include <string>

#include "engine/ui/Widget.h"

// Writing texts into the widgets of a layout, whatever kind of label or
// button they are, and the screens' fixed captions from the text table.
class WidgetText {
 public:
  // The text of a text label, a bitmap-font label or a button's title;
  // other widgets are left alone.
  static void set(engine::ui::Widget* widget, const std::string& text);
  // Decimal, as the screens write their numbers.
  static void setNumber(engine::ui::Widget* widget, int value);
  // The text of `key` into the widget of that name below `root`.
  static void caption(engine::ui::Widget* root, const char* widgetName, const char* key);
};
