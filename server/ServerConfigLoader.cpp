#include "ServerConfigLoader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

bool ServerConfigLoader::fromText(const std::string& text, ServerConfig& config, std::string& error) {
  nlohmann::json settings = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (settings.is_discarded() || !settings.is_object()) {
    error = "the settings are not a JSON object";
    return false;
  }
  auto key = settings.find("idea_default_key");
  unsigned char bytes[IdeaKey::kSize];
  if (key == settings.end() || !key->is_string() || !IdeaKey::fromHex(key->get<std::string>(), bytes)) {
    error = "\"idea_default_key\" is missing or not 32 hex digits";
    return false;
  }
  config.defaultKey.set(bytes);
  auto secret = settings.find("payment_secret");
  if (secret != settings.end() && secret->is_string()) config.paymentSecret = secret->get<std::string>();
  auto link = settings.find("share_link");
  if (link != settings.end() && link->is_string()) config.shareLink = link->get<std::string>();
  return true;
}

bool ServerConfigLoader::fromFile(const std::string& path, ServerConfig& config, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  if (!fromText(text.str(), config, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}
