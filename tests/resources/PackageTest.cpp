// The application package against the list of everything the game asks for
// (tools/art/manifest.json), and against the names the code and the
// configuration tables mention.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/2d/BitmapFont.h"
#include "engine/textures/PropertyList.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path kResources = GAME_RESOURCES_DIR;
// Relies on kResources being initialised just above and on the macro having no trailing slash,
// since parent_path() of "a/b/" is "a/b", not "a".
const fs::path kRepo = kResources.parent_path();

// A file that cannot be opened gives an empty string and no error, so callers notice it by a
// failed parse or a zero picture size.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Parsed once, on the first call. The reference to a static matters: the tests loop over
// manifest()[...].items(), and a document returned by value would be destroyed before such a loop
// ran. The sections they read must exist, because operator[] on a const json does not create a
// missing key.
const json& manifest() {
  static const json doc = json::parse(readFile(kRepo / "tools/art/manifest.json"));
  return doc;
}

// Textures named ".pvr.ccz" ship as the PNG of the same base name.
std::string shippedName(const std::string& name) {
  const std::string suffix = ".pvr.ccz";
  // The length test comes first so that the subtraction cannot wrap. "a.pvr.ccz" becomes "a.png",
  // while a bare ".pvr.ccz" stays as it is.
  if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
    return name.substr(0, name.size() - suffix.size()) + ".png";
  return name;
}

struct PictureSize {
  int width = 0, height = 0;
};

