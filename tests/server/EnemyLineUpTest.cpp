// The opponents the server lines up for a normal game, and the result's count
// of defeated enemies checked against them.
#include <gtest/gtest.h>

#include <vector>

#include "DevServer.h"
#include "EnemyLineUp.h"
#include "Protocol.pb.h"
#include "Storage.h"
#include "config/PlayerInfo.h"
#include "game/GameData.h"
#include "net/CIdea.h"
#include "net/HttpNewGameRequest.h"
#include "net/MessageEnvelope.h"

namespace {

// Two neighbouring ids share a star, 1 and 2 having star 1 and 11 and 12 having star 6. Sorting by
// star and then id therefore gives the order of the ids, and expected line-ups can be written as
// plain lists of ids.
std::vector<Catalogue::Pet> catalogue(int count) {
  std::vector<Catalogue::Pet> pets;
  // Listed strongest first, to show the line-up sorts them itself.
  for (int id = count; id >= 1; --id)
    pets.push_back(Catalogue::Pet{id, "pet", (id + 1) / 2, "", 100, 900, 1, id % 3});
  return pets;
}

std::vector<int> ids(const std::vector<Catalogue::Pet>& pets) {
  std::vector<int> out;
  for (const Catalogue::Pet& pet : pets) out.push_back(pet.id);
  return out;
}

TEST(EnemyLineUpTest, TheWindowOfOpponentsMovesUpWithTheLevelAndStopsAtTheStrongest) {
  struct Case {
    int pets, level;
    std::vector<int> expected;
  };
  // The window holds seven pets. It starts at the weakest up to level 5, moves up by one at level
  // 6, and with 12 pets can start no higher than 6. Level 0 counts as the bottom, and a catalogue
  // smaller than the window is taken whole.
  for (const Case& c : {Case{12, 1, {1, 2, 3, 4, 5, 6, 7}}, Case{12, 5, {1, 2, 3, 4, 5, 6, 7}},
                        Case{12, 6, {2, 3, 4, 5, 6, 7, 8}}, Case{12, 99, {6, 7, 8, 9, 10, 11, 12}},
                        Case{12, 0, {1, 2, 3, 4, 5, 6, 7}}, Case{3, 40, {1, 2, 3}}, Case{0, 1, {}}}) {
    SCOPED_TRACE(testing::Message() << c.pets << " pets, level " << c.level);
    EXPECT_EQ(ids(EnemyLineUp::forLevel(catalogue(c.pets), c.level)), c.expected);
  }
}

TEST(EnemyLineUpTest, AnEnemyDefendsWithAThirdOfItsLifeAndABoardSkill) {
  // 1, 2 and 3 map to 14, 15 and 16; values outside that range, here 0 and 4, fall back to 14.
  for (auto [def, skill] : std::vector<std::pair<int, int>>{{1, 14}, {2, 15}, {3, 16}, {0, 14}, {4, 14}})
    EXPECT_EQ(EnemyLineUp::boardSkillOf(def), skill) << def;
  PetInfo info;
  EnemyLineUp::fillEnemyInfo(Catalogue::Pet{9, "Shade", 4, "", 320, 2000, 3, 3}, info);
  EXPECT_EQ(info.petid(), 9);
  // Integer division drops the remainder: 2000 / 3 = 666.
  EXPECT_EQ(info.hp(), 666);
  EXPECT_EQ(info.petatk(), 320);
  EXPECT_EQ(info.specialdef(), 16);
  EXPECT_EQ(info.score(), EnemyLineUp::kScorePerEnemy);
}

// The server reads only the window from the database: it must be the very
// line-up of the whole catalogue, whatever the order of ids and stars.
TEST(EnemyLineUpTest, TheWindowReadFromTheDatabaseIsTheLineUpOfTheWholeCatalogue) {
  DevServer server;
  // The changes pile up on one database. The first run leaves the seed as it is, then the stars
  // are reversed, then many pets share a star so that the id must decide. The deletions leave one
  // pet more than the window, exactly a window, fewer, and none.
  for (const char* change : {"", "UPDATE pets SET star = 7 - star", "UPDATE pets SET star = id % 3",
                             "DELETE FROM pets WHERE id > 8", "DELETE FROM pets WHERE id > 7",
                             "DELETE FROM pets WHERE id > 3", "DELETE FROM pets"}) {
    if (*change) server.execute(change);
    for (int level = 0; level <= 80; ++level) {
      SCOPED_TRACE(testing::Message() << "after \"" << change << "\", level " << level);
      std::vector<int> read, whole;
      // Both line-ups are read in one transaction, so they see the same rows. The local variable
      // hides the helper function of the same name.
      server.storage().read([&](StorageTransaction& tx) {
        Catalogue catalogue(tx);
        read = ids(EnemyLineUp::forLevel(catalogue, level));
        whole = ids(EnemyLineUp::forLevel(catalogue.pets(), level));
        return true;
      });
      // Stops at the first difference, as one mistake could otherwise be reported for hundreds of
      // levels.
      ASSERT_EQ(read, whole);
    }
  }
}

class EnemyGameTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a signed-in
  // player.
  void SetUp() override { ASSERT_TRUE(server.loginAsNewGuest()); }
  int64_t startGame(bool special) {
    auto* request = HttpNewGameRequest::create();
    request->setSpecial(special);
    EXPECT_EQ(server.roundTrip(request)->getErrorText(), "");
    return GameData::shareData()->getNewGameId();
  }
  // A result as the client sends it, with any count of defeated enemies.
  GameResultResponse result(int64_t gameId, int defeated) {
    // Filled in by hand, because the count of defeated enemies must be free to take values that a
    // real game would not produce.
    GameResultRequest request;
    request.set_userid(server.userId());
    request.set_newgameid(gameId);
    request.set_score(1000);
    request.set_monsterlevel(defeated);
    request.set_gold(10);
    request.set_usenbpet(false);
    request.set_result(true);
    server.clock().advanceSeconds(60);
    // The same key seals the request and opens the reply, so it is fetched once for both.
    const IdeaKey& key = CIdea::getInstance()->keyInForce();
    MessageEnvelope::Sealed sealed = MessageEnvelope::seal(request, key);
    // Goes straight to the dispatcher without HTTP. The padding travels beside the body, as the
    // receiver needs it to open the message.
    RequestDispatcher::Reply reply = server.dispatcher().dispatch(
        "result", std::to_string(static_cast<int32_t>(server.userId())), std::to_string(sealed.padding),
        std::string(sealed.body.begin(), sealed.body.end()));
    GameResultResponse answer;
    MessageEnvelope::open(reply.body.data(), reply.body.size(), reply.padding, answer, key);
    return answer;
  }

