/*
 * Starts the whole application on a headless host with a silent sound engine and follows it from
 * launch through the loading or logo scene to the title or the tutorial game. A test prepares
 * settings, launches AppDelegate as one distribution, steps the host frame by frame, then reads
 * the director's running scene and the recorded sound calls. Settings have to be in place before
 * the launch, since that is when they are read. Much of the state sits in shared singletons that
 * outlive a test, so the fixture and several tests put it back by hand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/AppDelegate.h"
#include "app/CTShowLogoScene.h"
#include "app/ChannelName.h"
#include "app/LocalSettings.h"
#include "app/MMShowLogoScene.h"
#include "app/MainMenuLoadingScene.h"
#include "app/MainScene.h"
#include "app/MyPurchase.h"
#include "app/Utils.h"
#include "config/ConfigurationFailure.h"
#include "config/GameParam.h"
#include "config/PlayerInfo.h"
#include "config/PlayerLoader.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/NullSoundEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/plugin/PluginManager.h"
#include "engine/textures/TextureCache.h"
#include "game/GameData.h"
#include "game/GameScene.h"
#include "jni/NativeEntry.h"
#include "menu/MainMenuBGLayer.h"
#include "menu/MainMenuScene.h"
#include "menu/MenuScene.h"
#include "net/DeploySettings.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Counts the notifications it receives, so a test can tell one delivery from none or two. The init
// method has nothing to prepare and just reports success to createAndInit.
struct ForegroundListener : engine::Ref {
  int heard = 0;
  bool init() { return true; }
  void onForeground(engine::Ref*) { ++heard; }
};

// Looks through the direct children and returns the first of type T, so a match deeper in the tree
// is not found. A null node gives null, which lets callers pass the running scene unchecked and
// fail in an assertion rather than crash.
template <typename T>
T* childOf(engine::Node* node) {
  if (!node) return nullptr;
  for (engine::Node* child : node->getChildren()) {
    if (auto* found = dynamic_cast<T*>(child)) return found;
  }
  return nullptr;
}

// Launches the application as distribution `version` on a fresh director with
// silent sound and the stored settings of a player past the first tutorial
// game (a fresh folder would start that game instead of the title).
class StartupTest : public ::testing::Test {
 protected:
  // Drops the settings singleton before storing the tutorial index, so the value goes to a new
  // instance and not to one an earlier test left behind.
  void SetUp() override {
    engine::UserDefault::destroyInstance();
    LocalSettings::setTutorialIndex(17);
    engine::SoundEngine::setInstance(std::make_unique<engine::NullSoundEngine>());
    // The engine owns the object through the unique_ptr handed over above; this pointer is
    // borrowed and holds until TearDown sets the instance to null. The cast is valid because that
    // very type was just installed.
    sound = static_cast<engine::NullSoundEngine*>(engine::SoundEngine::getInstance());
    director->reset();
    director->setFrameSize(1080, 1920);
  }
  // The application goes first, because its destruction stops the music and unloads a plugin and
  // so needs the sound engine still in place. The channel override returns to 0 since ChannelName
  // is shared by all tests.
  void TearDown() override {
    app.reset();
    MainMenuScene::cleanMainMenuScene();
    MenuScene::purge();
    MyPurchase::purgePurchase();
    ChannelName::shareChannelName()->overrideChannel(0);
    director->reset();
    engine::SoundEngine::setInstance(nullptr);
    engine::UserDefault::destroyInstance();
  }
  // The channel is overridden before the delegate is made, so the launch already sees the wanted
  // distribution. A failed ASSERT here leaves just this helper; the calling test carries on after
  // it.
  void launchAs(int version) {
    ChannelName::shareChannelName()->overrideChannel(version);
    app = std::make_unique<AppDelegate>();
    ASSERT_EQ(app->run(), 0);
  }
  // Requires both title layers as direct children of the running scene, and that scene as the
  // owner the title has recorded. The shared title is asked for last, after the && chain has found
  // a title layer in the scene.
  bool titleIsRunning() const {
    engine::Scene* running = director->getRunningScene();
    return running && childOf<MainMenuBGLayer>(running) && childOf<MainMenuScene>(running) &&
           MainMenuScene::shareMainMenuScene()->getOwnerScene() == running;
  }
  // Searches the record for one exact call, arguments included. It tells that the music was
  // started at some time since the record began, not that it is playing now.
  bool menuMusicPlayed() const {
    for (const auto& call : sound->calls()) {
      if (call == engine::SoundCall{"playBackgroundMusic", "audios/menubg.mp3", true}) return true;
    }
    return false;
  }

  // Members are built from top to bottom and destroyed in reverse, so the folder exists before the
  // rest and outlasts them.
  ScratchFolder folder;
  engine::Director* director = engine::Director::getInstance();
  engine::NullSoundEngine* sound = nullptr;
  // The frame time equals the animation interval of 1/60 s that the launch is expected to set.
  engine::HeadlessHost host{1.0f / 60};
  std::unique_ptr<AppDelegate> app;
};

}  // namespace

TEST_F(StartupTest, LaunchConfiguresTheEngine) {
  launchAs(0);
  // SetUp gives a 1080x1920 frame and the design size is 720x1280, so the scale is 1080/720 =
  // 1920/1280 = 1.5 on both axes.
  EXPECT_EQ(director->getWinSize(), engine::Size(720, 1280));
  EXPECT_FALSE(director->isDisplayStats());
  EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
  EXPECT_FLOAT_EQ(director->getScaleX(), 1.5f);  // stretched to the whole screen
}

// A truncated "param.xml" once gave games whose countdown never ended; now
// the start-up stops before any scene, with a message the host shows.
TEST_F(StartupTest, AnUnreadableConfigurationFileStopsTheStartUpWithAMessage) {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const std::string packaged = files->getResourceRoot();
  // Neither the game_time element nor the root is closed, so the parser meets the end of the file
  // too early.
  folder.write("param.xml", "<root><game_time type=\"value\">6");
  files->setResourceRoot(folder.path());
  {
    engine::LogCapture log;
    GameParam::reload();
    EXPECT_TRUE(log.contains("fail to read XML file at:param.xml"));
  }
  // The packaged root is back before the launch, so the launch fails because of the failure
  // recorded by the reload above, which lasts until it is reset.
  files->setResourceRoot(packaged);

  ChannelName::shareChannelName()->overrideChannel(0);
  // launchAs is not used here because it asserts a return value of 0, while this launch has to
  // return 1.
  app = std::make_unique<AppDelegate>();
  EXPECT_EQ(app->run(), 1) << "the launch reports the failure";
  host.step();
  EXPECT_TRUE(director->isEnded());
  EXPECT_EQ(director->getRunningScene(), nullptr) << "no scene runs on a half-read configuration";
  EXPECT_NE(ConfigurationFailure::message().find("\"param.xml\""), std::string::npos);

  // The recorded failure is global and would stop the launches of later tests too. It is cleared
  // before the reload, so the check below speaks for the packaged file alone.
  ConfigurationFailure::reset();
  GameParam::reload();
  EXPECT_FALSE(ConfigurationFailure::hasFailed()) << "the packaged file reads again";
  EXPECT_GT(GameParam::shareGameParam()->game_time, 0.0f);
}

TEST_F(StartupTest, AConfigurationFailureDuringTheRunEndsIt) {
  launchAs(0);
  host.step(3);
  ASSERT_FALSE(director->isEnded());
  engine::LogCapture quiet;
  // A failure reported while scenes are already running is picked up by the next frame, which ends
  // the director.
  ConfigurationFailure::report("players.xml", "read again and found damaged");
  host.step();
  EXPECT_TRUE(director->isEnded());
  ConfigurationFailure::reset();
}

TEST_F(StartupTest, TextureKeyPartsComeFromTheDeploymentAndBadOnesAreNamedNotShown) {
  // Loaded before the launch, which is when the parts reach the texture cache. The four values
  // cover hexadecimal, decimal, text that is no number, and a number that needs 33 bits.
  DeploySettings::shareDeploySettings()->loadFromText(
      R"({"texture_key": {"part0": "0x9e3779b9", "part1": "12345", "part2": "7zz", "part3": "0x1ffffffff"}})",
      "test");
  engine::LogCapture log;
  launchAs(0);
  // The settings object is shared, so the test values are replaced at once. The checks below still
  // see them because the cache keeps the parts it was given at launch.
  DeploySettings::shareDeploySettings()->reload();
  auto* cache = engine::TextureCache::getInstance();
  EXPECT_EQ(cache->getTextureKeyPart(0), 0x9e3779b9u);
  EXPECT_EQ(cache->getTextureKeyPart(1), 12345u);
  EXPECT_EQ(cache->getTextureKeyPart(2), 0u);
  EXPECT_EQ(cache->getTextureKeyPart(3), 0u);  // wider than 32 bits: not cut down to a wrong key
  EXPECT_TRUE(log.contains("texture_key.part2"));
  EXPECT_TRUE(log.contains("texture_key.part3"));
  EXPECT_FALSE(log.contains("texture_key.part1"));
  // The log may name the setting that failed but must not repeat its value, so that no key
  // material ends up in a log.
  for (const auto& line : log.lines()) EXPECT_EQ(line.find("7zz"), std::string::npos) << line;
}

TEST_F(StartupTest, PlainDistributionShowsTheLoadingSceneThenTheTitle) {
  launchAs(0);
  auto* loading = childOf<MainMenuLoadingScene>(director->getRunningScene());
  ASSERT_NE(loading, nullptr);
  auto* splash = childOf<engine::Sprite>(loading);
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->getAnchorPoint(), engine::Vec2(0, 0));
  EXPECT_TRUE(menuMusicPlayed());
  engine::RefPtr<MainMenuLoadingScene> keep(loading);  // the title replaces it on the first frame
  host.step();                                         // loads on the first frame, once
  EXPECT_FALSE(loading->isScheduled(&MainMenuLoadingScene::loadResource));
  // The first frame ran the loading and this second one brings the title in, so checking after a
  // single step would be too early.
  host.step();
  EXPECT_TRUE(titleIsRunning());
  // The shared animations were registered on the way.
  for (const char* name : {"game_remove_effect", "radiate_action"}) {
    EXPECT_NE(engine::ArmatureDataManager::getInstance()->getArmatureData(name), nullptr) << name;
  }
  // A playing animation shows that the registered data can really be used, not merely that an
  // entry exists under the name.
  engine::Armature* effect = Utils::getArmature("game_remove_effect", true);
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->getAnimation()->isPlaying());
}

TEST_F(StartupTest, AFirstRunStartsTheTutorialGameAtOnceWithoutALogin) {
  // Overwrites the index 17 stored by SetUp. It has to come before the launch, which chooses
  // between tutorial and title by this value.
  engine::UserDefault::getInstance()->setIntegerForKey(LocalSettings::kTutorialIndex, 0);
  launchAs(0);
  host.step(3);
  engine::Scene* running = director->getRunningScene();
  GameScene* game = childOf<GameScene>(running);
  ASSERT_NE(game, nullptr);
  // Starting the lesson moves the index from 0 to 1, so the next start no longer counts as a first
  // run.
  EXPECT_EQ(LocalSettings::getTutorialIndex(), 1);
  EXPECT_FALSE(MainMenuScene::hasMainMenuScene());  // the title is let go
  EXPECT_TRUE(LocalSettings::getPlatformId().empty());
  EXPECT_FALSE(MenuScene::shareGameScene()->isWaitNetLayer());
  // The first actor is the enemy of the lesson.
  ASSERT_FALSE(GameData::shareData()->getEnemyPets().empty());
  EXPECT_TRUE(GameData::shareData()->getEnemyPets().back()->isEnemy);
  // Compares pointers: the list holds the loader's own actor object and not a copy of it.
  EXPECT_EQ(GameData::shareData()->getEnemyPets().back().get(),
            PlayerLoader::sharePlayerLoader()->getActorAt(0));
  // GameData is shared, so the enemy would otherwise still be listed when the next test starts.
  GameData::shareData()->getEnemyPets().clear();
}

// Runs two distributions through the same steps: 8 shows its logo for one second and 2 for two
// seconds. Neither plays the menu music on the way to the title.
TEST_F(StartupTest, LogoDistributionsShowTheirLogoForItsTimeThenTheTitleWithoutSplash) {
  struct Case {
    int version;
    float seconds;
  } cases[] = {{8, CTShowLogoScene::kShowTime}, {2, MMShowLogoScene::kShowTime}};
  EXPECT_FLOAT_EQ(CTShowLogoScene::kShowTime, 1.0f);
  EXPECT_FLOAT_EQ(MMShowLogoScene::kShowTime, 2.0f);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    launchAs(c.version);
    host.step();
    engine::Scene* logoScene = director->getRunningScene();
    // The two branches yield unrelated pointer types, so one is cast to Node to give the
    // conditional a common type.
    engine::Node* layer = c.version == 8 ? static_cast<engine::Node*>(childOf<CTShowLogoScene>(logoScene))
                                         : childOf<MMShowLogoScene>(logoScene);
    ASSERT_NE(layer, nullptr);
    auto* logo = childOf<engine::Sprite>(layer);
    ASSERT_NE(logo, nullptr);
    // The centre of the 720x1280 design area.
    EXPECT_EQ(logo->getPosition(), engine::Vec2(360, 640));
    if (c.version == 8) {
      EXPECT_FLOAT_EQ(logo->getScaleX(), 0.5f);
    } else if (logo->getContentSize().width > 0) {
      // The logo is scaled to fill the width of 720: an image 360 wide would get a scale of 2. The
      // width test above avoids dividing by zero when the image has no size.
      EXPECT_FLOAT_EQ(logo->getScaleX(), 720 / logo->getContentSize().width);
    }
    // Checks both sides of the limit: for one second of show time the logo still stands after 0.9
    // s and the title has replaced it after 1.1 s.
    host.advance(c.seconds - 0.1f);
    EXPECT_EQ(director->getRunningScene(), logoScene);
    host.advance(0.2f);
    EXPECT_TRUE(titleIsRunning());
    EXPECT_FALSE(menuMusicPlayed());
    // The fixture's own hooks give the next distribution a new director and an empty sound record.
    // The SetUp after the last case leaves a complete state for the TearDown that the framework
    // runs.
    TearDown();
    SetUp();
  }
}

TEST_F(StartupTest, TitleSceneIsBuiltOnceAndKept) {
  engine::Scene* first = MainScene::scene();
  EXPECT_EQ(MainScene::scene(), first);
  // The background goes in first so the title layer draws over it.
  ASSERT_EQ(first->getChildrenCount(), 2u);
  EXPECT_NE(dynamic_cast<MainMenuBGLayer*>(first->getChildren()[0]), nullptr);
  EXPECT_EQ(first->getChildren()[1], MainMenuScene::shareMainMenuScene());
  EXPECT_EQ(MainMenuScene::shareMainMenuScene()->getOwnerScene(), first);
  // The title background stores both sound switches off for the next run.
  EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("WAV_ON", true));
  // With true as the default, a missing key would fail the check, so reading false proves that the
  // value was stored.
  EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("MID_ON", true));
}

TEST_F(StartupTest, BackgroundStopsFramesAndMusicAndForegroundResumes) {
  launchAs(0);
  host.step(3);
  // Without music playing at this point, the later check that it has stopped would prove nothing.
  ASSERT_TRUE(sound->isBackgroundMusicPlaying());
  const unsigned long frames = director->getTotalFrames();
  host.enterBackground();
  // The host goes on stepping, yet the frame count stays the same: in the background the director
  // skips the frames.
  host.step(5);
  EXPECT_EQ(director->getTotalFrames(), frames);
  EXPECT_FALSE(sound->isBackgroundMusicPlaying());
  host.enterForeground();
  host.step();
  EXPECT_GT(director->getTotalFrames(), frames);
  EXPECT_TRUE(sound->isBackgroundMusicPlaying());
}

TEST_F(StartupTest, BackgroundWithTheMusicStoppedLeavesItStopped) {
  launchAs(0);
  host.step();
  sound->stopBackgroundMusic(false);
  // Empties the record so that the checks below see just the calls caused by the change to
  // background and back.
  sound->clearCalls();
  host.enterBackground();
  EXPECT_TRUE(sound->calls().empty());  // nothing to pause
  host.enterForeground();
  ASSERT_EQ(sound->calls().size(), 1u);
  // Coming back asks for a resume whether or not anything was paused; on stopped music the call
  // changes nothing.
  EXPECT_EQ(sound->calls()[0].method, "resumeBackgroundMusic");
  EXPECT_FALSE(sound->isBackgroundMusicPlaying());
}

TEST_F(StartupTest, DestructionStopsTheMusicAndUnloadsThePaymentPlugin) {
  launchAs(2);
  ASSERT_TRUE(engine::PluginManager::getInstance()->isLoaded("IAPMMBilling"));
  // Started by hand, because a logo distribution reaches the title without playing it.
  sound->playBackgroundMusic("audios/menubg.mp3", true);
  // Runs the destructor while the fixture's sound engine still exists, so its state can be read
  // afterwards. The second reset in TearDown finds null and does nothing.
  app.reset();
  EXPECT_FALSE(sound->isBackgroundMusicPlaying());
  EXPECT_FALSE(engine::PluginManager::getInstance()->isLoaded("IAPMMBilling"));
}

TEST_F(StartupTest, ARecreatedGraphicsContextKeepsTheRunningGameAndTellsTheListeners) {
  EXPECT_EQ(nativeOnLoad(nullptr), 0x00010004);  // JNI_VERSION_1_4
  launchAs(0);
  host.step(2);
  ASSERT_TRUE(titleIsRunning());
  engine::Scene* title = director->getRunningScene();
  engine::Application* running = engine::Application::getInstance();
  engine::RefPtr<ForegroundListener> listener(engine::createAndInit<ForegroundListener>());
  engine::NotificationCenter::getInstance()->addObserver(listener.get(), &ForegroundListener::onForeground,
                                                         "event_come_to_foreground");
  // With a launch already done, this must end in a notification; a second launch would replace the
  // application and the scene compared below.
  nativeInit(1080, 1920);  // the view exists: no second launch
  host.step();
  // The listener belongs to this test, so it is taken off the shared centre before its RefPtr goes
  // out of scope.
  engine::NotificationCenter::getInstance()->removeAllObservers(listener.get());
  EXPECT_EQ(listener->heard, 1);
  EXPECT_EQ(engine::Application::getInstance(), running);
  EXPECT_EQ(director->getRunningScene(), title);
}
