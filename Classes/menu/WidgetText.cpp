/*
 * Writes text into a widget by testing which kind of label or button it is. A null widget fails
 * each cast, so set() and the methods built on it do nothing for it.
 */
#include "menu/WidgetText.h"

#include <cstdio>

#include "config/TextLoader.h"
#include "engine/ui/BitmapTextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

void WidgetText::set(engine::ui::Widget* widget, const std::string& text) {
  if (auto* label = dynamic_cast<engine::ui::TextLabel*>(widget))
    label->setText(text);
  else if (auto* bitmap = dynamic_cast<engine::ui::BitmapTextLabel*>(widget))
    bitmap->setText(text);
  else if (auto* button = dynamic_cast<engine::ui::Button*>(widget))
    button->setTitleText(text);
}

void WidgetText::setNumber(engine::ui::Widget* widget, int value) {
  // The longest 32-bit value, -2147483648, takes 11 characters plus the terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%i", value);
  set(widget, text);
}

void WidgetText::caption(engine::ui::Widget* root, const char* widgetName, const char* key) {
  if (!root) return;
  set(root->findByName(widgetName), TextLoader::shareTextLoader()->getString(key));
}
