#include "net/DeploySettings.h"

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/platform/FileUtils.h"

DeploySettings* DeploySettings::shareDeploySettings() {
  return engine::Singleton<DeploySettings>::get([] { return new DeploySettings(); });
}

DeploySettings::DeploySettings() { reload(); }

void DeploySettings::reload() {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const std::string overridePath = files->getWritablePath() + kFileName;
  std::string text = files->getStringFromFile(overridePath);
  std::string origin = overridePath;
  if (text.empty()) {
    text = files->getStringFromFile(kFileName);
    origin = files->fullPathForFilename(kFileName);
  }
  if (text.empty()) {
    settings_ = nlohmann::json::object();
    engine::log("deploy settings: \"%s\" not found (or empty); server address and keys are unset", kFileName);
    return;
  }
  loadFromText(text, origin);
}

bool DeploySettings::loadFromText(const std::string& text, const std::string& origin) {
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    settings_ = nlohmann::json::object();
    engine::log("deploy settings: %s is not a JSON object; server address and keys are unset",
                origin.c_str());
    return false;
  }
  settings_ = std::move(parsed);
  return true;
}

const nlohmann::json* DeploySettings::find(const std::string& key) const {
  auto exact = settings_.find(key);
  if (exact != settings_.end()) return &*exact;
  const nlohmann::json* node = &settings_;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = key.find('.', start);
    const std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (!node->is_object()) return nullptr;
    auto it = node->find(part);
    if (it == node->end()) return nullptr;
    node = &*it;
    if (dot == std::string::npos) return node;
    start = dot + 1;
  }
}

bool DeploySettings::hasKey(const std::string& key) const { return find(key) != nullptr; }

std::string DeploySettings::getString(const std::string& key, const std::string& defaultValue) const {
  const nlohmann::json* value = find(key);
  if (!value) return defaultValue;
  if (value->is_string()) return value->get<std::string>();
  if (value->is_number() || value->is_boolean()) return value->dump();
  return defaultValue;
}
