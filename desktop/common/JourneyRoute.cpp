// The road a new player takes through the game, one row per screen. A row
// says what the player does to get there and what the screen shows then;
// the screens are known by their widget names (or, for a button without one,
// by its picture), exactly as the player sees them.
#include "Journey.h"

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

// The result's count-up skipped with a tap, then back to the ranking; its buttons
// wake only once the count-up is over, so a player taps again when nothing happened.
JourneyStep::Act resultToRanking() {
  return [](ScriptedPlayer& p) {
    constexpr int kTries = 3;
    for (int i = 0; i < kTries; ++i) {
      if (!p.tap("Panel")) return false;
      p.frames(Journey::kSettleFrames);
      if (!p.tap("ui_yellow_button")) return false;
      if (p.waitFor([&] { return !p.shows("ui_tongji"); }, Journey::kSettleFrames * 2)) return true;
    }
    return true;
  };
}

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
  return {
      // First start: once the pictures are loaded the title asks how to play; as a guest.
      {"login-choice", nothing(), sees("tourist_button")},
      {"guest-warning", tap("tourist_button"), sees("ok_btn"), 600, /*messageExpected=*/true},
      // Registration and the login chain end in the friends' ranking, the home.
      {"ranking", tap("ok_btn"), seesAll({"ui_game_rank", "ui_rank_item", "TopBarRoot", "EnergyRoot"})},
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
      // The item shop before a game: its own lesson first (the bullet upgrade), then one item bought.
      {"item-shop", tap("ui_button_next"), seesAll({"ui_daojushangdian", "ui_shop_start_btn"})},
      {"bullet-upgrade", tap("ui_bullet_upgrade_btn"), sees("ui_zidanshengji")},
      {"bullet-upgraded", tap("ok_btn"), seesText("TextArea", "Bullets upgraded!"), 600,
       /*messageExpected=*/true},
      {"item-chosen",
       then({tap("ok_btn"), pause(), remember("TopGoldNumTxt", gold), tapNth("ui_shop_item_btn", 0)}),
       changed("TopGoldNumTxt", gold)},
      // A whole game: it opens with its start offer, declined; played with drawn chains until
      // the time runs out; the continue offer declined; then the new score and the result.
      {"start-offer", tap("ui_shop_start_btn"), seesAll({"ui_special_item", "buy_btn"})},
      {"game", tap("close_btn"), seesBoard()},
      {"continue-offer", playUntil(sees("molishijian_title")), sees("molishijian_title")},
      {"new-score", tap("close_btn"), sees("ui_new_high_score")},
      // The result: the defeated enemies' cards land, its numbers count up.
      {"result", tap("ui_ok_btn"), seesAll({"ui_tongji", "ui_yellow_button"}), kScreenFrames, false, 60 * 4},
      // Back home: a heart fewer, the week's score on the player's row.
      // (The result's buttons wake once its count-up is skipped with a tap, or ends.)
      {"ranking-after-game", resultToRanking(), backTo("ui_game_rank", "ui_tongji")},
      // Pets: one draw.
      {"pets", tap("ui_button_shangdian"), sees("ui_lottery_btn")},
      {"pet-draw", tap("ui_lottery_btn"), seesAll({"lottery_root", "ui_tip"})},
      {"pets-after-draw", tap("ui_ok_btn"), backTo("pet_root", "lottery_root")},
      {"ranking-after-pets", tap("ui_close_btn"), backTo("ui_game_rank", "pet_root")},
      // Four games more open the special game: the ranking offers it, it is played, and its
      // gold goes to the luck wheel.
      anotherGame("ranking-after-game-2"),
      anotherGame("ranking-after-game-3"),
      anotherGame("ranking-after-game-4"),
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
