/*
 * Reports a finished game and writes the server's answer back over the same game data.
 * buildMessage gathers the report at the moment of sending, so setResult has to come first. The
 * answer passes through onHttpResponse to applyAnswer, which replaces the base score and gold that
 * buildMessage reads.
 */
#include "game/HttpGameResultRequest.h"

#include "account/UserData.h"
#include "game/GameData.h"
#include "game/UserGameItem.h"
#include "net/HttpRequestSupport.h"

namespace {

// Shop items and the offers bought during the game are reported apart.
constexpr int kLastShopItem = 8;
// Starts one above the last shop item, so no type falls into both ranges.
constexpr int kFirstOfferItem = 9;
constexpr int kLastOfferItem = 12;

}  // namespace

GameResultRequest HttpGameResultRequest::buildMessage(bool result) {
  GameData* data = GameData::shareData();
  UserGameItem* items = UserGameItem::shareUserGameItem();
  GameResultRequest message;
  message.set_userid(UserData::shareUserData()->getUserId32());
  message.set_newgameid(data->getNewGameId());
  message.set_score(data->getBaseScore());
  message.set_monsterlevel(data->getDefeatEnemyID());
  for (int type : items->getItemsBetween(UserGameItem::kFirstItem, kLastShopItem)) message.add_useitems(type);
  message.set_gold(data->getGold());
  for (int type : items->getItemsBetween(kFirstOfferItem, kLastOfferItem)) message.add_buyitemsingame(type);
  message.set_usenbpet(data->isUseNBPet());
  message.set_result(result);
  for (const UsedBlock& used : data->getUsedBlocks()) {
    // Not the useitems field above: that one lists item types, this one pairs a block type with
    // its count.
    UserItem* entry = message.add_useitem();
    entry->set_itemid(used.type);
    entry->set_itemcount(used.count);
  }
  return message;
}

void HttpGameResultRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  const GameResultRequest message = buildMessage(result_);
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpGameResultRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  GameResultResponse answer;
  // An answer that cannot be read leaves the game data as it was.
  if (!readHttpResponse(&answer, response)) return;
  applyAnswer(answer);
}

bool HttpGameResultRequest::applyAnswer(const GameResultResponse& answer) {
  // Checked before the first write, so an answer with an error changes none of the game data.
  if (HttpRequestSupport::takeError(this, answer)) return false;
  GameData* data = GameData::shareData();
  data->setBaseScore(answer.addbasescore());
  data->levelBonus = answer.addlevelscore();
  data->achievementBonus = answer.addachievementscore();
  data->totalScore = answer.addtotalscore();
  data->setGold(answer.addgold());
  data->experience = answer.addexperience();
  // -1 marks a value the server left out, which keeps it apart from a real 0.
  data->oldLevel = answer.has_oldlevel() ? answer.oldlevel() : -1;
  data->oldHighScore = answer.has_oldhighscore() ? answer.oldhighscore() : -1;
  data->oldWeekScore = answer.has_oldweekscore() ? answer.oldweekscore() : -1;
  data->setSpecialFlag(answer.has_finishspecial() && answer.finishspecial());
  // The client keeps ranks as their low 32 bits.
  data->newRank = static_cast<int>(static_cast<uint32_t>(answer.newrank()));
  // 4294967301 would become 5, and 4294967295 would become -1.
  data->oldRank = static_cast<int>(static_cast<uint32_t>(answer.oldrank()));
  // Comes last, so anything the notice sets off finds the game data already filled in.
  if (answer.has_userinfo()) UserData::shareUserData()->notifyChanged(answer.userinfo());
  return true;
}
