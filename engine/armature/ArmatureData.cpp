/*
 * Turns the JSON text of a description into ArmatureData values and keeps as much of a faulty one
 * as it can. parseDescription parses the document, then hands each armature to a
 * DescriptionReader, which goes down through bones, movements, events and tracks using typed
 * getters that log and fall back on a wrong type. The whole call fails just when the text is no
 * JSON object or has no armature list; below that, a bad entry is dropped on its own. Bones come
 * out parents first, events and keyframes sorted by frame.
 */
#include "engine/armature/ArmatureData.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace engine {

using nlohmann::json;

namespace {
class DescriptionReader {
 public:
  explicit DescriptionReader(const std::string& file) : file_(file) {}

  // An empty `where` means the document as a whole, and the ": " separator is then left out of the
  // message.
  void complain(const std::string& where, const std::string& what) const {
    engine::log("ArmatureData: \"%s\": %s%s%s", file_.c_str(), where.c_str(), where.empty() ? "" : ": ",
                what.c_str());
  }

  // An absent key gives the fallback silently, a wrong type gives it with a log line. Both checks
  // must precede the read: operator[] on a const json may not be given an absent key, and get()
  // throws on a mismatched type.
  float number(const json& j, const char* key, float fallback, const std::string& where) const {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) {
      complain(where, std::string("\"") + key + "\" is not a number");
      return fallback;
    }
    // Bounded so that frame numbers convert to int safely whatever the file says.
    return std::clamp(j[key].get<float>(), -1e7f, 1e7f);
  }

  std::string text(const json& j, const char* key, const std::string& where) const {
    if (!j.contains(key)) return "";
    if (!j[key].is_string()) {
      complain(where, std::string("\"") + key + "\" is not text");
      return "";
    }
    return j[key].get<std::string>();
  }

