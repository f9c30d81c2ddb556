/*
 * Edits one line of UTF-8 text and shows it, or the placeholder, through a single label. At most
 * one box is edited at a time: a pointer shared by the boxes names it, and typed input to a box it
 * does not name is ignored. Opening sets that pointer, and closing clears it, before the keyboard
 * handler and then the delegate are called, so code run from those callbacks sees the new state.
 * Typed changes refresh the label first and reach the delegate afterwards, while setText changes
 * the text without telling it.
 */
#include "engine/ui/TextEntryBox.h"

#include "engine/2d/BitmapFont.h"

namespace engine::ui {

namespace {
// Holds no reference to the box; the destructor clears it so that it does not dangle.
TextEntryBox*& current() {
  static TextEntryBox* box = nullptr;
  return box;
}

std::function<void(TextEntryBox*, bool)>& keyboard() {
  static std::function<void(TextEntryBox*, bool)> handler;
  return handler;
}

// Byte length of the first `count` code points.
size_t prefixBytes(const std::string& utf8, size_t count) {
  // Steps over a lead byte and its continuation bytes (10xxxxxx) as one code point, so a cut
  // cannot split a character: for "aéb" and a count of 2 the result is 3 bytes. A count beyond the
  // end gives the whole length.
  size_t i = 0, seen = 0;
  while (i < utf8.size() && seen < count) {
    ++i;
    while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) ++i;
    ++seen;
  }
  return i;
}
}  // namespace

TextEntryBox* TextEntryBox::create(const Size& size, const std::string& background) {
  return createAndInit<TextEntryBox>(size, background);
}

bool TextEntryBox::init(const Size& size, const std::string& background) {
  if (!Widget::init()) return false;
  setTouchEnabled(true);
  setSize(size);
  if (!background.empty()) background_ = NineSliceImage::create(background);
  label_ = LabelTTF::create("", "Helvetica", 20);
  label_->setAnchorPoint(Vec2(0, 0.5f));
  refreshLabel();
  return true;
}

TextEntryBox::~TextEntryBox() {
  if (current() == this) current() = nullptr;
}

TextEntryBox* TextEntryBox::editing() { return current(); }

void TextEntryBox::setKeyboardHandler(std::function<void(TextEntryBox*, bool)> handler) {
  keyboard() = std::move(handler);
}

void TextEntryBox::setText(const std::string& text) {
  text_ = maxLength_ > 0 ? text.substr(0, prefixBytes(text, static_cast<size_t>(maxLength_))) : text;
  refreshLabel();
}

void TextEntryBox::setPlaceHolder(const std::string& text) {
  placeholder_ = text;
  refreshLabel();
}

void TextEntryBox::setFont(const std::string& name, float size) {
  label_->setFontName(name);
  label_->setFontSize(size);
}

void TextEntryBox::setFontColor(const Color3B& color) {
  fontColor_ = color;
  refreshLabel();
}

void TextEntryBox::setPlaceholderFontColor(const Color3B& color) {
  placeholderColor_ = color;
  refreshLabel();
}

void TextEntryBox::setPasswordMode(bool on) {
  password_ = on;
  refreshLabel();
}

void TextEntryBox::refreshLabel() {
  if (text_.empty()) {
    label_->setString(placeholder_);
    label_->setFontFillColor(placeholderColor_);
    return;
  }
  // One star per code point, not per byte, so a two-byte "é" shows a single star.
  label_->setString(password_ ? std::string(BitmapFont::decodeUtf8(text_).size(), '*') : text_);
  label_->setFontFillColor(fontColor_);
}

void TextEntryBox::openKeyboard() {
  if (!isEnabled()) return;
  if (current() == this) return;
  // The previous box finishes first, its delegate call included, before this one becomes current.
  if (current()) current()->closeKeyboard();
  current() = this;
  RefPtr<TextEntryBox> keep(this);
  if (keyboard()) keyboard()(this, true);
  if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void TextEntryBox::closeKeyboard() {
  if (current() != this) return;
  // Cleared before the callbacks, so a nested closeKeyboard returns at the check above and the end
  // is reported once.
  current() = nullptr;
  RefPtr<TextEntryBox> keep(this);
  if (keyboard()) keyboard()(this, false);
  if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

void TextEntryBox::changed() {
  refreshLabel();
  if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void TextEntryBox::insertText(const std::string& utf8) {
  if (!isEditing() || utf8.empty()) return;
  std::string addition = utf8;
  // One line only: a newline is the return key.
  auto newline = addition.find_first_of("\r\n");
  bool returns = newline != std::string::npos;
  if (returns) addition.erase(newline);
  if (maxLength_ > 0) {
    size_t have = BitmapFont::decodeUtf8(text_).size();
    // The comparison keeps the unsigned subtraction from wrapping when the text is already at or
    // over the limit. With a limit of 5 and 3 characters present, room is 2 and "abcd" is cut to
    // "ab".
    size_t room = have >= static_cast<size_t>(maxLength_) ? 0 : static_cast<size_t>(maxLength_) - have;
    addition = addition.substr(0, prefixBytes(addition, room));
  }
  RefPtr<TextEntryBox> keep(this);
  if (!addition.empty()) {
    text_ += addition;
    changed();
  }
  // Text before the line break has been added by now. If the delegate ended editing during
  // changed(), submit does nothing.
  if (returns) submit();
}

void TextEntryBox::deleteBackward() {
  if (!isEditing() || text_.empty()) return;
  // Backs up from the last byte to the lead byte of its character: for "aé" (3 bytes) cut goes
  // from 2 to 1, and both bytes of "é" go.
  size_t cut = text_.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
  text_.erase(cut);
  changed();
}

void TextEntryBox::submit() {
  if (!isEditing()) return;
  RefPtr<TextEntryBox> keep(this);
  closeKeyboard();
  if (delegate_) delegate_->editBoxReturn(this);
}

void TextEntryBox::onPressEnded(const Vec2& point) {
  Widget::onPressEnded(point);
  openKeyboard();
}

void TextEntryBox::onExit() {
  closeKeyboard();
  Widget::onExit();
}

void TextEntryBox::draw(Renderer* renderer, const AffineTransform& transform) {
  const Size& size = getContentSize();
  if (background_) {
    background_->setPreferredSize(size);
    background_->setPosition(Vec2(size.width / 2, size.height / 2));
    drawDecoration(background_.get(), renderer, transform);
  }
  label_->setPosition(Vec2(8, size.height / 2));
  drawDecoration(label_.get(), renderer, transform);
}

}  // namespace engine::ui
