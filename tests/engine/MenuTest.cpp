/*
 * Sends touches through the test host to a menu with one item and checks when the item counts as
 * pressed and when its callback runs. The fixture puts the menu into the scene and steps a frame
 * before each test. A test then sends touches in design coordinates and reads the shared
 * activation counter and the item's selected state. The last test sends no touches and checks the
 * positions that horizontal alignment gives to two items of different widths.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EngineTest.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class EngineMenuTest : public EngineTest {
 protected:
  // One 200 × 100 item at (360, 180), counting its activations.
  void SetUp() override {
    EngineTest::SetUp();
    auto* face = Sprite::create();
    face->setContentSize(Size(200, 100));
    item = MenuItemLabel::create(face,
                                 Callback<Ref*>(std::function<void(Ref*)>([this](Ref*) { ++activations; })));
    // A lone item sits centred on the menu's origin, so it covers x 260 to 460 and y 130 to 230.
    menu = Menu::create({item});
    menu->alignItemsHorizontallyWithPadding(75);
    menu->setPosition(360, 180);
    scene()->addChild(menu);
    host.step();
  }

  MenuItemLabel* item = nullptr;
  Menu* menu = nullptr;
  int activations = 0;
};

TEST_F(EngineMenuTest, AnItemActsWhenATouchBeginsAndEndsOnIt) {
  host.touchDown(Vec2(360, 180));
  EXPECT_TRUE(item->isSelected());
  EXPECT_FLOAT_EQ(item->getScale(), MenuItemLabel::kPressedZoom);
  EXPECT_EQ(activations, 0);
  host.touchUp(Vec2(450, 220));  // still on it
  EXPECT_EQ(activations, 1);
  EXPECT_FALSE(item->isSelected());
  EXPECT_FLOAT_EQ(item->getScale(), 1);
}

TEST_F(EngineMenuTest, MovingOffTheItemLetsItGoAndMovingBackTakesItAgain) {
  host.touchDown(Vec2(360, 180));
  host.touchMove(Vec2(360, 400));
  EXPECT_FALSE(item->isSelected());
  host.touchMove(Vec2(370, 190));
  EXPECT_TRUE(item->isSelected());
  host.touchMove(Vec2(360, 400));
  host.touchUp(Vec2(360, 400));
  EXPECT_EQ(activations, 0);
}

TEST_F(EngineMenuTest, ADisabledOrHiddenMenuOrAnOffItemTouchIsNotTaken) {
  host.tap(Vec2(600, 180));  // beside the item
  menu->setEnabled(false);
  host.tap(Vec2(360, 180));
  menu->setEnabled(true);
  menu->setVisible(false);
  host.tap(Vec2(360, 180));
  menu->setVisible(true);
  item->setEnabled(false);
  host.tap(Vec2(360, 180));
  EXPECT_EQ(activations, 0);
  item->setEnabled(true);
  // Disabled in the middle of a press: the release does nothing.
  host.touchDown(Vec2(360, 180));
  menu->setEnabled(false);
  host.touchUp(Vec2(360, 180));
  EXPECT_EQ(activations, 0);
  menu->setEnabled(true);
  // A whole tap after the broken-off press proves that no half-finished press was left behind in
  // the menu.
  host.tap(Vec2(360, 180));
  EXPECT_EQ(activations, 1);
}

TEST_F(EngineMenuTest, ItemsLineUpCentredWithTheirPadding) {
  auto* second = Sprite::create();
  second->setContentSize(Size(100, 50));
  auto* other = MenuItemLabel::create(second, Callback<Ref*>());
  menu->addItem(other);
  menu->alignItemsHorizontallyWithPadding(75);
  // 200 + 75 + 100 = 375 wide around the menu's origin.
  EXPECT_FLOAT_EQ(item->getPositionX(), -187.5f + 100);
  EXPECT_FLOAT_EQ(other->getPositionX(), 187.5f - 50);
}

}  // namespace
