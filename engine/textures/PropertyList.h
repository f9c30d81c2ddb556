#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

// One value of an XML property list (atlas and particle descriptions).
class PropertyList {
 public:
  enum class Kind { None, String, Integer, Real, Bool, Date, Data, Array, Dict };

  // Parses a whole document; on failure returns false with a reason in `error`.
  static bool parse(const std::string& xml, PropertyList& out, std::string& error);

  Kind kind() const { return kind_; }
  bool isDict() const { return kind_ == Kind::Dict; }
  bool isArray() const { return kind_ == Kind::Array; }

  // Dictionary lookup; none when absent or this is not a dictionary.
  const PropertyList* find(const std::string& key) const;
  const std::map<std::string, PropertyList>& entries() const { return dict_; }
  const std::vector<PropertyList>& items() const { return array_; }

  // Scalars convert leniently (numbers written as strings are common).
  std::string asString(const std::string& fallback = "") const;
  double asNumber(double fallback = 0) const;
  bool asBool(bool fallback = false) const;

  // Convenience for dictionaries: the entry's value or the fallback.
  std::string stringFor(const std::string& key, const std::string& fallback = "") const;
  double numberFor(const std::string& key, double fallback = 0) const;
  bool boolFor(const std::string& key, bool fallback = false) const;

  // "{x,y}", "{w,h}" and "{{x,y},{w,h}}" as written in atlases; false when malformed.
  static bool parsePoint(const std::string& text, Vec2& out);
  static bool parseSize(const std::string& text, Size& out);
  static bool parseRect(const std::string& text, Rect& out);

 private:
  friend class PropertyListReader;
  Kind kind_ = Kind::None;
  std::string scalar_;
  std::map<std::string, PropertyList> dict_;
  std::vector<PropertyList> array_;
};

}  // namespace engine
