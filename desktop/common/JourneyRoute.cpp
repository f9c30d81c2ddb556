// The road a new player takes through the game, one row per screen. A row
// says what the player does to get there and what the screen shows then;
// the screens are known by their widget names (or, for a button without one,
// by its picture), exactly as the player sees them.
#include <string>

#include "Journey.h"
#include "engine/2d/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextLabel.h"

using namespace journey;

namespace {

// Frames a screen of the road below is given to come.
constexpr int kScreenFrames = 60 * 30;

// The item shop's own lesson, when it asks for it (its mask is up): the bullet upgrade.
bool followShopLesson(ScriptedPlayer& p) {
  if (!p.shows("mask")) return true;
  return p.tap("ui_bullet_upgrade_btn") && p.waitForName("ui_zidanshengji", kScreenFrames) &&
         p.tap("ok_btn") &&
         p.waitFor([&] { return p.textOf("TextArea") == "Bullets upgraded!"; }, kScreenFrames) &&
         p.tap("ok_btn") && p.waitFor([&] { return !p.shows("confirm_box"); }, kScreenFrames);
}

// The result's count-up skipped with a tap, then the named button; its buttons
// wake only once the count-up is over, so a player taps again when nothing happened.
JourneyStep::Act leaveResultBy(const std::string& button) {
  return [button](ScriptedPlayer& p) {
    constexpr int kTries = 3;
    for (int i = 0; i < kTries; ++i) {
      if (!p.tap("Panel")) return false;
      p.frames(Journey::kSettleFrames);
      if (!p.tap(button)) return false;
      if (p.waitFor([&] { return !p.shows("ui_tongji"); }, Journey::kSettleFrames * 2)) return true;
    }
    return true;
  };
}

// The picture an image shows, as its file ends.
bool showsPicture(const engine::Node* node, const std::string& file) {
  auto* image = dynamic_cast<const engine::ui::ImageView*>(node);
  if (!image) return false;
  const std::string& name = image->getTextureName();
  return name.size() >= file.size() && name.compare(name.size() - file.size(), file.size(), file) == 0;
}

// The hearts the energy bar shows: its full hearts, and "+N" beside them past five.
int heartsShown(const ScriptedPlayer& p) {
  constexpr int kShownHearts = 5;
  int hearts = 0;
  for (int i = 1; i <= kShownHearts; ++i)
    if (showsPicture(p.find("heart_" + std::to_string(i)), "/ui_peach.png")) ++hearts;
  const std::string extra = p.textOf("ui_heart_extra");
  if (hearts == kShownHearts && extra.size() > 1 && extra[0] == '+') hearts += std::atoi(extra.c_str() + 1);
  return hearts;
}

JourneyStep::Act rememberHearts(std::shared_ptr<int> into) {
  return [into](ScriptedPlayer& p) {
    *into = heartsShown(p);
    return p.shows("EnergyRoot");
  };
}
JourneyStep::Sight oneHeartFewer(std::shared_ptr<const int> before) {
  return [before](const ScriptedPlayer& p) { return heartsShown(p) == *before - 1; };
}

// The ranking's scores, row after row.
std::string scoresShown(const ScriptedPlayer& p) {
  std::string scores;
  for (engine::Node* row : p.findAll("ui_item_score"))
    if (auto* label = dynamic_cast<engine::ui::TextLabel*>(row)) scores += label->getText() + ";";
  return scores;
}
JourneyStep::Act rememberScores(std::shared_ptr<std::string> into) {
  return [into](ScriptedPlayer& p) {
    *into = scoresShown(p);
    return !into->empty();
  };
}
// The week's score on the ranking: changed when the game beat it (the new score
// was shown), the same otherwise.
JourneyStep::Sight weekScoreShown(std::shared_ptr<const std::string> before,
                                  std::shared_ptr<const bool> beaten) {
  return [before, beaten](const ScriptedPlayer& p) {
    const std::string now = scoresShown(p);
    return !now.empty() && (now != *before) == *beaten;
  };
}
JourneyStep::Act noteShown(const std::string& name, std::shared_ptr<bool> into) {
  return [name, into](ScriptedPlayer& p) {
    *into = p.shows(name);
    return true;
  };
}

// Touches the card of the pet the player holds (the one showing its name),
// after pulling the list until the card is inside its view.
bool tapHeldPet(ScriptedPlayer& p) {
  engine::Node* list = p.find("ui_pet_list");
  engine::Node* name = p.find("ui_pet_name");
  if (!list || !name || !name->getParent()) return false;
  engine::Node* card = name->getParent();
  const engine::Vec2 bottom = list->convertToWorldSpace(engine::Vec2(0, 0));
  const float height = list->getContentSize().height;
  const float margin = card->getContentSize().height / 2;
  constexpr int kPulls = 5;
  for (int pull = 0; pull < kPulls; ++pull) {
    const float y = ScriptedPlayer::middleOf(card).y;
    if (y >= bottom.y + margin && y <= bottom.y + height - margin) {
      p.tapAt(ScriptedPlayer::middleOf(card));
      return true;
    }
    const engine::Vec2 from(bottom.x + list->getContentSize().width / 2, bottom.y + height / 2);
    const float by = bottom.y + height / 2 - y;
    std::vector<engine::Vec2> path{from};
    constexpr int kMoves = 10;
    for (int k = 1; k <= kMoves; ++k) path.emplace_back(from.x, from.y + by * k / kMoves);
    p.draw(path);
    p.frames(Journey::kSettleFrames);
  }
  return false;
}

// The offers of items at a game's start and end, declined.
const Answers kDeclineOffers = {{"ui_special_item", "close_btn"}};

// From the ranking through the item shop into a game (its start offer declined).
JourneyStep::Act startAGame() {
  return [](ScriptedPlayer& p) {
    if (!p.tap("ui_button_next") || !p.waitForName("ui_shop_start_btn", kScreenFrames)) return false;
    p.frames(Journey::kSettleFrames);
    return followShopLesson(p) && p.tap("ui_shop_start_btn");
  };
}

// The dialogs after a game (a new score, a level reached) answered until the result shows.
JourneyStep::Act answerUntilResult() {
  return [](ScriptedPlayer& p) {
    return p.waitFor(
        [&] {
          if (p.shows("ui_tongji")) return true;
          if (p.shows("ui_new_high_score") || p.shows("ui_level_up")) {
            p.frames(Journey::kSettleFrames);
            p.tap("ui_ok_btn");
          }
          return false;
        },
        kScreenFrames);
  };
}

// Closes the dialog by its button when the dialog is shown.
JourneyStep::Act closeIfShown(const std::string& dialog, const std::string& button) {
  return [dialog, button](ScriptedPlayer& p) { return !p.shows(dialog) || p.tap(button); };
}

JourneyStep::Act resultToRanking() { return leaveResultBy("ui_yellow_button"); }

JourneyStep::Sight boardOrOffer() {
  return [](const ScriptedPlayer& p) { return p.shows("ui_special_item") || seesBoard()(p); };
}

// Both switches show off.
JourneyStep::Sight soundOff() {
  return
      [](const ScriptedPlayer& p) { return p.shows("wav_off") && !p.shows("wav_on") && !p.shows("mid_on"); };
}

JourneyStep::Sight afterGame() { return seesAny({"ui_new_high_score", "ui_level_up", "ui_tongji"}); }

// One more whole game, from the ranking back to it.
JourneyStep anotherGame(const std::string& name) {
  return {
      name,
      then({startAGame(), playUntil(afterGame(), kDeclineOffers), answerUntilResult(), resultToRanking()}),
      backTo("ui_game_rank", "ui_tongji")};
}

}  // namespace

