/*
 * Gives typed access to the engine's key-value store: each getter names the default returned while
 * its key is unset, and each setter writes straight to the store without keeping a copy here, so a
 * later read sees the latest value.
 */
#include "app/LocalSettings.h"

#include "engine/platform/UserDefault.h"

namespace {
engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
}  // namespace

int LocalSettings::getTutorialIndex() { return store()->getIntegerForKey(kTutorialIndex, 0); }

void LocalSettings::setTutorialIndex(int index) { store()->setIntegerForKey(kTutorialIndex, index); }

std::string LocalSettings::getPlatformType() { return store()->getStringForKey(kPlatformType, ""); }

void LocalSettings::setPlatformType(const std::string& type) {
  store()->setStringForKey(kPlatformType, type);
}

std::string LocalSettings::getPlatformId() { return store()->getStringForKey(kPlatformId, ""); }

void LocalSettings::setPlatformId(const std::string& id) { store()->setStringForKey(kPlatformId, id); }

// Overwrites both keys instead of removing them, and does so together, so no login kind is left
// beside an identity that is gone.
void LocalSettings::clearLogin() {
  setPlatformType("");
  setPlatformId("");
}

bool LocalSettings::isEffectOn() { return store()->getBoolForKey(kEffectOn, true); }

void LocalSettings::setEffectOn(bool on) { store()->setBoolForKey(kEffectOn, on); }

bool LocalSettings::isMusicOn() { return store()->getBoolForKey(kMusicOn, true); }

void LocalSettings::setMusicOn(bool on) { store()->setBoolForKey(kMusicOn, on); }

// User 42 gives "MessageData.42"; reading and writing both build the key here, so they cannot
// drift apart.
std::string LocalSettings::messageDataKey(int userId) { return kMessageDataPrefix + std::to_string(userId); }

std::string LocalSettings::getMessageData(int userId) {
  return store()->getStringForKey(messageDataKey(userId).c_str(), "");
}

void LocalSettings::setMessageData(int userId, const std::string& counts) {
  store()->setStringForKey(messageDataKey(userId).c_str(), counts);
}
