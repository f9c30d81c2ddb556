// Plays the game on the desktop: in a window when a display is present
// (mouse as the finger, Escape the back key, F1 or M the menu key), otherwise
// off-screen, writing pictures of the run. Starts the game the way the Java
// side does: library load hook, then the renderer's surface.
//
//   game_desktop [--size WxH] [--headless] [--frames N] [--screenshot FILE]
//                [--shots DIR] [--shot-every FRAMES] [--channel ID] [--pay success|fail|cancel]
//                [--social success|fail|cancel] [--social-id ID]
//                [--seed N] [--demo]
//                [--journey [--journey-fault refuse-registration|refuse-new-games] [--journey-dir DIR]]
//
// --demo plays one whole game with the bot (in the window, or off-screen with
// a picture every few seconds); its stored settings live in a scratch folder.
// --journey plays a new player's road through the screens against a
// development server of its own (see game_headless). Off-screen only the
// frames that are saved are drawn, always at the design size 720 x 1280 (so
// --size, the window's size, is refused there); a --screenshot name without a
// folder goes into the pictures' folder. Closing the window quits at once.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "common/ConfigurationFailureNotice.h"
#include "common/DemoGame.h"
#include "common/HostOptions.h"
#include "common/JourneyWorld.h"
#include "config/ConfigurationFailure.h"
#include "config/TextLoader.h"
#include "engine/audio/SdlMixerSoundEngine.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/SdlHost.h"
#include "jni/NativeEntry.h"
#include "sdl/SdlJourneyRun.h"

namespace {

struct Options {
  HostOptions common;  // its size is the window's; the design size stays 720 × 1280
  bool headless = false;
  int frames = -1;         // -1: until the window closes (600 off-screen)
  std::string screenshot;  // the last frame goes here
  std::string shotsDir = "out/screens";
  int shotEvery = -1;  // -1: every 120 frames off-screen, never in a window
};

constexpr int kOffscreenFrames = 600;
constexpr const char* kTitle = "Hex Puzzle";
constexpr int kOffscreenShotEvery = 120;

void usage() {
  std::fprintf(stderr,
               "usage: game_desktop [--size WxH] [--headless] [--frames N] [--screenshot FILE]\n"
               "                    [--shots DIR] [--shot-every FRAMES] [--channel ID]\n"
               "                    [--pay success|fail|cancel] [--social success|fail|cancel]\n"
               "                    [--social-id ID] [--seed N] [--demo]\n"
               "                    [--journey [--journey-dir DIR]\n"
               "                      [--journey-fault refuse-registration|refuse-new-games]]\n");
}

bool parseArgs(int argc, char** argv, Options& o) {
  o.common.width = 540;
  o.common.height = 960;
  if (!readHostEnvironment(o.common)) return false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") return false;
    if (arg == "--headless") {
      o.headless = true;
      continue;
    }
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    bool consumed = false;
    switch (parseCommonOption(arg, value, o.common, consumed)) {
      case OptionResult::Taken:
        i += consumed ? 1 : 0;
        continue;
      case OptionResult::Bad:
        return false;
      case OptionResult::NotMine:
        break;
    }
    if (!value) return false;
    ++i;
    if (arg == "--frames") {
      if (!parseHostInt(value, o.frames) || o.frames < 1) return false;
    } else if (arg == "--screenshot") {
      o.screenshot = value;
    } else if (arg == "--shots") {
      o.shotsDir = value;
    } else if (arg == "--shot-every") {
      if (!parseHostInt(value, o.shotEvery) || o.shotEvery <= 0) return false;
    } else {
      return false;
    }
  }
  // A bare file name goes beside the other pictures, not into whatever folder the game runs in.
  if (!o.screenshot.empty() && o.screenshot.find('/') == std::string::npos)
    o.screenshot = o.shotsDir + "/" + o.screenshot;
  return !(o.common.demo && o.common.journey);
}

std::string shotPath(const Options& o, unsigned long frame) {
  char name[32];
  std::snprintf(name, sizeof name, "frame_%04lu.png", frame);
  return o.shotsDir + "/" + name;
}

// Every picture written is named on stdout.
bool savePicture(engine::SdlHost& host, const std::string& path) {
  if (!host.saveFrame(path)) return false;
  std::printf("Saved %s\n", path.c_str());
  return true;
}

