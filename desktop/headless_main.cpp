// Plays the Java side without a window: loads the library, creates the
// surface, runs frames, and can send the application to the background and
// back. Used by the tests' smoke run and until the windowed host exists.
//
//   game_headless [--frames N] [--size WxH] [--channel ID] [--background FRAME]
//                 [--pay success|fail|cancel]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/ChannelName.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "engine/host/HeadlessHost.h"
#include "engine/plugin/SimulatedIAP.h"
#include "engine/render/Renderer.h"
#include "jni/NativeEntry.h"

namespace {

struct Options {
  int frames = 600;
  int width = 720, height = 1280;
  bool hasChannel = false;
  int channel = 0;
  int backgroundAt = -1;  // frame at which to leave for a while; -1 never
};

// Frames spent in the background when --background is given.
constexpr int kBackgroundFrames = 30;

void usage() {
  std::fprintf(stderr,
               "usage: game_headless [--frames N] [--size WxH] [--channel ID] [--background FRAME]\n"
               "                     [--pay success|fail|cancel]\n");
}

bool parseInt(const char* text, int& out) {
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (!text[0] || *end || value < -1000000000L || value > 1000000000L) return false;
  out = static_cast<int>(value);
  return true;
}

bool parseArgs(int argc, char** argv, Options& o) {
  // The distribution may also come from the environment, as a deployment would set it.
  if (const char* env = std::getenv("GAME_CHANNEL"); env && *env) {
    if (!parseInt(env, o.channel)) return false;
    o.hasChannel = true;
  }
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (arg == "--help") return false;
    if (!value) return false;
    ++i;
    if (arg == "--frames") {
      if (!parseInt(value, o.frames) || o.frames < 0) return false;
    } else if (arg == "--size") {
      if (std::sscanf(value, "%dx%d", &o.width, &o.height) != 2 || o.width <= 0 || o.height <= 0)
        return false;
    } else if (arg == "--channel") {
      if (!parseInt(value, o.channel)) return false;
      o.hasChannel = true;
    } else if (arg == "--background") {
      if (!parseInt(value, o.backgroundAt)) return false;
    } else if (arg == "--pay") {
      engine::SimulatedIAP::Outcome outcome;
      if (!engine::SimulatedIAP::parseOutcome(value, outcome)) return false;
      engine::SimulatedIAP::setOutcome(outcome);
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseArgs(argc, argv, options)) {
    usage();
    return 2;
  }
  if (options.hasChannel) ChannelName::shareChannelName()->overrideChannel(options.channel);

  engine::Director* director = engine::Director::getInstance();
  director->setRenderer(std::make_unique<engine::HeadlessRenderer>());
  nativeOnLoad(nullptr);
  nativeInit(options.width, options.height);

  engine::HeadlessHost host;
  for (int frame = 0; frame < options.frames && !director->isEnded(); ++frame) {
    if (frame == options.backgroundAt) {
      host.enterBackground();
      host.step(kBackgroundFrames);  // the frame loop stands still meanwhile
      host.enterForeground();
    }
    host.step();
  }
  std::printf("distribution %d, %lu frames drawn, %zu scene(s), running scene: %s\n", getVersionID(),
              director->getTotalFrames(), director->getSceneCount(),
              director->getRunningScene() ? "yes" : "none");
  nativeDestroy();
  return 0;
}
