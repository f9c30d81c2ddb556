#include <gtest/gtest.h>

#include "board/BlocksScoreLoader.h"
#include "config/XmlArray.h"
#include "game/GameData.h"
#include "game/GameScene.h"

namespace {

// Swaps a score table in for one test.
class ScoreTable {
 public:
  // saved_ is a copy made before the new table goes in, so the destructor can restore it even when
  // an assertion ends the test early.
  explicit ScoreTable(std::vector<int> scores) : saved_(GameData::shareData()->getBlockScores()) {
    GameData::shareData()->setBlockScores(std::move(scores));
  }
  ~ScoreTable() { GameData::shareData()->setBlockScores(saved_); }

 private:
  std::vector<int> saved_;
};

}  // namespace

TEST(BoardScore, CascadeScoreIsTheBlockScoreTimesTheComboFactor) {
  ScoreTable table({10, 20, 30, 50});
  const GameData& data = *GameData::shareData();
  struct Case {
    int blocks, combo, score;
  } cases[] = {{3, 0, 30},
               {3, 1, 33},
               {7, 0, 50},
               {7, 1, 55},
               {1, -2, 10},
               {4, 3, 60},
               {0, 0, 0},
               // Products on a half round away from zero: 11.5 and 34.5.
               {1, 2, 12},
               {3, 2, 35}};
  // n blocks read entry n - 1, and counts past the table use its last entry: 7 blocks give 50. The
  // factor is 1 for combos up to 0, then 1 + 0.05 × (combo + 1): 4 blocks at combo 3 give 50 × 1.2
  // = 60. Rounding halves to even would turn 34.5 into 34.
  for (const Case& c : cases)
    EXPECT_EQ(data.calculateScore(c.blocks, c.combo), c.score) << c.blocks << "/" << c.combo;
  EXPECT_FLOAT_EQ(data.calculateComboFactor(0), 1.0f);
  EXPECT_FLOAT_EQ(data.calculateComboFactor(2), 1.15f);
  EXPECT_FLOAT_EQ(data.calculateComboFactor(5), 1.3f);
}

TEST(BoardScore, ShippedTableCoversAWholeBoardAndGrows) {
  XmlArray* scores = BlocksScoreLoader::shareBlocksScoreLoader()->getList("scores");
  ASSERT_NE(scores, nullptr);
  // One entry for each count up to 7 × 6 = 42 blocks.
  ASSERT_GE(scores->size(), 42u);
  EXPECT_GT(scores->getInt(0), 0);
  for (std::size_t i = 1; i < scores->size(); ++i) EXPECT_GT(scores->getInt(i), scores->getInt(i - 1)) << i;
  EXPECT_EQ(GameData::shareData()->calculateBlockScore(3), scores->getInt(2));
}

TEST(BoardScore, UsedBlocksAreTalliedPerType) {
  GameData* data = GameData::shareData();
  data->initUsedBlocks();
  for (int type : {2, -3, 2, 2}) data->addUsedBlocks(type);
  // Entries keep the order of first use, and negative types are tallied too.
  ASSERT_EQ(data->getUsedBlocks().size(), 2u);
  EXPECT_EQ(data->getUsedBlocks()[0].type, 2);
  EXPECT_EQ(data->getUsedBlocks()[0].count, 3);
  EXPECT_EQ(data->getUsedBlocks()[1].type, -3);
  EXPECT_EQ(data->getUsedBlocks()[1].count, 1);
  data->initUsedBlocks();
}

TEST(BoardScene, StandInSceneGivesWayToARealOne) {
  GameScene* standIn = GameScene::shareGameScene();
  ASSERT_NE(standIn, nullptr);
  EXPECT_EQ(standIn->getBlockPan(), nullptr);
  EXPECT_EQ(GameScene::shareGameScene(), standIn);
  {
    engine::RefPtr<GameScene> real = GameScene::create();
    EXPECT_EQ(GameScene::shareGameScene(), real.get());
  }
  // Draining the pool drops references that create() may have left there, so the shared scene is
  // asked for again without them.
  engine::AutoreleasePool::current().drain();
  EXPECT_NE(GameScene::shareGameScene(), nullptr);
}
