// The road a new player takes through the game, one row per screen. A row
// says what the player does to get there and what the screen shows then;
// the screens are known by their widget names (or, for a button without one,
// by its picture), exactly as the player sees them.
#include "Journey.h"

using namespace journey;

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
      {"result", tap("ui_ok_btn"), seesAll({"ui_tongji", "ui_yellow_button"})},
      // Back home: a heart fewer, the week's score on the player's row.
      // (The result's buttons wake once its count-up is skipped with a tap, or ends.)
      {"ranking-after-game", then({tap("Panel"), pause(), tap("ui_yellow_button")}),
       backTo("ui_game_rank", "ui_tongji")},
      // Pets: one draw.
      {"pets", tap("ui_button_shangdian"), sees("ui_lottery_btn")},
      {"pet-draw", tap("ui_lottery_btn"), seesAll({"lottery_root", "ui_tip"})},
      {"pets-after-draw", tap("ui_ok_btn"), backTo("pet_root", "lottery_root")},
  };
}
