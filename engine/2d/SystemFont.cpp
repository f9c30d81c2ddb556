/*
 * Resolves font names to font files, opens one face per file and pixel size, and wraps UTF-8 text
 * into measured lines. A layout request goes from name to path, from path to cached face, and then
 * measures a growing line against the width limit. The singleton's cache owns the faces, so
 * callers only borrow the pointers. Without a usable face widths count as zero, and text then
 * breaks only at newlines.
 */
#include "engine/2d/SystemFont.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/2d/BitmapFont.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/";

std::string lowercase(std::string s) {
  // tolower is undefined for negative values, so each byte goes in as unsigned char.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool endsWith(const std::string& s, const std::string& suffix) {
  // The size test comes first because the unsigned subtraction would wrap for a string shorter
  // than the suffix.
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Picks the byte count by range and puts six bits in each trailing byte: U+20AC takes three bytes,
// E2 82 AC.
void appendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Ideographs and kana break anywhere; Latin text only at spaces.
bool breaksAnywhere(uint32_t cp) { return cp >= 0x2E80; }
}  // namespace

SystemFont* SystemFont::getInstance() {
  return Singleton<SystemFont>::get([] { return new SystemFont(); });
}

// A ".ttf" name missing from the package falls through to the table and, not being listed there,
// gets the default face.
std::string SystemFont::fontFileFor(const std::string& name) const {
  if (endsWith(lowercase(name), ".ttf")) {
    std::string packaged = FileUtils::getInstance()->fullPathForFilename(name);
    if (!packaged.empty()) return packaged;
  }
  // Keys must be lower case, since the lookup lowercases the name first.
  static const std::unordered_map<std::string, std::string> faces = {
      {"verdana-bold", "DejaVuSans-Bold.ttf"},
      {"verdana", "DejaVuSans.ttf"},
      {"helvetica", "DejaVuSans.ttf"},
      {"helvetica-bold", "DejaVuSans-Bold.ttf"},
      {"arial", "DejaVuSans.ttf"},
      {"arial-boldmt", "DejaVuSans-Bold.ttf"},
      {"arial bold", "DejaVuSans-Bold.ttf"},
      {"marker felt", "DejaVuSansCondensed-Bold.ttf"},
      {"markerfelt-thin", "DejaVuSansCondensed.ttf"},
      {"courier", "DejaVuSansMono.ttf"},
      {"times new roman", "DejaVuSerif.ttf"},
  };
  auto it = faces.find(lowercase(name));
  return std::string(kDejaVu) + (it == faces.end() ? "DejaVuSans.ttf" : it->second);
}

const FontFace* SystemFont::font(const std::string& name, int size) {
  size = std::max(1, size);
  std::string file = fontFileFor(name);
  // Keyed by file rather than name, so "Arial" and "Helvetica" at one size share a face.
  auto key = std::make_pair(file, size);
  auto it = faces_.find(key);
  if (it != faces_.end()) return it->second.get();
  std::string error;
  std::unique_ptr<FontFace> face = FontFace::open(file, size, error);
  if (!face) {
    engine::log("SystemFont: cannot open \"%s\" for \"%s\": %s", file.c_str(), name.c_str(), error.c_str());
    std::string fallback = std::string(kDejaVu) + "DejaVuSans.ttf";
    if (file != fallback) face = FontFace::open(fallback, size, error);
  }
  const FontFace* opened = face.get();
  faces_[key] = std::move(face);  // a failure is remembered too: logged once
  return opened;
}

float SystemFont::measure(const FontFace* face, const std::string& text) {
  if (!face || text.empty()) return 0;
  return static_cast<float>(face->measure(text));
}

// Counts trailing spaces, which layout() strips before it measures a line.
float SystemFont::lineWidth(const std::string& line, const std::string& name, int size) {
  return measure(font(name, size), line);
}

SystemFont::Layout SystemFont::layout(const std::string& text, const std::string& name, int size,
                                      float maxWidth) {
  Layout result;
  const FontFace* face = font(name, size);
  result.lineHeight = face ? static_cast<float>(face->lineSkip()) : static_cast<float>(size);

  auto pushLine = [&](std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    result.lineWidths.push_back(measure(face, line));
    result.lines.push_back(std::move(line));
  };

  std::vector<uint32_t> points = BitmapFont::decodeUtf8(text);
  std::string line;
  std::string lineAtBreak;  // the line up to the last break opportunity
  size_t breakIndex = 0;    // first code point after that opportunity
  bool haveBreak = false;
  for (size_t i = 0; i < points.size(); ++i) {
    uint32_t cp = points[i];
    if (cp == '\n') {
      pushLine(line);
      line.clear();
      haveBreak = false;
      continue;
    }
    if (line.empty() && cp == ' ' && maxWidth > 0 && !result.lines.empty())
      continue;  // no leading blank after a wrap
    std::string candidate = line;
    appendUtf8(candidate, cp);
    // The whole candidate is measured because shaping can make a line differ from the sum of its
    // characters. A space never forces a wrap, and an empty line takes any character, so one wider
    // than maxWidth still gets placed.
    if (maxWidth > 0 && !line.empty() && cp != ' ' && measure(face, candidate) > maxWidth) {
      // With room for five equal-width characters, "go home" overflows at "m": "go" is pushed and
      // reading resumes at "h", giving "go" and "home".
      if (haveBreak && breakIndex <= i) {
        pushLine(lineAtBreak);
        line.clear();
        haveBreak = false;
        i = breakIndex - 1;  // re-read the words after the break
        continue;
      }
      pushLine(line);
      line.clear();
      haveBreak = false;
      // No break opportunity, so the word is cut here; stepping back makes the same character open
      // the next line.
      --i;
      continue;
    }
    line = std::move(candidate);
    if (cp == ' ' || breaksAnywhere(cp)) {
      lineAtBreak = line;
      breakIndex = i + 1;
      // Latin text followed directly by an ideograph may also break between the two.
      haveBreak = true;
    } else if (i + 1 < points.size() && breaksAnywhere(points[i + 1])) {
      lineAtBreak = line;
      breakIndex = i + 1;
      haveBreak = true;
    }
  }
  // Runs even when nothing is left, so empty text yields one empty line and a final newline adds
  // one.
  pushLine(line);

  float widest = 0;
  for (float w : result.lineWidths) widest = std::max(widest, w);
  result.size = Size(std::ceil(widest), result.lineHeight * static_cast<float>(result.lines.size()));
  return result;
}

}  // namespace engine
