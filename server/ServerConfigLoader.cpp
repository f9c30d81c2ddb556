/*
 * Turns JSON settings into a ServerConfig. fromFile reads the whole file and hands its text to
 * fromText, which insists on the cipher key, takes the optional texts when they are strings, and
 * leaves the release entry to readNewestClient. A false return comes with a reason in `error`, and
 * fromFile puts the path in front of it. Settings are stored as they are reached, so `config` is
 * complete only after a true return.
 */
#include "ServerConfigLoader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ClientVersion.h"

namespace {

// "newest_client": {"version": "1.1.0", "download": "https://...", "notice": "...", "forced": false}.
// An empty or absent version offers no release.
bool readNewestClient(const nlohmann::json& entry, ClientRelease& release, std::string& error) {
  // The reason starts with the entry's name and each failed check appends its own ending; both
  // successful exits clear it again.
  error = "\"newest_client\" ";
  if (!entry.is_object()) {
    error += "is not an object";
    return false;
  }
  // Gives a pointer into `entry`, or null when the name is absent or holds something other than a
  // string, so both cases fail the same way.
  auto text = [&entry](const char* name) -> const nlohmann::json* {
    auto it = entry.find(name);
    return it != entry.end() && it->is_string() ? &*it : nullptr;
  };
  const nlohmann::json* version = text("version");
  if (!version) {
    error += "has no \"version\" text";
    return false;
  }
  // {"version": ""} is accepted here without a download or notice, and resets the release to its
  // defaults.
  if (version->get<std::string>().empty()) {
    release = {};
    error.clear();
    return true;
  }
  if (!ClientVersion::parse(version->get<std::string>())) {
    error += "\"version\" is not dotted numbers (such as 1.1.0)";
    return false;
  }
  // The game opens the address through the system: a web address only.
  const nlohmann::json* download = text("download");
  const std::string address = download ? download->get<std::string>() : std::string();
  if (address.rfind("http://", 0) != 0 && address.rfind("https://", 0) != 0) {
    error += "\"download\" is not an http:// or https:// address";
    return false;
  }
  const nlohmann::json* notice = text("notice");
  if (!notice || notice->get<std::string>().empty()) {
    error += "has no \"notice\" text";
    return false;
  }
  auto forced = entry.find("forced");
  if (forced != entry.end() && !forced->is_boolean()) {
    error += "\"forced\" is not true or false";
    return false;
  }
  // The fields are written only after every check has passed, so a refused entry leaves `release`
  // as it was.
  release.version = version->get<std::string>();
  release.download = address;
  release.notice = notice->get<std::string>();
  release.forced = forced != entry.end() && forced->get<bool>();
  error.clear();
  return true;
}

}  // namespace

bool ServerConfigLoader::fromText(const std::string& text, ServerConfig& config, std::string& error) {
  nlohmann::json settings = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (settings.is_discarded() || !settings.is_object()) {
    error = "the settings are not a JSON object";
    return false;
  }
  auto key = settings.find("idea_default_key");
  unsigned char bytes[IdeaKey::kSize];
  // The type test must come before get<std::string>(), which throws on a value of another type.
  if (key == settings.end() || !key->is_string() || !IdeaKey::fromHex(key->get<std::string>(), bytes)) {
    error = "\"idea_default_key\" is missing or not 32 hex digits";
    return false;
  }
  config.defaultKey.set(bytes);
  auto secret = settings.find("payment_secret");
  // A value that is not a string counts as absent: the field keeps what the caller's config
  // already held.
  if (secret != settings.end() && secret->is_string()) config.paymentSecret = secret->get<std::string>();
  auto link = settings.find("share_link");
  if (link != settings.end() && link->is_string()) config.shareLink = link->get<std::string>();
  auto newest = settings.find("newest_client");
  if (newest != settings.end() && !readNewestClient(*newest, config.newestClient, error)) return false;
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