// Joins count bytes, highest first: 01 02 gives 258. The caller makes sure that the bytes exist
// and that count is at most 4. The cast keeps bytes from 0x80 up from being sign-extended.
uint32_t bigEndian(const std::string& bytes, size_t at, int count) {
  uint32_t v = 0;
  for (int i = 0; i < count; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// Reads the size from a PNG header or a JPEG frame marker; zero when neither.
PictureSize pictureSize(const fs::path& path) {
  const std::string bytes = readFile(path);
  // A PNG opens with an 8-byte signature, then the header chunk's length and type, which puts the
  // width at byte 16 and the height at byte 20.
  if (bytes.size() >= 24 && bytes.compare(1, 3, "PNG") == 0)
    return {static_cast<int>(bigEndian(bytes, 16, 4)), static_cast<int>(bigEndian(bytes, 20, 4))};
  if (bytes.size() >= 4 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
      static_cast<unsigned char>(bytes[1]) == 0xD8) {
    size_t at = 2;
    // The bound covers the furthest read below, byte at + 8. A damaged or cut file leaves the loop
    // and ends as size zero.
    while (at + 9 < bytes.size()) {
      if (static_cast<unsigned char>(bytes[at]) != 0xFF) break;
      const unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
      const uint32_t length = bigEndian(bytes, at + 2, 2);
      // These markers start a frame header: after the marker come two length bytes and one
      // precision byte, then the height and after it the width.
      if (marker >= 0xC0 && marker <= 0xC3)
        return {static_cast<int>(bigEndian(bytes, at + 7, 2)), static_cast<int>(bigEndian(bytes, at + 5, 2))};
      // The stored length counts its own two bytes but not the two of the marker. A segment at 2
      // with length 16 is followed by one at 20.
      at += 2 + length;
    }
  }
  return {};
}

// Records the failure itself, without ending the test, so callers just skip the file and go on
// with the next.
bool loadPlist(const fs::path& path, engine::PropertyList& out) {
  std::string error;
  const bool ok = engine::PropertyList::parse(readFile(path), out, error);
  EXPECT_TRUE(ok) << path << ": " << error;
  return ok;
}

std::string join(const std::vector<std::string>& names) {
  std::string all;
  for (const auto& n : names) all += "\n  " + n;
  return all;
}

// Every frame name of every atlas shipped in the package.
std::set<std::string> allAtlasFrames() {
  std::set<std::string> frames;
  for (const auto& entry : fs::recursive_directory_iterator(kResources)) {
    if (entry.path().extension() != ".plist") continue;
    engine::PropertyList plist;
    std::string error;
    // An unreadable list is passed over here; the tests that use loadPlist report those the
    // manifest names. Lists without a "frames" table, such as particle settings, add nothing.
    if (!engine::PropertyList::parse(readFile(entry.path()), plist, error)) continue;
    if (const auto* table = plist.find("frames"))
      for (const auto& [name, value] : table->entries()) frames.insert(name);
  }
  return frames;
}

}  // namespace

TEST(PackageTest, EveryNamedFileIsShipped) {
  std::vector<std::string> missing;
  size_t count = 0;
  for (const auto& [folder, names] : manifest()["files"].items())
    for (const auto& name : names) {
      ++count;
      const std::string rel = folder + shippedName(name.get<std::string>());
      // The existence check has to come first, as file_size throws for a missing file. An empty
      // file counts as missing.
      if (!fs::is_regular_file(kResources / rel) || fs::file_size(kResources / rel) == 0)
        missing.push_back(rel);
    }
  // Keeps the test from passing on an emptied manifest, where nothing would be looked up and so
  // nothing missing.
  EXPECT_GT(count, 200u);
  EXPECT_TRUE(missing.empty()) << "missing from Resources/:" << join(missing);
}

TEST(PackageTest, AtlasesHoldTheirFramesInsideTheirTextures) {
  for (const auto& [plistName, frames] : manifest()["atlases"].items()) {
    SCOPED_TRACE(plistName);
    engine::PropertyList plist;
    if (!loadPlist(kResources / plistName, plist)) continue;
    const auto* table = plist.find("frames");
    const auto* meta = plist.find("metadata");
    ASSERT_TRUE(table && meta);
    // The texture name is taken relative to the folder of the atlas description, not to Resources.
    const fs::path texture = (kResources / plistName).parent_path() / meta->stringFor("textureFileName");
    ASSERT_TRUE(fs::is_regular_file(texture)) << texture;
    const PictureSize size = pictureSize(texture);
    for (const auto& frame : frames) {
      const auto* entry = table->find(frame.get<std::string>());
      ASSERT_NE(entry, nullptr) << "no frame " << frame;
      engine::Rect rect;
      ASSERT_TRUE(engine::PropertyList::parseRect(entry->stringFor("frame"), rect)) << frame;
      // Compares the frame's right and bottom edges: x 100 with width 28 needs a texture at least
      // 128 wide. A texture whose size could not be read counts as 0 and fails here.
      EXPECT_LE(rect.origin.x + rect.size.width, size.width) << frame;
      EXPECT_LE(rect.origin.y + rect.size.height, size.height) << frame;
    }
  }
}

TEST(PackageTest, BlockFramesAndFixedPicturesHaveTheirSizes) {
  for (const auto& [plistName, sizes] : manifest()["frameSizes"].items()) {
    engine::PropertyList plist;
    if (!loadPlist(kResources / plistName, plist)) continue;
    for (const auto& [frame, wh] : sizes.items()) {
      // A list without a "frames" table ends in the same assertion as a missing frame instead of a
      // null dereference.
      const auto* entry = plist.find("frames") ? plist.find("frames")->find(frame) : nullptr;
      ASSERT_NE(entry, nullptr) << plistName << " " << frame;
      engine::Rect rect;
      ASSERT_TRUE(engine::PropertyList::parseRect(entry->stringFor("frame"), rect));
      EXPECT_EQ(rect.size.width, wh[0].get<int>()) << frame;
      EXPECT_EQ(rect.size.height, wh[1].get<int>()) << frame;
    }
  }
  for (const auto& [picture, wh] : manifest()["pictureSizes"].items()) {
    const PictureSize size = pictureSize(kResources / picture);
    EXPECT_EQ(size.width, wh[0].get<int>()) << picture;
    EXPECT_EQ(size.height, wh[1].get<int>()) << picture;
  }
}

// Each armature: the named movements and frame events, in order, and every
// display a frame of its own atlas ("<base>0.plist" beside the description
// unless the list names another).
TEST(PackageTest, ArmaturesHaveTheirMovementsEventsAndFrames) {
  for (const auto& [file, expected] : manifest()["armatures"].items()) {
    SCOPED_TRACE(file);
    // With exceptions turned off, broken JSON or an absent file comes back as a discarded value,
    // and the assertion below reports it under the traced file name.
    const json doc = json::parse(readFile(kResources / file), nullptr, false);
    ASSERT_FALSE(doc.is_discarded());
    const json* armature = nullptr;
    for (const auto& a : doc["armatures"])
      if (a["name"] == expected["armature"]) armature = &a;
    ASSERT_NE(armature, nullptr) << "no armature " << expected["armature"];

    // Cuts the extension by length alone, so the manifest's keys must end in it: "a.ExportJson"
    // gives "a" and the default atlas "a0.plist".
    const std::string base = file.substr(0, file.size() - std::string(".ExportJson").size());
    const std::string atlas = expected.value("atlas", base + "0.plist");
    std::set<std::string> atlasFrames;
    engine::PropertyList plist;
    if (loadPlist(kResources / atlas, plist) && plist.find("frames"))
      for (const auto& [name, value] : plist.find("frames")->entries()) atlasFrames.insert(name);

    std::map<std::string, const json*> movements;
    for (const auto& m : (*armature)["movements"]) movements[m["name"]] = &m;
    for (const auto& name : expected["movements"]) {
      // Checked before the lookup below, because operator[] on the map would insert a null pointer
      // for an unknown name and the dereference would crash.
      ASSERT_TRUE(movements.count(name)) << "no movement " << name;
      const json& movement = *movements[name];
      std::vector<std::string> events;
      for (const auto& e : movement["events"]) {
        // Frames count from 0, so with a duration of 30 the last valid event frame is 29.
        EXPECT_LT(e["frame"].get<int>(), movement["duration"].get<int>()) << e["name"];
        events.push_back(e["name"]);
      }
      // The event list is compared, order included, just for movements that the manifest gives
      // one.
      if (expected["events"].contains(name)) {
        EXPECT_EQ(events, expected["events"][name].get<std::vector<std::string>>());
      }
      for (const auto& [bone, keys] : movement["tracks"].items())
        for (const auto& key : keys) {
          // A key without a display shows nothing and passes.
          const std::string display = key.value("display", "");
          EXPECT_TRUE(display.empty() || atlasFrames.count(display)) << bone << " shows " << display;
        }
    }
  }
}

TEST(PackageTest, BitmapFontsCarryTheirGlyphs) {
  for (const auto& [file, chars] : manifest()["fonts"].items()) {
    SCOPED_TRACE(file);
    const fs::path path = kResources / file;
    auto font = engine::RefPtr<engine::BitmapFont>(new engine::BitmapFont);
    font->release();  // the pointer keeps the only reference
    std::string error;
    // The trailing slash makes the page names come back relative to Resources, which is how they
    // are opened below.
    const std::string folder = fs::path(file).parent_path().string() + "/";
    ASSERT_TRUE(font->parse(readFile(path), folder, error)) << error;
    // The glyph rectangles are checked against page 0 alone, so a second page would make those
    // checks meaningless.
    ASSERT_EQ(font->getPages().size(), 1u);
    const PictureSize page = pictureSize(kResources / font->getPages()[0]);
    ASSERT_GT(page.width, 0) << font->getPages()[0];
    for (char c : chars.get<std::string>()) {
      // Through unsigned char a byte from 0x80 up stays a positive glyph code where char is
      // signed.
      const auto* glyph = font->glyph(static_cast<unsigned char>(c));
      ASSERT_NE(glyph, nullptr) << "no glyph '" << c << "'";
      EXPECT_GT(glyph->xAdvance, 0) << c;
      EXPECT_LE(glyph->rect.origin.x + glyph->rect.size.width, page.width) << c;
      EXPECT_LE(glyph->rect.origin.y + glyph->rect.size.height, page.height) << c;
    }
  }
}

TEST(PackageTest, ParticleTexturesAreShipped) {
  for (const auto& file : manifest()["files"]["particles/"]) {
    engine::PropertyList plist;
    const fs::path path = kResources / "particles" / file.get<std::string>();
    if (!loadPlist(path, plist)) continue;
    EXPECT_GT(plist.numberFor("maxParticles"), 0) << path;
    const std::string texture = plist.stringFor("textureFileName");
    // An empty texture name fails too, since the path is then the folder itself and not a regular
    // file.
    EXPECT_TRUE(fs::is_regular_file(path.parent_path() / texture)) << path << " needs " << texture;
  }
}

// Names written in the game's code and configuration tables must resolve: as
// a shipped file in some folder, or (pictures) as a frame of a shipped atlas.
TEST(PackageTest, NamesInCodeAndTablesResolve) {
  // The "re" delimiter is needed because the pattern itself contains )", which would end a plain
  // raw string. Only a whole literal matches, so a format such as "a%d.png" is left out: % is not
  // among the allowed characters.
  const std::regex quoted(R"re("([A-Za-z0-9_./-]+\.(png|jpg|plist|pvr\.ccz|fnt|ExportJson|mp3))")re");
  const std::regex xmlValue(R"re(>\s*([A-Za-z0-9_./-]+\.(png|jpg|plist|pvr\.ccz|fnt|ExportJson|mp3))\s*<)re");
  // Written at run time into the writable folder, not shipped.
  const std::set<std::string> runtimeOnly = {"share.png"};

  std::set<std::string> shipped;
  for (const auto& entry : fs::recursive_directory_iterator(kResources))
    if (entry.is_regular_file()) {
      // Each file is entered twice, as "fonts/a.fnt" and as "a.fnt", so a name without its folder
      // resolves too. generic_string() keeps the slashes the same on each platform.
      const std::string rel = fs::relative(entry.path(), kResources).generic_string();
      shipped.insert(rel);
      shipped.insert(entry.path().filename().string());
    }
  const std::set<std::string> frames = allAtlasFrames();

  std::vector<fs::path> sources;
  if (fs::is_directory(kRepo / "Classes"))
    for (const auto& entry : fs::recursive_directory_iterator(kRepo / "Classes"))
      if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
        sources.push_back(entry.path());
  for (const auto& entry : fs::directory_iterator(kResources))
    if (entry.path().extension() == ".xml") sources.push_back(entry.path());

  std::vector<std::string> unresolved;
  for (const auto& source : sources) {
    const std::string text = readFile(source);
    const std::regex& pattern = source.extension() == ".xml" ? xmlValue : quoted;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
      // The lookup uses the shipped name, while the report below keeps the name as written, so it
      // can be searched for in the source.
      const std::string name = shippedName((*it)[1].str());
      if (runtimeOnly.count(name) || shipped.count(name) || frames.count(name)) continue;
      unresolved.push_back(fs::relative(source, kRepo).generic_string() + ": " + (*it)[1].str());
    }
  }
  EXPECT_TRUE(unresolved.empty()) << "names not in the package:" << join(unresolved);
}
