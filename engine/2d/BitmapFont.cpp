/*
 * Reads text font descriptions into glyph, kerning and page tables, and answers layout questions
 * from them. load() looks in a process-wide cache first; otherwise it reads the file, has parse()
 * fill a new font and caches it only if parsing succeeds. measure() decodes its UTF-8 text to code
 * points and then looks up advances and kerning in those tables. No textures are opened here:
 * pages are kept as file names.
 */
#include "engine/2d/BitmapFont.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
std::unordered_map<std::string, RefPtr<BitmapFont>>& cache() {
  static std::unordered_map<std::string, RefPtr<BitmapFont>> fonts;
  return fonts;
}

// key=value pairs of one line; values may be quoted.
std::map<std::string, std::string> readPairs(const std::string& line) {
  std::map<std::string, std::string> pairs;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    size_t eq = line.find('=', i);
    if (eq == std::string::npos) break;
    std::string key = line.substr(i, eq - i);
    // The first key still has the line's kind in front, so only the part after the last space
    // counts: "common lineHeight=32" gives the key "lineHeight".
    size_t space = key.find_last_of(' ');
    if (space != std::string::npos) key = key.substr(space + 1);
    i = eq + 1;
    std::string value;
    if (i < line.size() && line[i] == '"') {
      // A quoted value may hold spaces and equals signs; without a closing quote it runs to the
      // end of the line.
      size_t close = line.find('"', i + 1);
      if (close == std::string::npos) close = line.size();
      value = line.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      size_t end = line.find(' ', i);
      if (end == std::string::npos) end = line.size();
      value = line.substr(i, end - i);
      i = end;
    }
    pairs[key] = value;
  }
  return pairs;
}

// False when the key is absent or its value does not start with a number. Text after the digits is
// ignored, so "12px" reads as 12.
bool number(const std::map<std::string, std::string>& pairs, const char* key, long& out) {
  auto it = pairs.find(key);
  if (it == pairs.end()) return false;
  char* end = nullptr;
  out = std::strtol(it->second.c_str(), &end, 10);
  return end != it->second.c_str();
}

std::string folderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}
}  // namespace

// The result is borrowed: the cache holds the reference, so a caller that keeps the font beyond
// purgeCache() must retain it. Failures are not cached, so the next call reads the file again.
BitmapFont* BitmapFont::load(const std::string& fntFile) {
  auto& fonts = cache();
  auto it = fonts.find(fntFile);
  if (it != fonts.end()) return it->second.get();
  std::string text = FileUtils::getInstance()->getStringFromFile(fntFile);
  if (text.empty()) {
    engine::log("BitmapFont: font \"%s\" is missing or empty", fntFile.c_str());
    return nullptr;
  }
  RefPtr<BitmapFont> font(new BitmapFont());
  font->release();  // the RefPtr holds the only reference
  std::string error;
  if (!font->parse(text, folderOf(fntFile), error)) {
    engine::log("BitmapFont: broken font \"%s\": %s", fntFile.c_str(), error.c_str());
    return nullptr;
  }
  fonts[fntFile] = font;
  return font.get();
}

void BitmapFont::purgeCache() { cache().clear(); }

