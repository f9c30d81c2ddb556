/*
 * Builds a tree of PropertyList values from an XML property list and reads typed values back out
 * of it. parse has tinyxml2 check the XML, then PropertyListReader walks the elements recursively,
 * one value an element. Scalars are kept as their text plus a kind, and are converted when
 * asString, asNumber or asBool is called; the lookups by key go through find and then one of
 * these. The last functions read brace expressions such as "{1,2}" into points, sizes and
 * rectangles.
 */
#include "engine/textures/PropertyList.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <cstring>

namespace engine {

class PropertyListReader {
 public:
  // Fills `out` from one element and calls itself with depth + 1 for the members of a dict or
  // array. The first error ends the whole walk with false, and `out` may then be partly filled.
  // The top value has depth 0, so depth 64 is the last one accepted.
  static bool read(const tinyxml2::XMLElement* element, PropertyList& out, std::string& error, int depth) {
    // Nesting this deep only comes from hostile input; stop before the stack does.
    if (depth > 64) {
      error = "nesting too deep";
      return false;
    }
    const char* tag = element->Name();
    const char* text = element->GetText();
    // GetText gives null for an element without text, so <string/> becomes an empty string.
    std::string value = text ? text : "";
    if (!std::strcmp(tag, "dict")) {
      out.kind_ = PropertyList::Kind::Dict;
      for (const auto* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (std::strcmp(child->Name(), "key") != 0) {
          error = std::string("expected <key> in <dict>, found <") + child->Name() + ">";
          return false;
        }
        const char* keyText = child->GetText();
        // A key and its value are neighbouring elements, not parent and child.
        const auto* valueElement = child->NextSiblingElement();
        if (!valueElement) {
          error = std::string("key \"") + (keyText ? keyText : "") + "\" has no value";
          return false;
        }
        PropertyList entry;
        if (!read(valueElement, entry, error, depth + 1)) return false;
        // A repeated key keeps its last value, and a key without text is stored under "".
        out.dict_[keyText ? keyText : ""] = std::move(entry);
        // Steps onto the value, so the loop's own step lands on the next key; without this the
        // value would be taken for a key.
        child = valueElement;
      }
    } else if (!std::strcmp(tag, "array")) {
      out.kind_ = PropertyList::Kind::Array;
      for (const auto* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        PropertyList item;
        if (!read(child, item, error, depth + 1)) return false;
        out.array_.push_back(std::move(item));
      }
    } else if (!std::strcmp(tag, "string")) {
      out.kind_ = PropertyList::Kind::String;
      out.scalar_ = value;
    } else if (!std::strcmp(tag, "integer")) {
      out.kind_ = PropertyList::Kind::Integer;
      out.scalar_ = value;
    } else if (!std::strcmp(tag, "real")) {
      out.kind_ = PropertyList::Kind::Real;
      out.scalar_ = value;
    } else if (!std::strcmp(tag, "true") || !std::strcmp(tag, "false")) {
      out.kind_ = PropertyList::Kind::Bool;
      // The tag name itself is stored, "true" or "false", which asBool and asNumber compare with.
      out.scalar_ = tag;
    } else if (!std::strcmp(tag, "date")) {
      out.kind_ = PropertyList::Kind::Date;
      out.scalar_ = value;
    } else if (!std::strcmp(tag, "data")) {
      out.kind_ = PropertyList::Kind::Data;
      out.scalar_ = value;
    } else {
      error = std::string("unknown element <") + tag + ">";
      return false;
    }
    return true;
  }
};

bool PropertyList::parse(const std::string& xml, PropertyList& out, std::string& error) {
  // Clears old content first, so nothing from an earlier parse mixes with the new tree.
  out = PropertyList();
  tinyxml2::XMLDocument doc;
  if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
    error = std::string("not well-formed XML: ") + (doc.ErrorStr() ? doc.ErrorStr() : "?");
    return false;
  }
  const auto* root = doc.RootElement();
  if (!root || std::strcmp(root->Name(), "plist") != 0) {
    error = "the root element is not <plist>";
    return false;
  }
  // The first element in <plist> is the value; later ones are not read.
  const auto* top = root->FirstChildElement();
  if (!top) {
    error = "<plist> is empty";
    return false;
  }
  return PropertyListReader::read(top, out, error, 0);
}

