#pragma once

#include <nlohmann/json.hpp>
#include <string>

// Deployment data that differs between installations and must not live in the
// code: the server address, the cipher's default key, the payment developer
// information. Read from "deploy.json", a JSON object, looked up first in the
// writable folder (a local override) and then among the resources. Nested
// objects are reached as "section.key".
//
// Values are secrets or close to it: they are never logged.
class DeploySettings {
 public:
  static constexpr const char* kFileName = "deploy.json";

  static DeploySettings* shareDeploySettings();

  // The value at `key` as text (numbers and booleans in their JSON spelling);
  // `defaultValue` when the key is absent or holds an object, array or null.
  std::string getString(const std::string& key, const std::string& defaultValue = "") const;
  bool hasKey(const std::string& key) const;

  // Reads the file again; a missing or broken file leaves no settings and logs why.
  void reload();
  // Replaces the settings with those of a JSON text; false (and no settings) when
  // it is not a JSON object. `origin` names the source in the log.
  bool loadFromText(const std::string& text, const std::string& origin);

 private:
  DeploySettings();
  const nlohmann::json* find(const std::string& key) const;

  nlohmann::json settings_ = nlohmann::json::object();
};
