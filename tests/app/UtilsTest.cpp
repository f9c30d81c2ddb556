/*
 * Checks the small helpers for rounding, number text, screen stretch, random draws, angles and
 * rectangles, mostly through tables of inputs with expected results. These need no running engine
 * and use plain tests. The button helpers return actions that take time, so they run on a fixture
 * with a scene and a host to move the clock.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Utils.h"
#include "engine/2d/Node.h"
#include "engine/actions/Action.h"
#include "tests/support/EngineTest.h"

// The negative halves matter: adding 0.5 and taking the floor would turn -2.5 into -2, while -3 is
// expected here.
TEST(Utils, RoundTakesHalvesAwayFromZero) {
  const std::pair<double, double> cases[] = {{2.5, 3},   {-2.5, -3}, {0, 0},     {2.4, 2},
                                             {-2.4, -2}, {0.5, 1},   {-0.5, -1}, {7.9, 8}};
  for (const auto& [x, expected] : cases) EXPECT_EQ(Utils::round(x), expected) << x;
}

// Covers the edges of grouping: no comma in front of a full first group (100,000), the largest
// 32-bit int, and a minus sign that does not count as a digit.
TEST(Utils, FormatNumGroupPutsACommaBetweenGroupsOfThree) {
  const std::pair<int, const char*> cases[] = {{0, "0"},
                                               {999, "999"},
                                               {1000, "1,000"},
                                               {100000, "100,000"},
                                               {1234567, "1,234,567"},
                                               {2147483647, "2,147,483,647"},
                                               {-1234, "-1,234"}};
  for (const auto& [n, expected] : cases) EXPECT_EQ(Utils::formatNumGroup(n), expected) << n;
}

// The factors even out unequal stretching of the 720x1280 design. At 1200x1920 the stretch is
// 1.667 across and 1.5 down, so the width gets 1.5/1.667 = 0.9; at 720x1440 it is 1 and 1.125, so
// the height gets 1/1.125 = 0.889.
TEST(Utils, ScaleSizeUndoesTheStretchOnEachScreenShape) {
  struct Case {
    int w, h;
    float sx, sy;
  } cases[] = {{1080, 1920, 1, 1}, {1200, 1920, 0.9f, 1}, {720, 1440, 1, 0.8888889f}, {720, 1280, 1, 1}};
  for (const auto& c : cases) {
    engine::Size s = Utils::getScaleSize(c.w, c.h);
    EXPECT_FLOAT_EQ(s.width, c.sx) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(s.height, c.sy) << c.w << "x" << c.h;
  }
  EXPECT_EQ(Utils::getScaleSize(0, 0), engine::Size(1, 1));  // no screen yet: no division by zero
}

TEST(Utils, RandomDrawsStayInTheirRanges) {
  srand48(12345);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    EXPECT_FALSE(Utils::getRandomProbability(0));
    EXPECT_TRUE(Utils::getRandomProbability(100));
    // The upper bound comes first and is exclusive, so (5, 0) draws from 0 to 4. The two flags
    // make sure that both ends really occur.
    const int n = Utils::randomBetweenInt(5, 0);
    ASSERT_GE(n, 0);
    ASSERT_LE(n, 4);
    sawLow |= n == 0;
    sawHigh |= n == 4;
    // The bound is exclusive on both sides of zero: -9 to 9.
    const int m = Utils::randomBetweenIntWithMinus(10, 0);
    ASSERT_GT(m, -10);
    ASSERT_LT(m, 10);
    const float f = Utils::randomBetweenFloat(2.0f, 3.0f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 3.0f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
}

TEST(Utils, AngleAndRectangle) {
  EXPECT_FLOAT_EQ(Utils::getAngel({0, 0}, {1, 0}), 0);
  EXPECT_FLOAT_EQ(Utils::getAngel({0, 0}, {0, 1}), 90);
  EXPECT_FLOAT_EQ(Utils::getAngel({0, 0}, {-1, 0}), 180);
  // The angle is in degrees and runs from the first point to the second: the step (-1, -1) points
  // down and left, hence -135 and not 225.
  EXPECT_FLOAT_EQ(Utils::getAngel({1, 1}, {0, 0}), -135);
  engine::Node* node = engine::Node::create();
  node->setPosition(100, 200);
  node->setContentSize(engine::Size(40, 60));
  engine::Rect r = Utils::getRect(node, nullptr);
  // The position is the middle of the rectangle: 100 - 40/2 = 80 and 200 - 60/2 = 170.
  EXPECT_EQ(r.origin.x, 80);
  EXPECT_EQ(r.origin.y, 170);
  EXPECT_EQ(r.size, engine::Size(40, 60));
}

class UtilsButtonTest : public testing_support::EngineTest {};

TEST_F(UtilsButtonTest, ASecondPressWhileTheFirstRunsGetsNoAction) {
  engine::Node* button = engine::Node::create();
  // A scale other than 1 shows that the press returns to the button's own scale and not to a fixed
  // one.
  button->setScale(2);
  scene()->addChild(button);
  engine::Action* press = Utils::getMenuButtonTouchAction(button);
  ASSERT_NE(press, nullptr);
  EXPECT_EQ(press->getTag(), 0);
  button->runAction(press);
  // While a press runs both helpers return null, so a caller has to check the result before
  // running it.
  EXPECT_EQ(Utils::getMenuButtonTouchAction(button), nullptr);
  EXPECT_EQ(Utils::getMenuButtonActiveAction(button), nullptr);
  // The three parts add up to 0.5 s, so 0.6 s leaves the press finished with a little to spare.
  host.advance(0.6f);  // 1/12 + 1/4 + 1/6 s
  EXPECT_FLOAT_EQ(button->getScaleX(), 2);
  EXPECT_FLOAT_EQ(button->getScaleY(), 2);
  EXPECT_FLOAT_EQ(button->getPositionY(), 0);  // −20 + 26 − 6
  EXPECT_NE(Utils::getMenuButtonTouchAction(button), nullptr);
  EXPECT_NE(Utils::getMenuButtonActiveAction(button), nullptr);
  EXPECT_NE(Utils::getMenuButtonTouchAction(nullptr), nullptr);
}
