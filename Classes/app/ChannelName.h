#pragma once

#include <optional>

#include "config/XmlLoader.h"

// Which distribution build this is, from "channel.xml" (key "channel").
// The file is read once; a missing file or key means distribution 0.
class ChannelName {
 public:
  static ChannelName* shareChannelName();

  explicit ChannelName(const char* path);
  int getChannel() const;

  // Lets a desktop host pretend to be another distribution.
  void overrideChannel(int versionId) { override_ = versionId; }

 private:
  XmlLoader loader_;
  int channel_ = 0;
  std::optional<int> override_;
};

// The distribution's version id (sent to the server, picks logo and payment).
int getVersionID();
