// Damaged package files must be refused with a reason, never crash or hang.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/2d/BitmapFont.h"
#include "engine/2d/ParticleConfig.h"
#include "engine/armature/ArmatureData.h"
#include "engine/base/Log.h"
#include "engine/textures/PropertyList.h"

using namespace engine;

namespace {
const std::vector<std::string> kDamaged = {
    "",
    "<",
    "<plist><dict><key>a</key></dict></plist>",
    "<plist><dict><string>no key</string></dict></plist>",
    "<plist><dict><key>n</key><real>1e999999</real><key>m</key><real>nan</real></dict></plist>",
    "<plist><unknown/></plist>",
    std::string(200, '[') + std::string(200, ']'),
    std::string(100000, '<'),
    "{\"armatures\": [ {\"name\": 5} ]}",
    "{\"frameRate\": -3, \"armatures\": [ {\"name\": \"a\", \"movements\": [ {\"name\": \"m\", \"duration\": "
    "1e300,"
    " \"tracks\": {\"b\": [ {\"frame\": \"x\"}, 7 ]}, \"events\": [ 3, {\"frame\": -1e30, \"name\": \"e\"} ] "
    "} ] } ]}",
    "common lineHeight=-1\npage id=999999999999 file=\"x\"\nchar id=-5 x=1",
    "common lineHeight=10\npage id=0 file=\"p.png\"\nchar id=65 x=0 y=0 width=4 height=4 page=7\n",
};

std::string nested(int depth) {
  std::string s = "<plist>";
  for (int i = 0; i < depth; ++i) s += "<array>";
  for (int i = 0; i < depth; ++i) s += "</array>";
  return s + "</plist>";
}
}  // namespace

TEST(ParserRobustness, DamagedInputIsRefusedOrReadSafely) {
  LogCapture quiet;
  std::vector<std::string> inputs = kDamaged;
  inputs.push_back(nested(500));
  std::mt19937 rng(7);
  for (int i = 0; i < 200; ++i) {  // a fixed set of random byte strings
    std::string junk(static_cast<size_t>(rng() % 300), '\0');
    for (char& c : junk) c = static_cast<char>(rng());
    inputs.push_back(junk);
  }
  for (const std::string& input : inputs) {
    PropertyList plist;
    std::string error;
    if (!PropertyList::parse(input, plist, error)) {
      EXPECT_FALSE(error.empty());
    }
    ParticleConfig config;
    if (ParticleConfig::parse(input, "", config, error)) {
      EXPECT_GE(config.maxParticles, 0);
    }
    std::vector<ArmatureData> armatures;
    if (ArmatureData::parseDescription(input, "damaged.ExportJson", armatures)) {
      for (const auto& a : armatures)
        for (const auto& m : a.movements) EXPECT_GE(m.duration, 0);
    }
    BitmapFont font;
    font.parse(input, "", error);
    font.measure(input);
    BitmapFont::decodeUtf8(input);
  }
  PropertyList deep;
  std::string reason;
  EXPECT_FALSE(PropertyList::parse(nested(500), deep, reason)) << "deep nesting is refused";
}
