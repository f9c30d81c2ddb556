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
// Property lists, JSON and font descriptions are mixed on purpose: every entry goes to every
// parser, so each also meets formats that are not its own. Among them are missing keys and values,
// numbers out of range, wrong types, unclosed tags, deep nesting and a character naming a page
// that was not declared.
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

// nested(2) gives two arrays inside each other, both properly closed, so depth is the one thing a
// parser can object to.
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
  // The fixed seed, with a generator whose output the standard defines, gives the same bytes on
  // every run, so a failure can be repeated.
  std::mt19937 rng(7);
  for (int i = 0; i < 200; ++i) {  // a fixed set of random byte strings
    // Lengths run from 0 to 299, and zero bytes may occur anywhere inside.
    std::string junk(static_cast<size_t>(rng() % 300), '\0');
    for (char& c : junk) c = static_cast<char>(rng());
    inputs.push_back(junk);
  }
  for (const std::string& input : inputs) {
    PropertyList plist;
    std::string error;
    // Reading damaged input is allowed; refusing it without a reason is not. This check comes
    // first because the later parsers share the same error string.
    if (!PropertyList::parse(input, plist, error)) {
      EXPECT_FALSE(error.empty());
    }
    ParticleConfig config;
    if (ParticleConfig::parse(input, "", config, error)) {
      EXPECT_GE(config.maxParticles, 0);
    }
    std::vector<ArmatureData> armatures;
    // When a description is accepted, its numbers must be usable: even the entry with a duration
    // of 1e300 and a negative frame rate may not leave a negative duration.
    if (ArmatureData::parseDescription(input, "damaged.ExportJson", armatures)) {
      for (const auto& a : armatures)
        for (const auto& m : a.movements) EXPECT_GE(m.duration, 0);
    }
    BitmapFont font;
    // The result is ignored because the font must stay usable either way: measuring with it after
    // a failed parse has to return normally. The input also serves as text, so the UTF-8 decoder
    // meets invalid sequences.
    font.parse(input, "", error);
    font.measure(input);
    BitmapFont::decodeUtf8(input);
  }
  PropertyList deep;
  std::string reason;
  EXPECT_FALSE(PropertyList::parse(nested(500), deep, reason)) << "deep nesting is refused";
}

// Bone lists as a damaged description may give them: every case must end, with
// each name once, parents first.
TEST(ParserRobustness, BonesAreOrderedParentsFirstWhateverTheList) {
  struct Case {
    std::string bones;
    std::vector<std::string> order;    // names as placed
    std::vector<std::string> parents;  // their parents after the repair
  };
  // In turn: a repeated name keeps its first entry; children listed before their parents are moved
  // behind them; a cycle is broken by making b a root with a under it; a bone that is its own
  // parent, or names an unknown one, becomes a root; and later duplicates are dropped together
  // with the parent they name, so the last list cannot form a cycle.
  const std::vector<Case> cases = {
      {R"([{"name":"a"},{"name":"a"}])", {"a"}, {""}},
      {R"([{"name":"c","parent":"b"},{"name":"b","parent":"a"},{"name":"a"}])",
       {"a", "b", "c"},
       {"", "a", "b"}},
      {R"([{"name":"a","parent":"b"},{"name":"b","parent":"a"}])", {"b", "a"}, {"", "b"}},
      {R"([{"name":"a","parent":"a"},{"name":"b","parent":"x"}])", {"a", "b"}, {"", ""}},
      {R"([{"name":"b","parent":"a"},{"name":"a"},{"name":"b"},{"name":"a","parent":"b"}])",
       {"a", "b"},
       {"", "a"}},
  };
  LogCapture quiet;
  for (const Case& c : cases) {
    std::vector<ArmatureData> armatures;
    ASSERT_TRUE(ArmatureData::parseDescription(
        R"({"armatures":[{"name":"x","bones":)" + c.bones + R"(,"movements":[]}]})", "bones.ExportJson",
        armatures))
        << c.bones;
    // Must hold before the first armature is indexed below.
    ASSERT_EQ(armatures.size(), 1u);
    std::vector<std::string> order, parents;
    for (const auto& bone : armatures[0].bones) {
      order.push_back(bone.name);
      parents.push_back(bone.parent);
    }
    EXPECT_EQ(order, c.order) << c.bones;
    // Compared apart from the order, since bones could be placed correctly and still keep a parent
    // that was dropped or not repaired.
    EXPECT_EQ(parents, c.parents) << c.bones;
  }
}
