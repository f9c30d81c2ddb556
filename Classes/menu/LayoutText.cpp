/*
 * Pairs widget names with text keys and chooses by dynamic cast between label text and button
 * title; a widget of another kind stays as it is, and a null group does nothing.
 */
#include "menu/LayoutText.h"

#include "config/TextLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

void LayoutText::apply(engine::ui::TouchGroup* group, std::initializer_list<Entry> entries) {
  if (!group) return;
  for (const Entry& entry : entries) {
    engine::ui::Widget* widget = group->getWidgetByName(entry.first);
    const std::string text = TextLoader::shareTextLoader()->getString(entry.second);
    if (auto* label = dynamic_cast<engine::ui::TextLabel*>(widget)) {
      label->setText(text);
    } else if (auto* button = dynamic_cast<engine::ui::Button*>(widget)) {
      button->setTitleText(text);
    }
  }
}
