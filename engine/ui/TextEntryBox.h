#pragma once

#include <functional>
#include <string>

#include "engine/2d/LabelTTF.h"
#include "engine/ui/NineSliceImage.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class TextEntryBox;

// Told about one box's editing. The delegate must outlive its box's editing
// (screens that own the box are its delegate).
class TextEntryDelegate {
 public:
  virtual ~TextEntryDelegate() = default;
  virtual void editBoxEditingDidBegin(TextEntryBox* box) { (void)box; }
  virtual void editBoxEditingDidEnd(TextEntryBox* box) { (void)box; }
  virtual void editBoxTextChanged(TextEntryBox* box, const std::string& text) {
    (void)box;
    (void)text;
  }
  virtual void editBoxReturn(TextEntryBox* box) = 0;
};

// A one-line text input: background, text or placeholder, maximum length.
// Opening it (a tap, or openKeyboard from code) asks the platform for its
// keyboard; the platform (SDL's text input on the desktop, tests directly)
// then feeds insertText / deleteBackward / submit to the box being edited.
class TextEntryBox : public Widget {
 public:
  enum class ReturnType { Default = 0, Done = 1, Send = 2, Search = 3, Go = 4 };
  enum class InputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };

  // background: a nine-slice picture file (may be empty: no background).
  static TextEntryBox* create(const Size& size, const std::string& background);
  bool init(const Size& size, const std::string& background);
  ~TextEntryBox() override;

  void setText(const std::string& text);
  const std::string& getText() const { return text_; }
  void setPlaceHolder(const std::string& text);
  const std::string& getPlaceHolder() const { return placeholder_; }
  void setFont(const std::string& name, float size);
  void setFontColor(const Color3B& color);
  void setPlaceholderFontColor(const Color3B& color);
  // In characters; 0 or less: no limit.
  void setMaxLength(int length) { maxLength_ = length; }
  int getMaxLength() const { return maxLength_; }
  void setReturnType(ReturnType type) { returnType_ = type; }
  ReturnType getReturnType() const { return returnType_; }
  void setInputMode(InputMode mode) { inputMode_ = mode; }
  InputMode getInputMode() const { return inputMode_; }
  // Shows dots instead of the text.
  void setPasswordMode(bool on);
  void setDelegate(TextEntryDelegate* delegate) { delegate_ = delegate; }
  TextEntryDelegate* getDelegate() const { return delegate_; }

  // Starts editing (nothing while disabled); what a tap on the box does.
  void openKeyboard();
  // Ends editing without a return.
  void closeKeyboard();
  bool isEditing() const { return editing() == this; }

  // Input from the platform while editing; ignored otherwise.
  void insertText(const std::string& utf8);
  void deleteBackward();
  // The return key: editing ends, then the delegate hears the return.
  void submit();

  // The box being edited, if any.
  static TextEntryBox* editing();
  // The platform's keyboard: called with true when a box starts editing and
  // false when editing ends.
  static void setKeyboardHandler(std::function<void(TextEntryBox*, bool open)> handler);

  void onPressEnded(const Vec2& point) override;
  void onExit() override;
  void draw(Renderer* renderer, const AffineTransform& transform) override;

 private:
  void refreshLabel();
  void changed();

  std::string text_, placeholder_;
  int maxLength_ = 0;
  ReturnType returnType_ = ReturnType::Default;
  InputMode inputMode_ = InputMode::SingleLine;
  bool password_ = false;
  Color3B fontColor_ = Color3B::WHITE, placeholderColor_ = Color3B::GRAY;
  TextEntryDelegate* delegate_ = nullptr;
  RefPtr<NineSliceImage> background_;
  RefPtr<LabelTTF> label_;
};

}  // namespace engine::ui
