#include "engine/platform/UserDefault.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

UserDefault* UserDefault::getInstance() {
  return Singleton<UserDefault>::get([] { return new UserDefault(); });
}

void UserDefault::destroyInstance() { Singleton<UserDefault>::destroy(); }

UserDefault::UserDefault() : filePath_(FileUtils::getInstance()->getWritablePath() + fileName()) { load(); }

void UserDefault::load() {
  std::error_code ec;
  if (!fs::exists(filePath_, ec)) return;  // first run: nothing stored yet
  std::string text = FileUtils::getInstance()->getStringFromFile(filePath_);
  json parsed;
  if (!readSettingsText(text, parsed)) {
    log("UserDefault: damaged settings file %s; starting with empty settings", filePath_.c_str());
    damagedFileInPlace_ = true;
    return;
  }
  values_ = std::move(parsed);
}

bool UserDefault::readSettingsText(const std::string& text, json& out) {
  // Settings are flat; a file nested deeper than any value we write is damaged,
  // and writing such a tree back would exhaust the stack.
  bool tooDeep = false;
  json parsed = json::parse(
      text,
      [&tooDeep](int depth, json::parse_event_t, json&) {
        if (depth > kMaxNesting) tooDeep = true;
        return !tooDeep;
      },
      /*allow_exceptions=*/false);
  if (tooDeep || parsed.is_discarded() || !parsed.is_object()) return false;
  out = std::move(parsed);
  return true;
}

std::string UserDefault::settingsText(const json& values) {
  // Invalid UTF-8 in a string would make dump() throw; replace it instead.
  return values.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}

const json* UserDefault::find(const char* key, Kind wanted) {
  if (!key) return nullptr;
  auto it = values_.find(key);
  if (it == values_.end()) return nullptr;
  bool matches = false;
  const char* wantedName = "";
  switch (wanted) {
    case Kind::Bool:
      matches = it->is_boolean();
      wantedName = "boolean";
      break;
    case Kind::Integer:
      matches = it->is_number_integer();
      wantedName = "integer";
      break;
    case Kind::Number:
      matches = it->is_number();
      wantedName = "number";
      break;
    case Kind::String:
      matches = it->is_string();
      wantedName = "string";
      break;
  }
  if (!matches) {
    log("UserDefault: key %s holds a %s, not a %s; using the default", key, it->type_name(), wantedName);
    return nullptr;
  }
  return &*it;
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
  const json* v = find(key, Kind::Bool);
  return v ? v->get<bool>() : defaultValue;
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
  const json* v = find(key, Kind::Integer);
  if (!v) return defaultValue;
  if (v->is_number_unsigned()) {
    auto u = v->get<unsigned long long>();
    if (u <= static_cast<unsigned long long>(std::numeric_limits<int>::max())) return static_cast<int>(u);
  } else {
    auto i = v->get<long long>();
    if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
      return static_cast<int>(i);
  }
  log("UserDefault: key %s is out of the integer range; using the default", key);
  return defaultValue;
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) {
  const json* v = find(key, Kind::Number);
  return v ? static_cast<float>(v->get<double>()) : defaultValue;
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue) {
  const json* v = find(key, Kind::Number);
  return v ? v->get<double>() : defaultValue;
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
  const json* v = find(key, Kind::String);
  return v ? v->get<std::string>() : defaultValue;
}

void UserDefault::setBoolForKey(const char* key, bool value) { store(key, value); }
void UserDefault::setIntegerForKey(const char* key, int value) { store(key, value); }

void UserDefault::setFloatForKey(const char* key, float value) { setDoubleForKey(key, value); }

void UserDefault::setDoubleForKey(const char* key, double value) {
  // JSON has no NaN or infinity; it would come back as null and read as the default.
  if (!std::isfinite(value)) {
    log("UserDefault: refused non-finite value for key %s", key ? key : "(null)");
    return;
  }
  store(key, value);
}

void UserDefault::setStringForKey(const char* key, const std::string& value) { store(key, value); }

void UserDefault::store(const char* key, json value) {
  if (!key) {
    log("UserDefault: refused a setting without a key");
    return;
  }
  values_[key] = std::move(value);
  save();
}

bool UserDefault::moveDamagedFileAside() {
  // Every damaged file keeps its own copy: ".damaged", then ".damaged.2", ...
  std::string aside;
  std::error_code ec;
  for (int number = 1; number <= kMaxDamagedCopies && aside.empty(); ++number) {
    std::string candidate = filePath_ + ".damaged" + (number == 1 ? "" : "." + std::to_string(number));
    if (!fs::exists(candidate, ec) && !ec) aside = candidate;
  }
  if (aside.empty()) {
    log("UserDefault: %d damaged copies of %s are kept already; not saving", kMaxDamagedCopies,
        filePath_.c_str());
    return false;
  }
  fs::rename(filePath_, aside, ec);
  std::error_code existsError;
  if (ec && fs::exists(filePath_, existsError)) {
    log("UserDefault: cannot keep the damaged %s as %s (%s); not saving", filePath_.c_str(), aside.c_str(),
        ec.message().c_str());
    return false;
  }
  log("UserDefault: kept the damaged settings file as %s", aside.c_str());
  damagedFileInPlace_ = false;
  return true;
}

void UserDefault::save() {
  if (damagedFileInPlace_ && !moveDamagedFileAside()) return;
  if (!FileUtils::getInstance()->writeFileAtomically(filePath_, settingsText(values_))) {
    log("UserDefault: could not save %s; the change is kept until the next save", filePath_.c_str());
  }
}

}  // namespace engine