std::vector<JourneyStep> journeyRoute() {
  auto hearts = std::make_shared<std::string>();
  auto gold = std::make_shared<std::string>();
  auto diamonds = std::make_shared<std::string>();
  auto heartsBefore = std::make_shared<int>(0);
  auto scores = std::make_shared<std::string>();
  auto beaten = std::make_shared<bool>(false);
  return {
      // First start: once the pictures are loaded the lessons' first game opens with its
      // story; read on, its hand shows the first chain to draw.
      {"first-lesson", nothing(), seesLesson()},
      {"first-chain-lesson", followLessons(seesHand()), allOf({seesBoard(), seesHand(), seesLesson()}),
       kScreenFrames, false, 20},
      // The player follows the hand and reads the lessons through the first game; its
      // last tap leads to the title, which asks how to play: as a guest.
      {"title-after-lessons", followLessons(sees("tourist_button")), sees("tourist_button")},
      {"guest-warning", tap("tourist_button"), sees("ok_btn"), 600, /*messageExpected=*/true},
      // Registration and the login chain end in the friends' ranking, the home.
      {"ranking", tap("ok_btn"), seesAll({"ui_game_rank", "ui_rank_item", "TopBarRoot", "EnergyRoot"})},
      // The item shop's lesson sends the player to the pet shop, for a first pet.
      {"shop-lesson", tap("ui_button_next"), allOf({seesAll({"mask", "ui_pet_shop_btn"}), seesLesson()})},
      {"pet-lesson", tap("ui_pet_shop_btn"), allOf({sees("ui_lottery_btn"), seesLesson()})},
      {"first-pet-drawn", tap("ui_lottery_btn"), seesAll({"lottery_root", "ui_tip"})},
      {"equip-lesson", tap("ui_ok_btn"), allOf({backTo("pet_root", "lottery_root"), seesLesson()})},
      {"first-pet", tapHeldPet, sees("ui_use_pet")},
      {"first-pet-equipped", tap("ui_use_pet"), allOf({backTo("pet_root", "ui_use_pet"), gone("mask")})},
      // The hero game: the pet fights beside the player, the lessons guide the first moves.
      {"hero-game",
       then({tap("ui_close_btn"), waitUntil(sees("ui_shop_start_btn")), pause(), tap("ui_shop_start_btn")}),
       allOf({seesBoard(), seesLesson()})},
      {"hero-game-over", followLessons(afterGame()), afterGame()},
      {"hero-result", answerUntilResult(), seesAll({"ui_tongji", "ui_green_button"}), kScreenFrames, false,
       60 * 4},
      // Played again from the result, the item shop gives the last lesson: the bullet upgrade.
      {"bullet-lesson", leaveResultBy("ui_green_button"),
       allOf({seesAll({"mask", "ui_bullet_upgrade_btn"}), seesLesson()})},
      {"bullet-upgrade", tap("ui_bullet_upgrade_btn"), sees("ui_zidanshengji")},
      {"lessons-done", tap("ok_btn"), seesText("TextArea", "Bullets upgraded!"), 600,
       /*messageExpected=*/true},
      // Past the lessons: home, and the road of every day.
      {"ranking-after-lessons",
       then({tap("ok_btn"), waitUntil(gone("confirm_box")), pause(), tap("ui_close_btn")}),
       backTo("ui_game_rank", "ui_shop_start_btn")},
      {"heart-shop", tap("ui_heart_add_btn"), sees("heart_box")},
      {"ranking-again", tap("close_btn"), backTo("ui_game_rank", "heart_box")},
      // The gold shop, and diamonds bought through the (simulated) payment service, which
      // confirms the payment to the server.
      {"gold-shop", tap("TopAddGoldBtn"), sees("GoldShop_root")},
      {"diamond-shop", tap("TopAddCrystalBtn"), seesAll({"ImageView_diamondshop", "button_buy"})},
      {"diamonds-bought", then({remember("TopCrystalNumTxt", diamonds), tap("button_buy")}),
       seesText("TextArea", "Purchase complete! Your diamonds are waiting in your inbox."), 600,
       /*messageExpected=*/true},
      // The inbox: a friend's heart, the welcome gold and the purchase's notice, each accepted with one tap.
      {"inbox", then({tap("ok_btn"), pause(), tap("ImageView_close"), pause(), tap("ui_button_xinxi")}),
       allOf({sees("sys_message_root"), changed("TopCrystalNumTxt", diamonds)})},
      {"inbox-friends", tap("ui_tab_normal_2"), sees("ui_message_btn")},
      {"heart-accepted", then({remember("ui_heart_extra", hearts), tap("ui_message_btn")}),
       changed("ui_heart_extra", hearts)},
      {"inbox-system", tap("ui_tab_normal_4"), sees("ui_message_btn")},
      {"gold-accepted", then({remember("TopGoldNumTxt", gold), tapNth("ui_message_btn", 0)}),
       changed("TopGoldNumTxt", gold)},
      {"purchase-notice-read", tapNth("ui_message_btn", 0), backTo("sys_message_root", "ui_message_btn")},
      // The daily sign-in: today's award.
      {"sign-in", then({tap("ui_close_btn"), pause(), tap("ui_button_chengjiu")}), sees("sign_in_root")},
      {"signed-in", tap("btn_get"), seesText("TextArea", "Signed in! Today's reward has been added."), 600,
       true},
      {"ranking-after-sign-in", then({tap("ok_btn"), pause(), tap("btn_close")}),
       backTo("ui_game_rank", "sign_in_root")},
      // The item shop before a game, one item bought.
      {"item-shop", then({rememberHearts(heartsBefore), rememberScores(scores), tap("ui_button_next")}),
       seesAll({"ui_daojushangdian", "ui_shop_start_btn"})},
      {"item-chosen", then({remember("TopGoldNumTxt", gold), tapNth("ui_shop_item_btn", 0)}),
       changed("TopGoldNumTxt", gold)},
      // A whole game: it opens with its start offer, declined; played with drawn chains until
      // the time runs out; the continue offer declined; then the new score and the result.
      {"start-offer", tap("ui_shop_start_btn"), seesAll({"ui_special_item", "buy_btn"})},
      {"game", tap("close_btn"), seesBoard()},
      // The continue offer comes only when the high score is within reach, the new
      // score only when it is beaten.
      {"continue-offer",
       playUntil(seesAny({"molishijian_title", "ui_new_high_score", "ui_level_up", "ui_tongji"})),
       sees("molishijian_title"), kScreenFrames, false, Journey::kSettleFrames,
       seesAny({"ui_new_high_score", "ui_level_up", "ui_tongji"})},
      {"new-score", closeIfShown("molishijian_title", "close_btn"), sees("ui_new_high_score"), kScreenFrames,
       false, Journey::kSettleFrames, seesAny({"ui_level_up", "ui_tongji"})},
      // The result: the defeated enemies' cards land, its numbers count up.
      {"result", then({noteShown("ui_new_high_score", beaten), answerUntilResult()}),
       seesAll({"ui_tongji", "ui_yellow_button"}), kScreenFrames, false, 60 * 4},
      // Back home: a heart fewer, the week's score on the player's row.
      // (The result's buttons wake once its count-up is skipped with a tap, or ends.)
      {"ranking-after-game", resultToRanking(),
       allOf({backTo("ui_game_rank", "ui_tongji"), oneHeartFewer(heartsBefore),
              weekScoreShown(scores, beaten)})},
      // Pets: one draw.
      {"pets", tap("ui_button_shangdian"), sees("ui_lottery_btn")},
      {"pet-draw", tap("ui_lottery_btn"), seesAll({"lottery_root", "ui_tip"})},
      {"pets-after-draw", tap("ui_ok_btn"), backTo("pet_root", "lottery_root")},
      {"ranking-after-pets", tap("ui_close_btn"), backTo("ui_game_rank", "pet_root")},
      // Five games (the lessons' hero game among them) open the special game: the ranking offers it, it is
      // played, and its
      // gold goes to the luck wheel.
      anotherGame("ranking-after-game-2"),
      anotherGame("ranking-after-game-3"),
      {"special-game-offer",
       then({startAGame(), playUntil(afterGame(), kDeclineOffers), answerUntilResult(), resultToRanking()}),
       seesText("TextArea", "Your lucky game is ready: all gold, and a lucky wheel at the end. Play now?"),
       kScreenFrames, /*messageExpected=*/true},
      {"special-game", tap("ok_btn"), boardOrOffer()},
      {"luck-wheel", playUntil(sees("luck_draw_root"), kDeclineOffers), sees("luck_draw_root")},
      // Spun once: the wheel's buttons grey while it turns and its prize is told to the server.
      {"luck-wheel-spun", tap("select"), sees("unselect")},
      {"ranking-after-luck-wheel", then({waitUntil(backTo("close", "unclose")), tap("close")}),
       backTo("ui_game_rank", "luck_draw_root")},
      // Settings: sound off, still off when the dialog reads the stored switches again, then log out.
      {"settings", tap("ui_button_shezhi"), seesAll({"ui_logout_btn", "wav_off", "mid_off"})},
      {"sound-on", then({tap("wav_off"), pause(), tap("mid_off")}), seesAll({"wav_on", "mid_on"})},
      {"sound-off", then({pause(), tap("wav_off"), pause(), tap("mid_off")}), soundOff()},
      {"settings-again", then({tap("close"), waitUntil(gone("set_bg")), pause(), tap("ui_button_shezhi")}),
       allOf({sees("ui_logout_btn"), soundOff()})},
      {"logged-out", tap("ui_logout_btn"), sees("tourist_button")},
  };
}