// Entries are added to what the font already holds, and a repeated id replaces the earlier one. On
// failure the tables stay partly filled, so load() drops such a font.
bool BitmapFont::parse(const std::string& text, const std::string& folder, std::string& error) {
  std::istringstream in(text);
  std::string line;
  bool sawCommon = false;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string kind = line.substr(0, line.find(' '));
    auto pairs = readPairs(line);
    long v = 0;
    auto bad = [&](const char* what) {
      error = "line " + std::to_string(lineNumber) + ": " + what;
      return false;
    };
    if (kind == "common") {
      if (!number(pairs, "lineHeight", v) || v <= 0) return bad("common line without a positive lineHeight");
      lineHeight_ = static_cast<float>(v);
      base_ = number(pairs, "base", v) ? static_cast<float>(v) : lineHeight_;
      sawCommon = true;
    } else if (kind == "page") {
      long id = 0;
      if (!number(pairs, "id", id) || id < 0 || id > 255 || !pairs.count("file"))
        return bad("page without id/file");
      // Ids index the vector, so gaps become empty names: a first page with id 2 makes three
      // entries.
      if (pages_.size() <= static_cast<size_t>(id)) pages_.resize(static_cast<size_t>(id) + 1);
      pages_[static_cast<size_t>(id)] = folder + pairs["file"];
    } else if (kind == "char") {
      long id = 0, x = 0, y = 0, w = 0, h = 0;
      if (!number(pairs, "id", id) || !number(pairs, "x", x) || !number(pairs, "y", y) ||
          !number(pairs, "width", w) || !number(pairs, "height", h) || id < 0 || w < 0 || h < 0)
        return bad("char line lacks id/x/y/width/height");
      Glyph g;
      g.rect =
          Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
      g.xOffset = number(pairs, "xoffset", v) ? static_cast<float>(v) : 0;
      g.yOffset = number(pairs, "yoffset", v) ? static_cast<float>(v) : 0;
      g.xAdvance = number(pairs, "xadvance", v) ? static_cast<float>(v) : static_cast<float>(w);
      g.page = number(pairs, "page", v) ? static_cast<int>(v) : 0;
      glyphs_[static_cast<uint32_t>(id)] = g;
    } else if (kind == "kerning") {
      long first = 0, second = 0, amount = 0;
      if (!number(pairs, "first", first) || !number(pairs, "second", second) ||
          !number(pairs, "amount", amount))
        return bad("kerning line lacks first/second/amount");
      kernings_[{static_cast<uint32_t>(first), static_cast<uint32_t>(second)}] = static_cast<int>(amount);
    }
    // info, chars and kernings count lines carry nothing we need.
  }
  if (!sawCommon) {
    error = "no common line";
    return false;
  }
  if (pages_.empty()) {
    error = "no page line";
    return false;
  }
  // Checked only after the whole text is read, because a char line may come before the page line
  // it refers to.
  for (const auto& [id, g] : glyphs_)
    if (g.page < 0 || static_cast<size_t>(g.page) >= pages_.size()) {
      error = "char " + std::to_string(id) + " names an unknown page";
      return false;
    }
  return true;
}

const BitmapFont::Glyph* BitmapFont::glyph(uint32_t codePoint) const {
  auto it = glyphs_.find(codePoint);
  return it == glyphs_.end() ? nullptr : &it->second;
}

int BitmapFont::kerning(uint32_t first, uint32_t second) const {
  auto it = kernings_.find({first, second});
  return it == kernings_.end() ? 0 : it->second;
}

// A missing glyph adds nothing and leaves `previous` alone, so its neighbours are kerned as a
// pair. With advances of 10 and 9 and a kerning of -2 the width is 10 - 2 + 9 = 17. Empty text
// still measures one line high.
Size BitmapFont::measure(const std::string& utf8) const {
  float widest = 0, x = 0;
  int lines = 1;
  uint32_t previous = 0;
  for (uint32_t c : decodeUtf8(utf8)) {
    if (c == '\n') {
      widest = std::max(widest, x);
      x = 0;
      previous = 0;
      ++lines;
      continue;
    }
    const Glyph* g = glyph(c);
    if (!g) continue;
    if (previous) x += static_cast<float>(kerning(previous, c));
    x += g->xAdvance;
    previous = c;
  }
  widest = std::max(widest, x);
  return Size(widest, lineHeight_ * static_cast<float>(lines));
}

std::vector<uint32_t> BitmapFont::decodeUtf8(const std::string& utf8) {
  std::vector<uint32_t> out;
  size_t i = 0;
  while (i < utf8.size()) {
    auto b = static_cast<unsigned char>(utf8[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0 || (i + static_cast<size_t>(extra) >= utf8.size() && extra > 0)) {
      ++i;  // stray or truncated byte: skipped
      continue;
    }
    // The mask keeps the lead byte's payload bits, and each continuation byte adds six more. For
    // the bytes C3 A9, C3 & 1F is 3, and 3 * 64 + 41 is 233.
    uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto cont = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
      if ((cont & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (cont & 0x3F);
    }
    // Only the lead byte is dropped, so a valid character right after it is still decoded.
    if (!ok) {
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

}  // namespace engine
