// Plays the game on the desktop: in a window when a display is present
// (mouse as the finger, Escape the back key, F1 or M the menu key), otherwise
// off-screen, writing pictures of the run. Starts the game the way the Java
// side does: library load hook, then the renderer's surface.
//
//   game_desktop [--size WxH] [--headless] [--frames N] [--screenshot FILE]
//                [--shots DIR] [--shot-every FRAMES] [--channel ID] [--pay success|fail|cancel]

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/ChannelName.h"
#include "engine/audio/SdlMixerSoundEngine.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/host/SdlHost.h"
#include "engine/plugin/SimulatedIAP.h"
#include "jni/NativeEntry.h"

namespace {

struct Options {
  int width = 540, height = 960;  // the window; the design size stays 720 × 1280
  bool headless = false;
  int frames = -1;         // -1: until the window closes (600 off-screen)
  std::string screenshot;  // the last frame goes here
  std::string shotsDir = "out/screens";
  int shotEvery = -1;  // -1: every 120 frames off-screen, never in a window
  bool hasChannel = false;
  int channel = 0;
};

constexpr int kOffscreenFrames = 600;
constexpr int kOffscreenShotEvery = 120;

void usage() {
  std::fprintf(stderr,
               "usage: game_desktop [--size WxH] [--headless] [--frames N] [--screenshot FILE]\n"
               "                    [--shots DIR] [--shot-every FRAMES] [--channel ID]\n"
               "                    [--pay success|fail|cancel]\n");
}

bool parseInt(const char* text, int& out) {
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (!text[0] || *end || value < -1000000000L || value > 1000000000L) return false;
  out = static_cast<int>(value);
  return true;
}

bool parseArgs(int argc, char** argv, Options& o) {
  if (const char* env = std::getenv("GAME_CHANNEL"); env && *env) {
    if (!parseInt(env, o.channel)) return false;
    o.hasChannel = true;
  }
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") return false;
    if (arg == "--headless") {
      o.headless = true;
      continue;
    }
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (!value) return false;
    ++i;
    if (arg == "--size") {
      if (std::sscanf(value, "%dx%d", &o.width, &o.height) != 2 || o.width <= 0 || o.height <= 0 ||
          o.width > 8192 || o.height > 8192)
        return false;
    } else if (arg == "--frames") {
      if (!parseInt(value, o.frames) || o.frames < 1) return false;
    } else if (arg == "--screenshot") {
      o.screenshot = value;
    } else if (arg == "--shots") {
      o.shotsDir = value;
    } else if (arg == "--shot-every") {
      if (!parseInt(value, o.shotEvery) || o.shotEvery <= 0) return false;
    } else if (arg == "--channel") {
      if (!parseInt(value, o.channel)) return false;
      o.hasChannel = true;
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

std::string shotPath(const Options& o, unsigned long frame) {
  char name[32];
  std::snprintf(name, sizeof name, "frame_%04lu.png", frame);
  return o.shotsDir + "/" + name;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseArgs(argc, argv, options)) {
    usage();
    return 2;
  }
  if (options.hasChannel) ChannelName::shareChannelName()->overrideChannel(options.channel);

  std::unique_ptr<engine::SdlHost> host;
  if (!options.headless) {
    host = engine::SdlHost::openWindow("Hex Puzzle", options.width, options.height);
    if (!host) std::printf("No display: running off-screen.\n");
  }
  if (!host) host = engine::SdlHost::openOffscreen();
  if (!host) {
    std::fprintf(stderr, "game_desktop: cannot draw at all (see the log)\n");
    return 1;
  }
  const bool windowed = host->hasWindow();
  if (!windowed) {
    if (options.frames < 0) options.frames = kOffscreenFrames;
    if (options.shotEvery < 0 && options.screenshot.empty()) options.shotEvery = kOffscreenShotEvery;
    if (options.shotEvery > 0)
      std::printf("Writing a picture every %d frames to %s (last: %s)\n", options.shotEvery,
                  options.shotsDir.c_str(),
                  shotPath(options, static_cast<unsigned long>(options.frames)).c_str());
  }
  if (!options.screenshot.empty()) std::printf("Writing the last frame to %s\n", options.screenshot.c_str());

  // Off-screen runs make pictures, not sound (and often have no audio device).
  if (windowed)
    if (auto sound = engine::SdlMixerSoundEngine::open()) engine::SoundEngine::setInstance(std::move(sound));

  nativeOnLoad(nullptr);
  int frameWidth = 0, frameHeight = 0;
  host->getFrameSize(frameWidth, frameHeight);
  nativeInit(frameWidth, frameHeight);

  engine::Director* director = engine::Director::getInstance();
  bool ok = true;
  host->run([&](unsigned long frame) {
    const bool last = options.frames >= 0 && frame >= static_cast<unsigned long>(options.frames);
    if (options.shotEvery > 0 && (frame % static_cast<unsigned long>(options.shotEvery) == 0 || last))
      ok = host->saveFrame(shotPath(options, frame)) && ok;
    return !last;
  });
  if (!options.screenshot.empty()) {
    if (host->saveFrame(options.screenshot))
      std::printf("Saved %s\n", options.screenshot.c_str());
    else
      ok = false;
  }
  std::printf("%lu frames drawn\n", director->getTotalFrames());

  nativeDestroy();
  host.reset();
  engine::SoundEngine::setInstance(nullptr);
  return ok ? 0 : 1;
}
