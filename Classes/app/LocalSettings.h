#pragma once

#include <string>

// Every stored setting the game keeps, with its key and its default, so the
// keys are spelled in one place. The engine's stored settings persist them.
class LocalSettings {
 public:
  static constexpr const char* kTutorialIndex = "TUTORIAL_INDEX";
  static constexpr const char* kPlatformType = "PLATFORM_TYPE";
  static constexpr const char* kPlatformId = "PLATFORMID";
  static constexpr const char* kEffectOn = "WAV_ON";
  static constexpr const char* kMusicOn = "MID_ON";
  static constexpr const char* kMessageDataPrefix = "MessageData.";

  // Tutorial progress; 0 until the title scene first sets it.
  static int getTutorialIndex();
  static void setTutorialIndex(int index);

  // Login kind ("visit", "sinaweibo", "qqweibo", "CM_GameBase" or the server's name).
  static std::string getPlatformType();
  static void setPlatformType(const std::string& type);
  // Login identity.
  static std::string getPlatformId();
  static void setPlatformId(const std::string& id);
  // Logging out forgets both, so the title offers the login choice again.
  static void clearLogin();

  static bool isEffectOn();  // default on
  static void setEffectOn(bool on);
  static bool isMusicOn();  // default on
  static void setMusicOn(bool on);

  // Seen counts of the message lists, per account (the user id's low 32 bits).
  static std::string messageDataKey(int userId);
  static std::string getMessageData(int userId);
  static void setMessageData(int userId, const std::string& counts);
};
