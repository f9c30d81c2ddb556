#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "DevServer.h"
#include "account/UserData.h"
#include "engine/network/HttpClient.h"
#include "net/HttpLotteryPetRequset.h"
#include "net/HttpNewGameRequest.h"
#include "net/HttpUsePetRequest.h"
#include "tests/tutorial/TutorialFixture.h"

namespace {

// The second tutorial game against the development server: a new guest who
// drew and equipped a pet (the menus' lessons) starts a real game.
class HeroTutorialTest : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    engine::HttpClient::destroyInstance();
    UserData::shareUserData()->init();
    server = std::make_unique<DevServer>();
    ASSERT_TRUE(server->loginAsNewGuest());
    auto draw = server->roundTrip(HttpLotteryPetRequset::create());
    ASSERT_TRUE(draw && draw->getErrorText().empty()) << (draw ? draw->getErrorText() : "no answer");
    HttpUsePetRequest* equip = HttpUsePetRequest::create();
    equip->setPetId(draw->petId);
    equip->setSlot(1);
    auto equipped = server->roundTrip(equip);
    ASSERT_TRUE(equipped && equipped->getErrorText().empty());
    auto started = server->roundTrip(HttpNewGameRequest::create());
    ASSERT_TRUE(started && started->getErrorText().empty())
        << (started ? started->getErrorText() : "no answer");
    ASSERT_FALSE(GameData::shareData()->getMyPets().empty()) << "the equipped pet fights";
  }
  void TearDown() override {
    engine::HttpClient::destroyInstance();
    server.reset();
    UserData::shareUserData()->init();
    TutorialTest::TearDown();
  }

  // Plays (the server's clock keeping pace with the game's) until `done`;
  // answers come on the server's own threads, so frames wait a little.
  long playUntil(TutorialPlayer& player, const std::function<bool()>& done, long maxFrames) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    long played = 0;
    while (!done() && played < maxFrames && std::chrono::steady_clock::now() < until) {
      const long before = player.getFrames();
      player.tick();
      const long frames = player.getFrames() - before;
      played += frames;
      for (unpaced_ += frames; unpaced_ >= 60; unpaced_ -= 60) server->clock().advanceSeconds(1);
      engine::HttpClient::getInstance()->dispatchResponses();
      if (keep->isResultRequested()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done() ? played : -1;
  }

  std::unique_ptr<DevServer> server;
  long unpaced_ = 0;  // frames the server's clock has not yet moved for
};

}  // namespace

TEST_F(HeroTutorialTest, TheHeroLessonsLeadIntoAFreeGameWhoseResultTheServerTakes) {
  LocalSettings::setTutorialIndex(14);
  startGame();
  keep = game;
  ASSERT_TRUE(game->isTutorialActive());

  TutorialPlayer player(host);
  // 14: a tap; 15: the column under the hero; 16: a tap starts the clock.
  ASSERT_GT(playUntil(
                player, [&] { return lesson() == 17; }, 60L * 60),
            0)
      << "lesson " << lesson();
  EXPECT_EQ(player.getHandsFollowed(), 1);
  EXPECT_EQ(player.getLastHandPath().size() > 1, true) << "the hand toured the five cells";
  EXPECT_FALSE(game->isTutorialActive());
  EXPECT_GE(game->getElapsed(), -1);

  ASSERT_GT(playUntil(
                player, [&] { return keep->isResultAnswered(); }, 60L * 60 * 5),
            0)
      << "ended " << keep->isGameEnded() << " requested " << keep->isResultRequested() << " declined "
      << player.getOffersDeclined() << " dialog " << keep->isDialogShowing() << " frames "
      << player.getFrames() << " paused " << keep->isPaused() << " bonus "
      << BlockController::shareData()->isBonusAutoRun() << " anim "
      << BlockController::shareData()->isAnimationState();
  EXPECT_EQ(lesson(), 17);
  EXPECT_GT(player.getFreeChains(), 0);
  // The server took the result: the game is finished there with its score.
  EXPECT_EQ(
      server->value("SELECT COUNT(*) FROM games WHERE user_id = ? AND finished > 0", {server->userId()}), 1);
  EXPECT_EQ(server->value("SELECT score FROM games WHERE user_id = ?", {server->userId()}),
            GameData::shareData()->getBaseScore());
}
