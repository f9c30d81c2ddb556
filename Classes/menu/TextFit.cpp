/*
 * Fits a text to a width by dropping whole characters from its end and adding three dots.
 */
#include "menu/TextFit.h"

namespace {

// The start of the UTF-8 character that ends before `end`.
size_t previousCharacter(const std::string& text, size_t end) {
  size_t i = end;
  while (i > 0) {
    --i;
    // Bytes of the form 10xxxxxx continue a character: from the end of "aé" (3 bytes) the search
    // stops at 1.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) break;
  }
  return i;
}

}  // namespace

void TextFit::show(engine::ui::TextLabel* label, const std::string& text, float maxWidth) {
  if (!label) return;
  label->setText(text);
  size_t end = text.size();
  while (end > 0 && label->getContentSize().width > maxWidth) {
    end = previousCharacter(text, end);
    label->setText(text.substr(0, end) + "...");
  }
}
