// Feeds arbitrary text to the armature description reader: every input must
// end (no bone loop), and what is read back must be usable.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::setLogSink([](const std::string&) {});
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<engine::ArmatureData> armatures;
  if (!engine::ArmatureData::parseDescription(text, "fuzz.ExportJson", armatures)) return 0;
  for (const auto& armature : armatures) {
    // Parents come first, and each name once.
    std::set<std::string> placed;
    for (const auto& bone : armature.bones) {
      if (!placed.insert(bone.name).second) __builtin_trap();
      if (!bone.parent.empty() && !placed.count(bone.parent)) __builtin_trap();
    }
    for (const auto& movement : armature.movements) {
      if (movement.duration < 0) __builtin_trap();
      (void)armature.movement(movement.name);
    }
  }
  return 0;
}