const PropertyList* PropertyList::find(const std::string& key) const {
  if (kind_ != Kind::Dict) return nullptr;
  auto it = dict_.find(key);
  return it == dict_.end() ? nullptr : &it->second;
}

// Gives the stored text for every scalar kind; None, arrays and dictionaries give the fallback.
std::string PropertyList::asString(const std::string& fallback) const {
  switch (kind_) {
    case Kind::String:
    case Kind::Integer:
    case Kind::Real:
    case Kind::Bool:
    case Kind::Date:
    case Kind::Data:
      return scalar_;
    default:
      return fallback;
  }
}

double PropertyList::asNumber(double fallback) const {
  // Bool goes first because strtod cannot read "true".
  if (kind_ == Kind::Bool) return scalar_ == "true" ? 1 : 0;
  if (kind_ != Kind::String && kind_ != Kind::Integer && kind_ != Kind::Real) return fallback;
  const char* begin = scalar_.c_str();
  char* end = nullptr;
  double v = std::strtod(begin, &end);
  // strtod leaves end at begin when it finds no number. Text after a number is ignored, so "12px"
  // gives 12.
  return end == begin ? fallback : v;
}

bool PropertyList::asBool(bool fallback) const {
  if (kind_ == Kind::Bool) return scalar_ == "true";
  if (kind_ == Kind::String) {
    if (scalar_ == "true" || scalar_ == "YES" || scalar_ == "yes") return true;
    if (scalar_ == "false" || scalar_ == "NO" || scalar_ == "no") return false;
  }
  // A string that is none of the words above is tried as a number: "2" is true and "0" false,
  // while "maybe" comes back as the fallback by way of 1 or 0.
  if (kind_ == Kind::Integer || kind_ == Kind::Real || kind_ == Kind::String)
    return asNumber(fallback ? 1 : 0) != 0;
  return fallback;
}

// The fallback serves twice: when the key is absent and when its value is not a scalar. The two
// functions below work the same way with their own conversions.
std::string PropertyList::stringFor(const std::string& key, const std::string& fallback) const {
  const PropertyList* v = find(key);
  return v ? v->asString(fallback) : fallback;
}

double PropertyList::numberFor(const std::string& key, double fallback) const {
  const PropertyList* v = find(key);
  return v ? v->asNumber(fallback) : fallback;
}

bool PropertyList::boolFor(const std::string& key, bool fallback) const {
  const PropertyList* v = find(key);
  return v ? v->asBool(fallback) : fallback;
}

namespace {
// Reads the numbers of a brace expression in order, ignoring braces and spaces.
bool readNumbers(const std::string& text, float* out, int count) {
  // Reads "{{1,2},{3,4}}" with a count of 4 as 1, 2, 3, 4. How the braces nest is not checked, so
  // "{1,2,3,4}" gives the same result.
  int found = 0;
  const char* p = text.c_str();
  while (*p) {
    if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t') {
      ++p;
      continue;
    }
    char* end = nullptr;
    double v = std::strtod(p, &end);
    // Nothing was consumed, as at the "a" of "{a,2}"; going on would loop here forever.
    if (end == p) return false;
    // Refuses one number too many before it is written past the end of `out`.
    if (found == count) return false;
    out[found++] = static_cast<float>(v);
    p = end;
  }
  // Too few numbers fail, and so does text without an opening brace, such as "1,2".
  return found == count && text.find('{') != std::string::npos;
}
}  // namespace

// Reads into a local array first, so `out` keeps its value when the text is malformed; parseSize
// and parseRect do the same.
bool PropertyList::parsePoint(const std::string& text, Vec2& out) {
  float v[2];
  if (!readNumbers(text, v, 2)) return false;
  out = Vec2(v[0], v[1]);
  return true;
}

bool PropertyList::parseSize(const std::string& text, Size& out) {
  float v[2];
  if (!readNumbers(text, v, 2)) return false;
  out = Size(v[0], v[1]);
  return true;
}

bool PropertyList::parseRect(const std::string& text, Rect& out) {
  float v[4];
  if (!readNumbers(text, v, 4)) return false;
  out = Rect(v[0], v[1], v[2], v[3]);
  return true;
}

}  // namespace engine
