#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// The player's stored key/value settings.
//
// Format: one JSON object in "UserDefault.json" in the writable folder, keys
// mapping to JSON booleans, integers, numbers or strings (readable by hand and
// by nlohmann-json, which the engine links anyway). Every set rewrites the file
// atomically. A damaged file (not a JSON object, or nested deeper than any
// settings file) reads as empty and is logged; it is moved aside before the
// first new write to "UserDefault.json.damaged", or ".damaged.2", ".damaged.3"
// ... when earlier copies exist, so no damaged content is lost. Main thread only.
class UserDefault {
 public:
  static UserDefault* getInstance();
  // Forgets the in-memory state; the next getInstance() reads the file again.
  static void destroyInstance();

  bool getBoolForKey(const char* key, bool defaultValue = false);
  int getIntegerForKey(const char* key, int defaultValue = 0);
  float getFloatForKey(const char* key, float defaultValue = 0);
  double getDoubleForKey(const char* key, double defaultValue = 0);
  std::string getStringForKey(const char* key, const std::string& defaultValue = "");

  void setBoolForKey(const char* key, bool value);
  void setIntegerForKey(const char* key, int value);
  void setFloatForKey(const char* key, float value);
  void setDoubleForKey(const char* key, double value);
  void setStringForKey(const char* key, const std::string& value);

  static const char* fileName() { return "UserDefault.json"; }
  // The settings of a file's text; false when the text is damaged (not a JSON
  // object, or nested deeper than a settings file can be).
  static bool readSettingsText(const std::string& text, nlohmann::json& out);
  // The text a save writes for `values`.
  static std::string settingsText(const nlohmann::json& values);
  const std::string& getFilePath() const { return filePath_; }

 private:
  UserDefault();
  // Deeper JSON marks a damaged file; stored values are one level deep.
  static constexpr int kMaxNesting = 64;
  static constexpr int kMaxDamagedCopies = 1000;
  enum class Kind { Bool, Integer, Number, String };
  void load();
  const nlohmann::json* find(const char* key, Kind wanted);
  void store(const char* key, nlohmann::json value);
  bool moveDamagedFileAside();
  void save();

  std::string filePath_;
  nlohmann::json values_ = nlohmann::json::object();
  bool damagedFileInPlace_ = false;
};

}  // namespace engine
