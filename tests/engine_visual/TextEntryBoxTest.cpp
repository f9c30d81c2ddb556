/*
 * Drives a text entry box from code and by touch and compares the exact order of its delegate
 * callbacks. Editing begins by opening the keyboard or tapping, text arrives through insert and
 * delete calls, and it ends by submitting, by a newline or by leaving the scene. The box that is
 * being edited and the keyboard handler are static, so they are shared between boxes and tests.
 */
#include <string>
#include <vector>

#include "VisualFixture.h"
#include "engine/ui/TextEntryBox.h"
#include "engine/ui/TouchGroup.h"

using namespace engine;
using namespace engine::ui;

namespace {
// Flattens the callbacks into one list of strings, so a single comparison checks their order,
// their number and the text they carried.
struct Recorder : TextEntryDelegate {
  std::vector<std::string> calls;
  void editBoxEditingDidBegin(TextEntryBox*) override { calls.push_back("begin"); }
  void editBoxEditingDidEnd(TextEntryBox*) override { calls.push_back("end"); }
  void editBoxTextChanged(TextEntryBox*, const std::string& text) override {
    calls.push_back("changed " + text);
  }
  void editBoxReturn(TextEntryBox*) override { calls.push_back("return"); }
};
}  // namespace

class TextEntryBoxTest : public VisualTest {
 protected:
  void TearDown() override {
    // The handler outlives the test body, and the lambda set below refers to a local of that body,
    // so it has to be cleared before the base teardown runs.
    TextEntryBox::setKeyboardHandler(nullptr);
    VisualTest::TearDown();
  }
};

TEST_F(TextEntryBoxTest, EditingFromCodeFeedsTheDelegateWithinTheMaximumLength) {
  std::vector<bool> keyboard;
  TextEntryBox::setKeyboardHandler([&](TextEntryBox*, bool open) { keyboard.push_back(open); });
  TextEntryBox* box = TextEntryBox::create(Size(620, 60), "layouts/panel_bg.png");
  ASSERT_NE(box, nullptr);
  Recorder delegate;
  box->setDelegate(&delegate);
  box->setFont("SongTypeFont", 25);
  box->setPlaceHolder("Name:");
  box->setMaxLength(5);
  box->setReturnType(TextEntryBox::ReturnType::Done);
  scene()->addChild(box);

  box->insertText("ignored");  // not editing yet
  box->openKeyboard();
  EXPECT_TRUE(box->isEditing());
  box->insertText("abc");
  box->insertText("defgh");  // only two fit
  box->deleteBackward();
  box->insertText("好");  // counts as one character
  box->submit();
  EXPECT_EQ(delegate.calls, (std::vector<std::string>{"begin", "changed abc", "changed abcde", "changed abcd",
                                                      "changed abcd好", "end", "return"}));
  // Seven bytes in UTF-8 but five characters, which fills the limit of 5 exactly.
  EXPECT_EQ(box->getText(), "abcd好");
  EXPECT_EQ(keyboard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(box->isEditing());
  EXPECT_EQ(TextEntryBox::editing(), nullptr);
}

TEST_F(TextEntryBoxTest, TapOpensTheKeyboardAndANewlineReturns) {
  TouchGroup* group = TouchGroup::create();
  TextEntryBox* box = TextEntryBox::create(Size(300, 60), "");
  box->setPosition(Vec2(360, 640));
  Recorder delegate;
  box->setDelegate(&delegate);
  group->addWidget(box);
  scene()->addChild(group);
  host.step();
  host.tap(Vec2(360, 640));
  ASSERT_TRUE(box->isEditing());
  box->insertText("hi\n");
  // The newline is not added to the text; it ends editing and returns, just as submitting does.
  EXPECT_EQ(delegate.calls, (std::vector<std::string>{"begin", "changed hi", "end", "return"}));

  // A disabled box does not open; leaving the scene ends editing.
  delegate.calls.clear();
  box->setEnabled(false);
  box->openKeyboard();
  EXPECT_FALSE(box->isEditing());
  box->setEnabled(true);
  box->openKeyboard();
  group->removeFromParent();
  // One "begin" shows that the disabled attempt called nothing. Removal gives "end" without
  // "return", as the user confirmed nothing.
  EXPECT_EQ(delegate.calls, (std::vector<std::string>{"begin", "end"}));
}
