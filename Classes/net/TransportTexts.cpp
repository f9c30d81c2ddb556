/*
 * Looks each failure text up in the text table at the time of the call and substitutes a built-in
 * English sentence when the lookup comes back empty.
 */
#include "net/TransportTexts.h"

#include "config/TextLoader.h"

namespace {

std::string textOr(const char* key, const char* fallback) {
  std::string text = TextLoader::shareTextLoader()->getString(key);
  return text.empty() ? fallback : text;
}

}  // namespace

std::string TransportTexts::connectionFailure() {
  return textOr("connect_error", "Cannot reach the game server. Please check your network and try again.");
}

std::string TransportTexts::unexplainedServerError() {
  return textOr("server_error", "The game server could not do this just now. Please try again later.");
}