// On stderr, and in a box over the window when there is one.
bool showConfigurationFailure(engine::SdlHost& host) {
  if (!noticeConfigurationFailure()) return false;
  host.showError(kTitle, ConfigurationFailure::message());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseArgs(argc, argv, options)) {
    usage();
    return 2;
  }
  applyHostOptions(options.common);
  std::unique_ptr<DemoScratchSettings> scratch;
  if (options.common.demo) scratch = std::make_unique<DemoScratchSettings>();
  std::unique_ptr<JourneyWorld> world;
  if (options.common.journey) world = std::make_unique<JourneyWorld>();

  std::unique_ptr<engine::SdlHost> host;
  if (!options.headless) {
    // The logo shows the same name (the art generator reads the same key).
    const std::string name = TextLoader::shareTextLoader()->getString("game_name");
    host = engine::SdlHost::openWindow(name.empty() ? "game" : name, options.common.width,
                                       options.common.height);
    if (!host) std::printf("No display: running off-screen.\n");
  }
  if (!host) host = engine::SdlHost::openOffscreen();
  if (!host) {
    std::fprintf(stderr, "game_desktop: cannot draw at all (see the log)\n");
    return 1;
  }
  const bool windowed = host->hasWindow();
  if (!windowed && options.common.hasSize) {
    std::fprintf(stderr,
                 "game_desktop: --size sets the window's size; off-screen every picture is 720 x 1280\n");
    return 2;
  }
  if (!windowed && !options.common.journey) {
    if (options.frames < 0 && !options.common.demo) options.frames = kOffscreenFrames;
    if (options.shotEvery < 0 && options.screenshot.empty()) options.shotEvery = kOffscreenShotEvery;
    if (options.shotEvery > 0 && options.frames > 0)
      std::printf("Writing a picture every %d frames to %s (last: %s)\n", options.shotEvery,
                  options.shotsDir.c_str(),
                  shotPath(options, static_cast<unsigned long>(options.frames)).c_str());
    else if (options.shotEvery > 0)
      std::printf("Writing a picture every %d frames to %s\n", options.shotEvery, options.shotsDir.c_str());
  }
  if (!options.screenshot.empty()) std::printf("Writing the last frame to %s\n", options.screenshot.c_str());

  // Off-screen runs make pictures, not sound (and often have no audio device).
  if (windowed)
    if (auto sound = engine::SdlMixerSoundEngine::open()) engine::SoundEngine::setInstance(std::move(sound));

  nativeOnLoad(nullptr);
  int frameWidth = 0, frameHeight = 0;
  host->getFrameSize(frameWidth, frameHeight);
  nativeInit(frameWidth, frameHeight);
  if (showConfigurationFailure(*host)) {
    nativeDestroy();
    host.reset();
    engine::SoundEngine::setInstance(nullptr);
    return 1;
  }

  engine::Director* director = engine::Director::getInstance();
  bool ok = true;
  if (options.common.journey) {
    ok = runJourneyOnSdl(options.common, *host, *world) == 0;
  } else if (options.common.demo) {
    // The bot drives the frames; the window still draws, presents and listens.
    engine::HeadlessHost touches;
    DemoRun run;
    if (options.frames > 0) run.frameLimit = options.frames;
    const float dt = static_cast<float>(director->getAnimationInterval());
    run.stepFrame = [&] {
      if (!host->pumpEvents()) return false;
      host->runFrame(dt);
      return true;
    };
    run.afterFrame = [&](long frame) {
      if (options.shotEvery > 0 && frame % options.shotEvery == 0)
        ok = savePicture(*host, shotPath(options, static_cast<unsigned long>(frame))) && ok;
    };
    ok = runDemoGame(options.common, touches, run) == 0 && ok;
  } else {
    host->run([&](unsigned long frame) {
      const bool last = options.frames >= 0 && frame >= static_cast<unsigned long>(options.frames);
      if (options.shotEvery > 0 && (frame % static_cast<unsigned long>(options.shotEvery) == 0 || last))
        ok = savePicture(*host, shotPath(options, frame)) && ok;
      return !last;
    });
  }
  if (!options.screenshot.empty()) {
    ok = savePicture(*host, options.screenshot) && ok;
  }
  std::printf("%lu frames\n", director->getTotalFrames());
  if (showConfigurationFailure(*host)) ok = false;

  nativeDestroy();
  host.reset();
  engine::SoundEngine::setInstance(nullptr);
  return ok ? 0 : 1;
}
