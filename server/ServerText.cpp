/*
 * Maps short keys to the English sentences shown to players, through one constant table and a
 * single lookup. The keys are shared by spelling with the handlers: ShopActions returns
 * "unknown_pack" as its refusal, and SocialActions asks for "friend_heart_message" to fill a
 * message. Nothing checks that a key used elsewhere has an entry, so a key must be renamed on both
 * sides together.
 */
#include "ServerText.h"

#include <unordered_map>

namespace {

// The table is built on the first call, which C++ makes safe when several threads arrive at once.
// After that it is only read, so lookups need no lock.
const std::unordered_map<std::string, std::string>& table() {
  // Keys must be unique: a repeated one compiles, but only one of its entries stays in the map.
  // Neighbouring string literals are joined without a gap, so a sentence split over two lines
  // needs its space inside the quotes. Numbers written out in a sentence, such as the 11
  // characters for nicknames, are plain text and do not follow a changed rule.
  static const std::unordered_map<std::string, std::string> texts = {
      {"bad_request", "The request could not be read. Please try again."},
      {"not_logged_in", "Your session has ended. Please log in again."},
      {"wrong_user", "This request belongs to another account."},
      {"server_busy", "The server is busy. Please try again in a moment."},
      {"unknown_account", "No account with this identity. Please start as a new guest."},
      {"unknown_platform", "This kind of login is not supported."},
      {"platform_taken", "This social account is already linked to another player."},
      {"already_bound", "This account is already linked to a social account."},
      {"nickname_empty", "Please enter a nickname."},
      {"nickname_long", "Nicknames have at most 11 characters."},
      {"nickname_chars", "Nicknames may use letters, digits, spaces, '_' and '-' only."},
      {"nickname_locked", "Log in to change your nickname."},
      {"no_hearts", "No hearts left. Wait for the next heart or buy more."},
      {"no_gold", "Not enough gold."},
      {"no_diamond", "Not enough diamonds."},
      {"no_friend_point", "Not enough friend points."},
      {"unknown_item", "This item is not sold."},
      {"offer_no_gold",
       "The items bought during this game cost more gold than your account holds. The game was not counted."},
      {"offer_no_diamond",
       "The items bought during this game cost more diamonds than your account holds. The game was not "
       "counted."},
      {"offer_no_friend_point",
       "The items bought during this game cost more friend points than your account holds. The game was not "
       "counted."},
      {"special_closed", "The lucky game is not open yet."},
      {"unknown_game", "This game is unknown."},
      {"game_finished", "This game has already been counted."},
      {"result_implausible", "This result cannot be right and was not counted."},
      {"lottery_closed", "No lucky spin is left for this game."},
      {"bullet_max", "The bullet is at its top level."},
      {"unknown_pack", "This pack is not sold."},
      {"unknown_offer", "This offer is not available."},
      {"unknown_pet", "This pet is unknown."},
      {"pet_not_owned", "You do not have this pet."},
      {"pet_slot_locked", "This pet slot is not unlocked."},
      {"pet_slots_full", "All pet slots are unlocked."},
      {"pet_already_equipped", "This pet is already equipped."},
      {"no_pets", "No pet can be drawn right now."},
      {"checkin_done", "Today's award has already been collected."},
      {"checkin_wrong_day", "This is not today's award."},
      {"heart_ask_wait", "You have asked for a heart recently. Please wait."},
      {"heart_sent_recently", "You sent this friend a heart recently."},
      {"unknown_friend", "This friend is not playing yet."},
      {"new_version", "A new version of the game is out."},
      {"pk_closed", "PK matches are not offered."},
      {"share_text", "I am playing Hex Puzzle! Join me: "},
      {"special_offer", "Your lucky game is ready: all gold, and a lucky wheel at the end. Play now?"},
      {"mission_content", "Play %d games to open the lucky game."},
      {"mission_help",
       "Every finished game counts. The lucky game gives gold and a spin of the lucky wheel."},
      {"welcome_message", "Welcome! Here is some gold to start with."},
      {"welcome_event", "Weekly ranking: the best score of the week counts. Good luck!"},
      {"friend_heart_message", "A heart for you!"},
      {"heart_beg_message", "Could you send me a heart?"},
      {"purchase_message", "Thank you for your purchase. Your diamonds are in your account."},
      {"checkin_pet", "Pet"},
      {"defence_desc", "Defence pets guard you in PK matches."},
  };
  return texts;
}

}  // namespace

// Returns a copy of the sentence exactly as stored. No formatting is done here, so
// "mission_content" comes back with its %d still in place.
std::string ServerText::get(const std::string& key) {
  auto it = table().find(key);
  // A missing key is not an error: get("abc") gives "abc", which makes the gap visible in the
  // output.
  return it == table().end() ? key : it->second;
}