  DevServer server;
};

TEST_F(EnemyGameTest, ANormalGameBringsItsEnemiesIntoTheGameData) {
  startGame(false);
  const auto& enemies = GameData::shareData()->getEnemyPets();
  ASSERT_EQ(enemies.size(), static_cast<size_t>(EnemyLineUp::kEnemiesPerGame));
  // A new guest's window starts at the weakest pet, the lowest star and then the lowest id.
  const int64_t firstId = server.value("SELECT id FROM pets ORDER BY star, id LIMIT 1");
  EXPECT_EQ(enemies[0]->id, firstId);
  EXPECT_EQ(enemies[0]->maxLife,
            server.value("SELECT hp FROM pets WHERE id = ?", {firstId}) / EnemyLineUp::kLifeShare);
  EXPECT_EQ(enemies[0]->enemyIndex, 1);
  EXPECT_EQ(enemies.back()->enemyIndex, EnemyLineUp::kEnemiesPerGame);
  EXPECT_FALSE(enemies[0]->png.empty()) << "the actor's artwork comes from the players table";

  server.execute("UPDATE accounts SET special_open = 1 WHERE id = ?", {server.userId()});
  startGame(true);
  // The list still held the enemies of the normal game, so the second start has to empty it, not
  // just leave it alone.
  EXPECT_TRUE(GameData::shareData()->getEnemyPets().empty()) << "the special game fights no one";
}

TEST_F(EnemyGameTest, AResultCountsNoMoreDefeatedEnemiesThanTheGameHad) {
  // The bounds are 0 and the number of enemies, which itself is allowed. Each call starts a new
  // game, so the three of them use three of the guest's five hearts.
  EXPECT_EQ(result(startGame(false), EnemyLineUp::kEnemiesPerGame + 1).error(),
            "This result cannot be right and was not counted.");
  EXPECT_EQ(result(startGame(false), -1).error(), "This result cannot be right and was not counted.");
  EXPECT_EQ(result(startGame(false), EnemyLineUp::kEnemiesPerGame).error(), "");
}

}  // namespace
