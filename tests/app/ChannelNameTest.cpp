#include <gtest/gtest.h>

#include "app/ChannelName.h"
#include "tests/support/ScratchFolder.h"

TEST(ChannelName, VersionIdIsTheChannelNumberCutTowardZero) {
  ScratchFolder folder;
  const std::pair<const char*, int> cases[] = {
      {"<channel type=\"value\">7.9</channel>", 7}, {"<channel type=\"value\"></channel>", 0},
      {"<channel type=\"value\">8</channel>", 8},   {"<channel type=\"value\">-2.5</channel>", -2},
      {"<other type=\"value\">2</other>", 0},       {"<channel type=\"value\">1e30</channel>", 0},
  };
  for (const auto& [body, expected] : cases) {
    const std::string path = folder.write("channel.xml", std::string("<root>") + body + "</root>");
    EXPECT_EQ(ChannelName(path.c_str()).getChannel(), expected) << body;
  }
  EXPECT_EQ(ChannelName((folder.path() + "absent.xml").c_str()).getChannel(), 0);
}

TEST(ChannelName, ShippedFileIsThePlainDistributionAndAHostMayOverrideIt) {
  ChannelName shipped("channel.xml");
  EXPECT_EQ(shipped.getChannel(), 0);
  shipped.overrideChannel(8);
  EXPECT_EQ(shipped.getChannel(), 8);
}