  bool flag(const json& j, const char* key, bool fallback, const std::string& where) const {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_boolean()) {
      complain(where, std::string("\"") + key + "\" is not true/false");
      return fallback;
    }
    return j[key].get<bool>();
  }

  // False, with the armature dropped by the caller, only for a missing or empty name. Faulty bones
  // or movements are logged and leave the armature usable, if need be with empty lists.
  bool readArmature(const json& a, float frameRate, ArmatureData& out) const {
    if (!a.is_object() || !a.contains("name") || !a["name"].is_string() ||
        a["name"].get<std::string>().empty()) {
      complain("", "an armature has no \"name\"");
      return false;
    }
    out.name = a["name"].get<std::string>();
    out.frameRate = frameRate;
    const std::string where = "armature \"" + out.name + "\"";
    std::vector<ArmatureBoneData> bones;
    if (a.contains("bones") && a["bones"].is_array()) {
      for (const json& b : a["bones"]) {
        // text() yields "" for an absent, non-text or empty name alike, so this one test covers
        // all three.
        if (!b.is_object() || text(b, "name", where).empty()) {
          complain(where, "a bone has no \"name\"");
          continue;
        }
        bones.push_back(
            {text(b, "name", where), text(b, "parent", where), static_cast<int>(number(b, "z", 0, where))});
      }
    } else if (a.contains("bones")) {
      complain(where, "\"bones\" is not a list");
    }
    orderBones(bones, where, out.bones);
    if (a.contains("movements") && a["movements"].is_array()) {
      for (const json& m : a["movements"]) {
        ArmatureMovementData movement;
        if (readMovement(m, where, movement)) out.movements.push_back(std::move(movement));
      }
    } else {
      complain(where, "has no \"movements\" list");
    }
    return true;
  }

 private:
  // Parents first, otherwise in file order. A second bone of a name already
  // seen is dropped; a bone naming an unknown parent, itself or a parent cycle
  // hangs on the root. Each bone is visited a bounded number of times, so no
  // description can keep this from ending.
  void orderBones(std::vector<ArmatureBoneData>& bones, const std::string& where,
                  std::vector<ArmatureBoneData>& out) const {
    std::vector<ArmatureBoneData> unique;
    // Maps a bone name to its position in `unique`. The positions stay valid because nothing is
    // added to `unique` after the first loop.
    std::map<std::string, std::size_t> index;
    for (auto& b : bones) {
      if (index.count(b.name)) {
        complain(where, "bone \"" + b.name + "\" appears more than once; the later one is dropped");
        continue;
      }
      index.emplace(b.name, unique.size());
      unique.push_back(std::move(b));
    }
    // Needs the finished index, since a bone may name a parent that stands later in the file.
    for (auto& b : unique)
      if (!b.parent.empty() && (!index.count(b.parent) || b.parent == b.name)) {
        complain(where, "bone \"" + b.name + "\" names an unknown parent \"" + b.parent + "\"");
        b.parent.clear();
      }
    enum class State { Waiting, OnPath, Placed };
    // Waiting bones are untouched, OnPath bones belong to the chain being walked now, Placed bones
    // are already in `out`.
    std::vector<State> state(unique.size(), State::Waiting);
    std::vector<std::size_t> path;
    for (std::size_t first = 0; first < unique.size(); ++first) {
      // Walk up from this bone until a placed bone or the root, then place the
      // walked chain from the top down.
      for (std::size_t at = first; state[at] == State::Waiting;) {
        state[at] = State::OnPath;
        path.push_back(at);
        if (unique[at].parent.empty()) break;
        // at() cannot throw here: parents missing from the index were cleared above.
        const std::size_t parent = index.at(unique[at].parent);
        // Meeting a bone of the current chain closes a cycle. Only this one link is cut: with a
        // under b and b under a, the walk from a reaches b, b loses its parent, and the output is
        // b, a.
        if (state[parent] == State::OnPath) {
          complain(where, "bone \"" + unique[at].name + "\" is part of a parent cycle");
          unique[at].parent.clear();
          break;
        }
        at = parent;
      }
      // The path runs from child to ancestor, so it is placed backwards. For the file order hand
      // (parent arm), arm (parent body), body, the first walk collects hand, arm, body and outputs
      // body, arm, hand; the next two starts find their bones placed.
      for (auto it = path.rbegin(); it != path.rend(); ++it) {
        state[*it] = State::Placed;
        out.push_back(unique[*it]);
      }
      path.clear();
    }
  }

  // False drops the whole movement, which happens for a missing name or duration. A duration that
  // is present but not a number is logged and read as 0 instead.
  bool readMovement(const json& m, const std::string& armature, ArmatureMovementData& out) const {
    if (!m.is_object() || !m.contains("name") || !m["name"].is_string()) {
      complain(armature, "a movement has no \"name\"");
      return false;
    }
    out.name = m["name"].get<std::string>();
    const std::string where = armature + ", movement \"" + out.name + "\"";
    if (!m.contains("duration")) {
      complain(where, "has no \"duration\"");
      return false;
    }
    // A negative duration becomes 0; a fractional one is cut, so 12.7 gives 12.
    out.duration = std::max(0, static_cast<int>(number(m, "duration", 0, where)));
    out.loop = flag(m, "loop", false, where);
    if (m.contains("events") && m["events"].is_array()) {
      for (const json& e : m["events"]) {
        // Only the presence of "frame" is tested, so an event whose frame is not a number stays,
        // at frame 0.
        if (!e.is_object() || !e.contains("frame") || text(e, "name", where).empty()) {
          complain(where, "an event lacks \"frame\" or \"name\"");
          continue;
        }
        out.events.push_back(
            {static_cast<int>(number(e, "frame", 0, where)), text(e, "name", where), text(e, "bone", where)});
      }
      // Stable, so events sharing a frame keep their file order.
      std::stable_sort(
          out.events.begin(), out.events.end(),
          [](const ArmatureFrameEvent& a, const ArmatureFrameEvent& b) { return a.frame < b.frame; });
    }
    if (m.contains("tracks") && m["tracks"].is_object()) {
      // Track names are not compared with the bone list, so a track for an undeclared bone is
      // stored as well.
      for (const auto& [bone, frames] : m["tracks"].items()) {
        if (!frames.is_array()) {
          complain(where, "track \"" + bone + "\" is not a list");
          continue;
        }
        std::vector<ArmatureKeyFrame> keys;
        for (const json& k : frames) {
          if (!k.is_object() || !k.contains("frame")) {
            complain(where, "a keyframe of \"" + bone + "\" has no \"frame\"");
            continue;
          }
          ArmatureKeyFrame key;
          key.frame = static_cast<int>(number(k, "frame", 0, where));
          key.display = text(k, "display", where);
          key.x = number(k, "x", 0, where);
          key.y = number(k, "y", 0, where);
          key.scaleX = number(k, "scaleX", 1, where);
          key.scaleY = number(k, "scaleY", 1, where);
          key.rotation = number(k, "rotation", 0, where);
          // Clamped after the conversion: 300 becomes 255 and -5 becomes 0.
          key.opacity = std::clamp(static_cast<int>(number(k, "opacity", 255, where)), 0, 255);
          key.tween = flag(k, "tween", true, where);
          keys.push_back(key);
        }
        std::stable_sort(keys.begin(), keys.end(), [](const ArmatureKeyFrame& a, const ArmatureKeyFrame& b) {
          return a.frame < b.frame;
        });
        out.tracks[bone] = std::move(keys);
      }
    }
    return true;
  }

  std::string file_;
};
}  // namespace

// Linear search in which the first of several equal names wins. The pointer refers into
// `movements`, so it lasts only as long as that vector is neither changed nor destroyed; null
// means no such movement.
const ArmatureMovementData* ArmatureData::movement(const std::string& movementName) const {
  for (const auto& m : movements)
    if (m.name == movementName) return &m;
  return nullptr;
}

bool ArmatureData::parseDescription(const std::string& text, const std::string& file,
                                    std::vector<ArmatureData>& out) {
  DescriptionReader reader(file);
  // The false argument turns parse exceptions off; bad text comes back as a discarded value,
  // tested next.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    reader.complain("", "not a valid JSON description");
    return false;
  }
  float frameRate = reader.number(doc, "frameRate", 60, "");
  // Zero and negative rates are replaced here, so every armature read below gets a rate above 0.
  if (frameRate <= 0) {
    reader.complain("", "\"frameRate\" must be positive; using 60");
    frameRate = 60;
  }
  if (!doc.contains("armatures") || !doc["armatures"].is_array()) {
    reader.complain("", "has no \"armatures\" list");
    return false;
  }
  for (const json& a : doc["armatures"]) {
    ArmatureData data;
    // Appends to `out` without clearing it. A rejected armature does not change the result, so
    // true can come with nothing added.
    if (reader.readArmature(a, frameRate, data)) out.push_back(std::move(data));
  }
  return true;
}

}  // namespace engine
