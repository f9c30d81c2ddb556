/*
 * Runs an SdlHost off-screen inside the engine test environment and checks its frame loop, the
 * pictures it saves and how it leaves the director when it goes. Off-screen frames advance the
 * director without drawing; saveFrame draws the scene as it stands and writes it as a PNG, which
 * the tests read back or compare through the renderer's pixels. Two further tests cover refusal: a
 * window without a display, and pictures that cannot be written.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "EngineTest.h"
#include "engine/2d/Layer.h"
#include "engine/base/Log.h"
#include "engine/host/SdlHost.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/PngFile.h"

namespace {

class SdlHostTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id keeps test processes running side by side out of each other's folder.
    dir_ = std::filesystem::temp_directory_path() / ("sdl_host_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    EngineTest::TearDown();
    std::error_code ec;
    // The error_code overload reports a failed delete in ec instead of throwing out of TearDown.
    std::filesystem::remove_all(dir_, ec);
  }
  std::filesystem::path dir_;
};

}  // namespace

TEST_F(SdlHostTest, OffscreenRunWritesTheLastFrameAsPng) {
  auto host = engine::SdlHost::openOffscreen();
  ASSERT_NE(host, nullptr);
  EXPECT_FALSE(host->hasWindow());
  auto* layer = engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 360, 1280);
  scene()->addChild(layer);
  unsigned long frames = 0;
  host->run([&](unsigned long frame) {
    frames = frame;
    if (frame == 2) layer->setColor(engine::Color3B(255, 0, 0));
    // True means go on: frames 1 and 2 continue and frame 3 ends the run, so the director has
    // counted three.
    return frame < 3;
  });
  EXPECT_EQ(frames, 3u);
  EXPECT_EQ(engine::Director::getInstance()->getTotalFrames(), 3u);

  const std::string path = (dir_ / "shots" / "frame_0003.png").string();  // the folder is made
  ASSERT_TRUE(host->saveFrame(path));
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // IMG_Load picks the surface format from the file, so convert to a fixed R, G, B, A byte order
  // before indexing channels.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 720);
  EXPECT_EQ(rgba->h, 1280);
  auto pixel = [&](int x, int y) {
    // Rows are pitch bytes apart, which may be more than w × 4.
    return static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
  };
  EXPECT_EQ(pixel(100, 640)[0], 255);  // the red of the third frame
  EXPECT_EQ(pixel(100, 640)[2], 0);
  EXPECT_EQ(pixel(600, 640)[0], 0);  // the clear colour beside the layer
  SDL_FreeSurface(rgba);
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

// Off-screen nobody sees a frame that is not saved: none is drawn in software.
TEST_F(SdlHostTest, OffscreenDrawsOnlyTheFramesItSaves) {
  auto host = engine::SdlHost::openOffscreen();
  ASSERT_NE(host, nullptr);
  scene()->addChild(engine::LayerColor::create(engine::Color4B(0, 255, 0, 255), 720, 1280));
  engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
  for (int i = 0; i < 30; ++i) host->runFrame(1.0f / 60);
  EXPECT_EQ(renderer->getDrawCount(), 0u);
  int w = 0, h = 0;
  std::vector<uint8_t> pixels;
  EXPECT_FALSE(renderer->readPixels(w, h, pixels));  // nothing drawn yet

  ASSERT_TRUE(host->saveFrame((dir_ / "now.png").string()));
  EXPECT_GT(renderer->getDrawCount(), 0u);
  ASSERT_TRUE(renderer->readPixels(w, h, pixels));
  // Byte (640 × 720 + 360) × 4 + 1 is the green channel of the pixel at column 360, row 640.
  EXPECT_EQ(pixels[(640 * 720 + 360) * 4 + 1], 255);  // the layer as it stands
  host.reset();
  // Without the host every frame is drawn again (by whatever renderer comes next).
  EXPECT_TRUE(engine::Director::getInstance()->drawsEveryFrame());
}

TEST_F(SdlHostTest, HostTakesItsRendererBackOutOfTheDirector) {
  {
    // The inner block ends the host's life before the director runs its next frame.
    auto host = engine::SdlHost::openOffscreen();
    ASSERT_NE(host, nullptr);
    host->runFrame(1.0f / 60);
  }
  // The director draws headless again, so a frame after the host is gone is safe.
  engine::Director::getInstance()->mainLoop(1.0f / 60);
  int w = 0, h = 0;
  std::vector<uint8_t> pixels;
  EXPECT_FALSE(engine::Director::getInstance()->getRenderer()->readPixels(w, h, pixels));
}

TEST_F(SdlHostTest, NoDisplayMeansNoWindow) {
  const char* previous = std::getenv("SDL_VIDEODRIVER");
  // A copy, because setenv may invalidate the pointer getenv returned; after that, previous only
  // tells whether the variable was set.
  std::string saved = previous ? previous : "";
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  engine::LogCapture log;
  EXPECT_FALSE(engine::SdlHost::displayAvailable());
  EXPECT_EQ(engine::SdlHost::openWindow("test", 100, 100), nullptr);
  EXPECT_TRUE(log.contains("no display"));
  if (previous)
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_VIDEODRIVER");
}

TEST_F(SdlHostTest, PicturesThatCannotBeWrittenAreReported) {
  engine::LogCapture log;
  std::vector<uint8_t> pixels(4 * 4 * 4, 255);
  std::ofstream(dir_ / "file") << "x";
  EXPECT_FALSE(engine::savePng((dir_ / "file" / "inside.png").string(), 4, 4, pixels));  // a file as folder
  // 64 bytes are supplied, while 4 × 5 pixels need 80.
  EXPECT_FALSE(engine::savePng((dir_ / "short.png").string(), 4, 5, pixels));            // too few pixels
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(engine::savePng((dir_ / "fine.png").string(), 4, 4, pixels));
}
