#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

// One description (".ExportJson", our JSON format in docs/formats.md) in memory.
struct ArmatureKeyFrame {
  int frame = 0;
  std::string display;  // sprite-frame name; empty shows nothing
  float x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
  int opacity = 255;
  bool tween = true;
};

struct ArmatureFrameEvent {
  int frame = 0;
  std::string name;
  std::string bone;  // optional: the bone the event belongs to
};

struct ArmatureMovementData {
  std::string name;
  int duration = 0;  // frames
  bool loop = false;
  std::vector<ArmatureFrameEvent> events;                       // sorted by frame
  std::map<std::string, std::vector<ArmatureKeyFrame>> tracks;  // per bone, sorted by frame
};

struct ArmatureBoneData {
  std::string name, parent;
  int z = 0;
};

struct ArmatureData {
  std::string name;
  float frameRate = 60;
  std::vector<ArmatureBoneData> bones;  // parents before children
  std::vector<ArmatureMovementData> movements;

  const ArmatureMovementData* movement(const std::string& movementName) const;

  // Reads every armature of a description; problems are logged naming
  // `file`. False when the document itself is unusable.
  static bool parseDescription(const std::string& text, const std::string& file,
                               std::vector<ArmatureData>& out);
};

}  // namespace engine
