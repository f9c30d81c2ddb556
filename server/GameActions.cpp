#include "GameActions.h"

#include <algorithm>
#include <array>
#include <set>

#include "AccountSnapshot.h"
#include "AccountStore.h"
#include "ActionTable.h"
#include "Catalogue.h"
#include "EnemyLineUp.h"
#include "GameRules.h"
#include "Protocol.pb.h"
#include "Rankings.h"
#include "SecureRandom.h"
#include "Wallet.h"

namespace {

constexpr int kItemPack = 5;  // stands for items 1 to 4 together
constexpr int kFirstOfferItem = 9;
constexpr int kLastOfferItem = 12;
constexpr int64_t kRetryWindowMs = 60 * 1000;

// An item taken into a game: one owned is used up, otherwise its price is paid.
std::string payForItem(ActionContext& c, Wallet& wallet, int itemId, int64_t gameId, const char* action) {
  LedgerReason reason{action, gameId, {}, "item " + std::to_string(itemId)};
  if (wallet.spendItem(itemId, 1, reason)) return {};
  std::optional<Catalogue::Price> price = Catalogue(c.tx).itemPrice(itemId);
  Wallet::Currency currency;
  if (!price || !Wallet::currencyOfPriceType(price->currency, currency)) return "unknown_item";
  if (!wallet.spend(currency, price->amount, reason)) return Wallet::shortageText(currency);
  return {};
}

// The offers bought during a game (items 9 to 12): the game took their prices
// from the balance the player saw at once, so they are paid at their list
// price before the game's own gold comes in, never from items in stock. An
// offer the balance cannot cover refuses the whole result.
std::string payForOffers(ActionContext& c, Wallet& wallet, const GameResultRequest& request, int64_t gameId) {
  const std::set<int> bought(request.buyitemsingame().begin(), request.buyitemsingame().end());
  Catalogue catalogue(c.tx);
  for (int item : bought) {
    std::optional<Catalogue::Price> price;
    if (item >= kFirstOfferItem && item <= kLastOfferItem) price = catalogue.itemPrice(item);
    Wallet::Currency currency;
    if (!price || !Wallet::currencyOfPriceType(price->currency, currency)) return "unknown_item";
    if (!wallet.spend(currency, price->amount, {"result", gameId, {}, "item " + std::to_string(item)}))
      return Wallet::offerShortageText(currency);
  }
  return {};
}

std::string newGame(ActionContext& c, const NewGameRequest& request, NewGameResponse& answer) {
  answer.set_nbpetmoneytype(0);
  answer.set_nbpetmoney(0);
  if (request.pk()) return "pk_closed";
  AccountStore accounts(c.tx, c.now);
  std::optional<Account> account = accounts.loadProgress(c.userId);
  if (!account) return "unknown_account";

  // The same request sent twice (a retry) starts one game only.
  if (request.requestid() != 0) {
    SqlRows earlier = c.tx.query(
        "SELECT id FROM games WHERE user_id = ? AND request_id = ? AND finished = 0 AND started > ?",
        {c.userId, request.requestid(), c.now - kRetryWindowMs});
    if (!earlier.empty()) {
      answer.set_newgameid(earlier[0].integer(0));
      AccountSnapshot::fillAfterCommit(c, c.userId, *answer.mutable_userinfo());
      return {};
    }
  }

  std::set<int> items(request.useitem().begin(), request.useitem().end());
  for (int item : items)
    if (item < 1 || item > 8) return "unknown_item";
  if (items.count(kItemPack))
    for (int covered = 1; covered <= 4; ++covered) items.erase(covered);

  const int64_t gameId =
      c.tx.insert("INSERT INTO games (user_id, request_id, special, started) VALUES (?, ?, ?, ?)",
                  {c.userId, request.requestid(), int64_t{request.isspecial() ? 1 : 0}, c.now});
  Wallet wallet(c.tx, c.userId, c.now);
  if (request.isspecial()) {
    // The special game is a gift the server offered; it costs no heart.
    if (!account->specialOpen) return "special_closed";
    c.tx.execute("UPDATE accounts SET special_open = 0 WHERE id = ?", {c.userId});
  } else if (!wallet.spend(Wallet::Currency::Heart, 1, {"new", gameId, {}, {}})) {
    return "no_hearts";
  }
  for (int item : items) {
    const std::string refusal = payForItem(c, wallet, item, gameId, "new");
    if (!refusal.empty()) return refusal;
  }

  answer.set_newgameid(gameId);
  // Spending changed balances only: the pets and the bullet are as loaded.
  AccountSnapshot::fillAfterCommit(c, c.userId, *answer.mutable_userinfo());
  // The equipped pets and the enemies come from the catalogue, which a game
  // does not change. The special game fights no one: its heroes mend the board.
  const std::array<int, 3> equip{account->equip[0], account->equip[1], account->equip[2]};
  const bool special = request.isspecial();
  const int level = account->level;
  c.fillAfterCommit([&answer, equip, special, level](StorageTransaction& tx) {
    Catalogue catalogue(tx);
    for (int slot : equip) {
      if (slot <= 0) continue;
      if (std::optional<Catalogue::Pet> pet = catalogue.pet(slot))
        Catalogue::fillPetInfo(*pet, *answer.add_attactpets());
    }
    if (!special)
      for (const Catalogue::Pet& enemy : EnemyLineUp::forLevel(catalogue, level))
        EnemyLineUp::fillEnemyInfo(enemy, *answer.add_defensepets());
  });
  answer.set_bulletatk(account->bulletLevel);
  return {};
}

std::string result(ActionContext& c, const GameResultRequest& request, GameResultResponse& answer) {
  SqlRows games =
      c.tx.query("SELECT user_id, special, started, finished FROM games WHERE id = ?", {request.newgameid()});
  // Another player's game reads as unknown: its existence is none of this player's business.
  if (games.empty() || games[0].integer(0) != c.userId) return "unknown_game";
  if (games[0].integer(3) != 0) return "game_finished";
  const bool special = games[0].integer(1) != 0;
  const int64_t elapsedMs = c.now - games[0].integer(2);
  if (elapsedMs > GameRules::kMaxGameMs) return "unknown_game";
  const int64_t seconds = std::max<int64_t>(0, elapsedMs / 1000) + GameRules::kResultSlackSeconds;
  if (request.score() < 0 || request.gold() < 0 || request.monsterlevel() < 0 ||
      request.monsterlevel() > EnemyLineUp::kEnemiesPerGame ||
      request.score() > seconds * GameRules::kMaxScorePerSecond ||
      request.gold() > seconds * GameRules::kMaxGoldPerSecond)
    return "result_implausible";

  AccountStore accounts(c.tx, c.now);
  std::optional<Account> before = accounts.loadProgress(c.userId);
  if (!before) return "unknown_account";
  Wallet wallet(c.tx, c.userId, c.now);
  const int64_t gameId = request.newgameid();
  const std::string unpaid = payForOffers(c, wallet, request, gameId);
  if (!unpaid.empty()) return unpaid;

  const int score = special ? 0 : request.score();
  const int levelScore = special ? 0 : before->level * 100;
  const int total = score + levelScore;
  const bool newHigh = total > before->highScore;
  int experience = special ? 0 : 10 + std::min(90, score / 2000);
  int level = before->level;
  int exp = before->experience + experience;
  int levelUps = 0;
  while (level < GameRules::kMaxLevel && exp >= level * GameRules::kExperiencePerLevel) {
    exp -= level * GameRules::kExperiencePerLevel;
    ++level;
    ++levelUps;
  }
  int toward = before->gamesTowardSpecial;
  bool open = before->specialOpen;
  if (!special && !open && ++toward >= GameRules::kGamesTowardSpecial) {
    toward = 0;
    open = true;
  }
  // The game's gold comes in with the rest of the progress: one write of the row.
  c.tx.execute(
      "UPDATE accounts SET level = ?, experience = ?,"
      " high_score = CASE WHEN high_score > ? THEN high_score ELSE ? END,"
      " week_score = CASE WHEN week_score > ? THEN week_score ELSE ? END,"
      " games_toward_special = ?, special_open = ?, gold = gold + ? WHERE id = ?",
      {int64_t{level}, int64_t{exp}, int64_t{total}, int64_t{total}, int64_t{total}, int64_t{total},
       int64_t{toward}, int64_t{open ? 1 : 0}, int64_t{request.gold()}, c.userId});
  wallet.noteGrant(Wallet::Currency::Gold, request.gold(), {"result", gameId, {}, {}});
  if (levelUps > 0)
    wallet.grant(Wallet::Currency::Diamond, levelUps * GameRules::kLevelUpDiamond,
                 {"level_up", gameId, {}, {}});
  c.tx.execute("UPDATE games SET finished = ?, score = ?, gold = ?, lottery_gold = ? WHERE id = ?",
               {c.now, int64_t{score}, int64_t{request.gold()}, int64_t{request.gold()}, gameId});

  answer.set_addbasescore(score);
  answer.set_addlevelscore(levelScore);
  answer.set_addachievementscore(0);
  answer.set_addtotalscore(total);
  answer.set_addgold(request.gold());
  answer.set_addexperience(experience);
  // The old values are sent only when beaten: the client shows the new-score
  // and level-up screens for what it is told.
  if (levelUps > 0) answer.set_oldlevel(before->level);
  if (newHigh) answer.set_oldhighscore(before->highScore);
  if (total > before->weekScore) answer.set_oldweekscore(before->weekScore);
  answer.set_levelupdiamond(levelUps * GameRules::kLevelUpDiamond);
  answer.set_finishspecial(special);
  // Both places are counted once the result is committed, the old one from
  // the score the player had before it, so that no ranking is read while the
  // database is held for writing.
  const int64_t userId = c.userId;
  const int64_t now = c.now;
  const int64_t oldWeekScore = before->weekScore;
  c.fillAfterCommit([&answer, userId, now, oldWeekScore](StorageTransaction& tx) {
    const Rankings::Places places = Rankings(tx, now).placesAmongFriends(userId, oldWeekScore);
    answer.set_oldrank(places.with);
    answer.set_newrank(places.now);
  });
  AccountSnapshot::fillAfterCommit(c, c.userId, *answer.mutable_userinfo());
  return {};
}

// The wheel's multipliers and their weights: the first wheel, then the smaller second.
struct Sector {
  int multiple, weight;
};
const Sector kFirstWheel[] = {{20, 3}, {10, 7}, {5, 15}, {4, 25}, {2, 50}};
const Sector kSecondWheel[] = {{10, 3}, {5, 7}, {3, 15}, {2, 25}, {1, 50}};

template <std::size_t N>
int spinWheel(const Sector (&wheel)[N]) {
  int total = 0;
  for (const Sector& sector : wheel) total += sector.weight;
  int pick = static_cast<int>(SecureRandom::below(static_cast<uint64_t>(total)));
  for (const Sector& sector : wheel) {
    if (pick < sector.weight) return sector.multiple;
    pick -= sector.weight;
  }
  return wheel[N - 1].multiple;
}

int spinPrice(int spinsDone) { return spinsDone * GameRules::kLotterySpinDiamond; }

std::string lottery(ActionContext& c, const LotteryRequest& request, LotteryResponse& answer) {
  SqlRows games =
      c.tx.query("SELECT user_id, special, finished, lottery_spins, lottery_gold FROM games WHERE id = ?",
                 {request.gameid()});
  if (games.empty() || games[0].integer(0) != c.userId) return "unknown_game";
  const int spins = games[0].number(3);
  if (games[0].integer(1) == 0 || games[0].integer(2) == 0 || spins >= GameRules::kMaxLotterySpins)
    return "lottery_closed";
  Wallet wallet(c.tx, c.userId, c.now);
  const LedgerReason reason{"lottery", request.gameid(), {}, {}};
  if (!wallet.spend(Wallet::Currency::Diamond, spinPrice(spins), reason)) return "no_diamond";
  const int multiple = spins == 0 ? spinWheel(kFirstWheel) : spinWheel(kSecondWheel);
  const int64_t base = games[0].integer(4);
  const int64_t won = std::min<int64_t>(base * multiple, 100000000);
  // The game's gold was paid with its result; each spin adds what it multiplies on top.
  wallet.grant(Wallet::Currency::Gold, static_cast<int>(won - base), reason);
  c.tx.execute("UPDATE games SET lottery_spins = ?, lottery_gold = ? WHERE id = ?",
               {int64_t{spins + 1}, won, request.gameid()});
  const int left = GameRules::kMaxLotterySpins - spins - 1;
  answer.set_tmies(left);
  answer.set_multiple(multiple);
  answer.set_goldbase(static_cast<int>(won));
  answer.set_needdiamond(left > 0 ? spinPrice(spins + 1) : 0);
  answer.set_islottery(left > 0);
  answer.set_result(true);
  AccountSnapshot::fillFor(c.tx, c.userId, c.now, *answer.mutable_userinfo());
  return {};
}

std::string bullet(ActionContext& c, const bulletUpRequest&, bulletUpResponse& answer) {
  std::optional<Account> account = AccountStore(c.tx, c.now).load(c.userId);
  if (!account) return "unknown_account";
  auto priceOf = [&](int level) {
    return c.tx.query("SELECT price, price_type FROM bullet_levels WHERE level = ?", {int64_t{level}});
  };
  // Whatever happens, the answer tells the level and the next price as they stand.
  auto describe = [&](const Account& state) {
    answer.set_bulletlevel(state.bulletLevel);
    SqlRows next = priceOf(state.bulletLevel + 1);
    answer.set_nextprice(next.empty() ? 0 : next[0].number(0));
    answer.set_type(next.empty() ? 0 : next[0].number(1));
    AccountSnapshot::fill(c.tx, state, c.now, *answer.mutable_userinfo());
  };
  describe(*account);
  SqlRows next = priceOf(account->bulletLevel + 1);
  if (next.empty()) return "bullet_max";
  Wallet::Currency currency;
  if (!Wallet::currencyOfPriceType(next[0].number(1), currency)) return "unknown_item";
  Wallet wallet(c.tx, c.userId, c.now);
  if (!wallet.spend(currency, next[0].number(0),
                    {"bullet", 0, {}, "level " + std::to_string(account->bulletLevel + 1)}))
    return Wallet::shortageText(currency);
  c.tx.execute("UPDATE accounts SET bullet_level = bullet_level + 1 WHERE id = ?", {c.userId});
  answer.Clear();
  describe(*AccountStore(c.tx, c.now).load(c.userId));
  return {};
}

}  // namespace

void GameActions::registerAll(ActionTable& table) {
  table.add<NewGameRequest, NewGameResponse>(
      "new", [](const NewGameRequest& r) { return Claim::user(r.userid()); }, newGame);
  table.add<GameResultRequest, GameResultResponse>(
      "result", [](const GameResultRequest& r) { return Claim::user(r.userid()); }, result);
  table.add<LotteryRequest, LotteryResponse>(
      "lottery", [](const LotteryRequest& r) { return Claim::user(r.userid()); }, lottery);
  table.add<bulletUpRequest, bulletUpResponse>(
      "bullet", [](const bulletUpRequest& r) { return Claim::user(r.userid()); }, bullet);
}
