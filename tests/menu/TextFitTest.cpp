/*
 * Runs TextFit::show on one reused label with names that fit and names that don't, then checks the
 * width, the three closing dots and that what is kept is an unbroken start of the name.
 */
#include <gtest/gtest.h>

#include "../support/EngineTest.h"
#include "engine/ui/TextLabel.h"
#include "menu/TextFit.h"

namespace {

using TextFitTest = testing_support::EngineTest;

TEST_F(TextFitTest, LongNamesEndInDotsWithinTheWidthAndShortOnesStay) {
  engine::RefPtr<engine::ui::TextLabel> label(engine::ui::TextLabel::create("", "Helvetica", 30));
  struct Case {
    std::string text;
    bool shortened;
  };
  for (const Case& c :
       {Case{"Amber", false}, Case{"Dorothea Longname-Smithson of the Hills", true},
        Case{"\xE5\xB0\x8F\xE6\x98\x8E\xE5\xB0\x8F\xE6\x98\x8E\xE5\xB0\x8F\xE6\x98\x8E\xE5\xB0\x8F"
             "\xE6\x98\x8E\xE5\xB0\x8F\xE6\x98\x8E\xE5\xB0\x8F\xE6\x98\x8E",
             true}}) {
    TextFit::show(label.get(), c.text, 200);
    const std::string shown = label->getText();
    EXPECT_LE(label->getContentSize().width, 200) << c.text;
    if (!c.shortened) {
      EXPECT_EQ(shown, c.text);
      continue;
    }
    // Guards the subtraction below: size() is unsigned, so a text under three bytes would wrap
    // round and substr would throw.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...") << shown;
    const std::string kept = shown.substr(0, shown.size() - 3);
    // Compares just the kept bytes, so the test holds wherever the font makes the cut.
    EXPECT_EQ(c.text.compare(0, kept.size(), kept), 0) << shown;
    // Cut between characters, never inside one.
    EXPECT_TRUE(kept.size() == c.text.size() ||
                (static_cast<unsigned char>(c.text[kept.size()]) & 0xC0) != 0x80);
  }
}

}  // namespace
