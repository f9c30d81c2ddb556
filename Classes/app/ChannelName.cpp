#include "app/ChannelName.h"

#include "engine/base/Singleton.h"

ChannelName* ChannelName::shareChannelName() {
  return engine::Singleton<ChannelName>::get([] { return new ChannelName("channel.xml"); });
}

// Read as a number and cut toward zero: "7.9" is distribution 7.
ChannelName::ChannelName(const char* path) : loader_(path) {
  float value = loader_.getFloatValue("channel");
  // Out-of-range values cannot name a distribution; the cast would be undefined.
  channel_ = (value > -2147483648.0f && value < 2147483648.0f) ? static_cast<int>(value) : 0;
}

int ChannelName::getChannel() const { return override_.value_or(channel_); }

int getVersionID() { return ChannelName::shareChannelName()->getChannel(); }
