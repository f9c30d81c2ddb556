// Plays the Java side without a window: loads the library, creates the
// surface, runs frames, and can send the application to the background and
// back.
//
//   game_headless [--frames N] [--size WxH] [--channel ID] [--background FRAME]
//                 [--pay success|fail|cancel]
//                [--social success|fail|cancel] [--social-id ID] [--seed N] [--demo]
//
// --seed N fixes the random draws (as GAME_SEED does). --demo plays one whole
// game with a bot that draws the board's chains through real touches and
// prints the final score, gold, chains and frames; its stored settings live
// in a scratch folder, so the player's own are never touched.
//
// --journey [--journey-dir DIR] plays a new player's road through the screens
// against a development server started for it (fresh database, fresh stored
// settings), printing one line per screen and writing each screen's picture
// (720 x 1280) and a contact sheet to DIR (out/journey); exits non-zero at the
// first screen that does not appear or an error message. --journey-fault makes
// the server refuse something on purpose, to see the journey notice.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/ChannelName.h"
#include "common/ConfigurationFailureNotice.h"
#include "common/DemoGame.h"
#include "common/HostOptions.h"
#include "common/JourneyRun.h"
#include "common/JourneyWorld.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/software/SoftwareRenderer.h"
#include "jni/NativeEntry.h"

namespace {

struct Options {
  HostOptions common;
  int frames = 600;
  bool framesGiven = false;
  int backgroundAt = -1;  // frame at which to leave for a while; -1 never
};

// Frames spent in the background when --background is given.
constexpr int kBackgroundFrames = 30;

void usage() {
  std::fprintf(stderr,
               "usage: game_headless [--frames N] [--size WxH] [--channel ID] [--background FRAME]\n"
               "                     [--pay success|fail|cancel] [--social success|fail|cancel]\n"
               "                     [--social-id ID] [--seed N] [--demo]\n"
               "                     [--journey [--journey-dir DIR]\n"
               "                       [--journey-fault refuse-registration|refuse-new-games]]\n");
}

bool parseArgs(int argc, char** argv, Options& o) {
  o.common.width = 720;
  o.common.height = 1280;
  if (!readHostEnvironment(o.common)) return false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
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
      if (!parseHostInt(value, o.frames) || o.frames < 0) return false;
      o.framesGiven = true;
    } else if (arg == "--background") {
      if (!parseHostInt(value, o.backgroundAt)) return false;
    } else {
      return false;
    }
  }
  return !(o.common.demo && o.common.journey);
}

// The screen as it stands drawn in software and written as a PNG file.
bool saveScreen(const std::string& path) {
  engine::Director* director = engine::Director::getInstance();
  // Drawn twice: some screens (the inbox's rows) only look right from their
  // second drawing on, as they always do in a window.
  director->drawScene();
  director->drawScene();
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  engine::Renderer* renderer = director->getRenderer();
  if (!renderer || !renderer->readPixels(w, h, rgba)) {
    engine::log("game_headless: no frame to save as \"%s\"", path.c_str());
    return false;
  }
  return engine::savePng(path, w, h, rgba);
}

// The journey draws its pictures in software, and only those: the frames in
// between are stepped without drawing.
int playJourney(const Options& options) {
  JourneyWorld world;  // before the start-up reads the stored settings
  engine::Director* director = engine::Director::getInstance();
  director->setRenderer(std::make_unique<engine::SoftwareRenderer>());
  director->setDrawsEveryFrame(false);
  nativeOnLoad(nullptr);
  nativeInit(options.common.width, options.common.height);
  engine::HeadlessHost host;
  JourneyFrames frames;
  frames.step = [&](float dt) {
    (void)dt;  // the host steps the director's own interval
    host.step();
    return true;
  };
  frames.save = saveScreen;
  int status = noticeConfigurationFailure() ? 1 : runJourney(options.common, frames, world);
  if (noticeConfigurationFailure()) status = 1;
  nativeDestroy();
  director->setDrawsEveryFrame(true);
  return status;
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

  engine::Director* director = engine::Director::getInstance();
  if (options.common.journey) return playJourney(options);
  director->setRenderer(std::make_unique<engine::HeadlessRenderer>());
  nativeOnLoad(nullptr);
  nativeInit(options.common.width, options.common.height);
  if (noticeConfigurationFailure()) {
    nativeDestroy();
    return 1;
  }

  engine::HeadlessHost host;
  if (options.common.demo) {
    DemoRun run;
    if (options.framesGiven) run.frameLimit = options.frames;
    run.backgroundAt = options.backgroundAt;
    const int status = runDemoGame(options.common, host, run);
    const bool failed = noticeConfigurationFailure();
    nativeDestroy();
    return failed ? 1 : status;
  }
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
  const bool failed = noticeConfigurationFailure();
  nativeDestroy();
  return failed ? 1 : 0;
}
