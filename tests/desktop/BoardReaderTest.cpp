#include <gtest/gtest.h>

#include <string>

#include "ColourFrames.h"
#include "EngineTest.h"
#include "common/BoardReader.h"
#include "engine/2d/Sprite.h"

namespace {

class BoardReaderTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    testing_support::addColourFrames();
  }
  engine::Sprite* block(int colour, float x, float y) {
    auto* sprite = engine::Sprite::createWithSpriteFrameName(std::to_string(colour) + ".png");
    sprite->setPosition(x, y);
    scene()->addChild(sprite);
    return sprite;
  }
};

// Cells 111 apart touch; the next ones out are about 192 away.
TEST_F(BoardReaderTest, FindsTheTouchingSameColouredBlocksOnTheScreen) {
  block(2, 100, 100);
  block(2, 100, 211);
  block(1, 196, 155);
  block(2, 196, 266);  // touches the second
  block(2, 400, 400);  // same colour, too far away
  block(3, 100, 322);
  BoardReader eyes;
  eyes.look();
  ASSERT_EQ(eyes.getBlocks().size(), 6u);
  std::vector<engine::Vec2> chain = eyes.findChain();
  ASSERT_EQ(chain.size(), 3u);
  for (const engine::Vec2& at : chain) EXPECT_TRUE(at.x < 300 && at.y < 300) << at.x << "," << at.y;
  EXPECT_NE(chain[1].y, 155.0f);  // the middle of the chain is the block both others touch
  EXPECT_FLOAT_EQ(chain[1].y, 211.0f);
}

TEST_F(BoardReaderTest, TwoTouchingBlocksAndHiddenOnesMakeNoChain) {
  block(0, 100, 100);
  block(0, 100, 211);
  block(0, 100, 322)->setVisible(false);
  block(0, 100, 433)->setOpacity(40);  // fading in
  block(4, 196, 155);
  BoardReader eyes;
  eyes.look();
  EXPECT_EQ(eyes.getBlocks().size(), 3u);
  EXPECT_TRUE(eyes.findChain().empty());
}

TEST_F(BoardReaderTest, StillOnlyWhenNothingMovedSinceTheLastLook) {
  engine::Sprite* falling = block(1, 100, 300);
  block(2, 196, 155);
  BoardReader eyes;
  eyes.look();
  EXPECT_FALSE(eyes.isStill());  // nothing to compare with yet
  eyes.look();
  EXPECT_TRUE(eyes.isStill());
  falling->setPosition(100, 290);
  eyes.look();
  EXPECT_FALSE(eyes.isStill());
}

}  // namespace
