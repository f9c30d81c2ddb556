/*
 * Writes texts into labels found by name. fill ignores setText's result, so a caption whose label
 * is missing is skipped and the others are still set.
 */
#include "shop/LayoutTexts.h"

#include "config/TextLoader.h"
#include "engine/ui/TextLabel.h"

void LayoutTexts::fill(engine::ui::Widget* root, std::initializer_list<Caption> captions) {
  for (const Caption& caption : captions)
    setText(root, caption.first, TextLoader::shareTextLoader()->getString(caption.second));
}

bool LayoutTexts::setText(engine::ui::Widget* root, const std::string& name, const std::string& text) {
  if (!root) return false;
  // The cast gives null both for an absent name and for a widget that is no TextLabel, so one test
  // covers both.
  auto* label = dynamic_cast<engine::ui::TextLabel*>(root->findByName(name));
  if (!label) return false;
  label->setText(text);
  return true;
}
