// The settings dialog and the sound switches it shares with the pause menu,
// through taps.
#include <string>

#include "MenuFixture.h"
#include "account/UserData.h"
#include "app/MainScene.h"
#include "engine/ui/TouchGroup.h"
#include "game/GameSetLayer.h"
#include "game/PauseMenuDialogLayer.h"
#include "menu/DialogController.h"
#include "menu/MainMenuScene.h"
#include "menu/WeiboLoginDialog.h"

namespace {

// Gives the middle in world coordinates, which is where host.tap expects its point.
engine::Vec2 centreOf(engine::Node* node) {
  const engine::Size size = node->getContentSize();
  return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// Opens the settings dialog over the menu scene and works it by taps. Switch states are read from
// the widgets, from the audio player and from the recording sound engine, so a switch that changes
// its picture alone would be noticed.
class GameSetLayerTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // The cast is unchecked: it relies on the tests running with the silent sound engine, and a
    // different engine would make later calls undefined.
    sound = static_cast<engine::NullSoundEngine*>(engine::SoundEngine::getInstance());
    enterWithRankLayer();
  }
  void TearDown() override {
    // Dialogs go first, then the shared title scene, and the base fixture last, the reverse of the
    // order in which they were set up.
    DialogController::shareData()->clear();
    MainMenuScene::cleanMainMenuScene();
    MenuTest::TearDown();
  }

  // The half second lets the dialog arrive before a tap. The dialog controller keeps the returned
  // dialog, so hold a RefPtr to look at it after it closes.
  GameSetLayer* open() {
    GameSetLayer* settings = GameSetLayer::create();
    DialogController::shareData()->pushDialog(settings);
    host.advance(0.5f);
    return settings;
  }

  void press(BaseDialogLayer* dialog, engine::ui::TouchGroup* widgets, const std::string& name) {
    // A dialog that does not take keys yet is not ready for taps either. A failed ASSERT here
    // leaves this helper but not the calling test.
    ASSERT_TRUE(dialog->isKeypadEnabled()) << name;
    engine::ui::Widget* button = widgets->getWidgetByName(name);
    ASSERT_NE(button, nullptr) << name;
    host.tap(centreOf(button));
    host.advance(0.7f);
  }

  static bool shown(engine::ui::TouchGroup* widgets, const char* name) {
    // The widget must exist under that name; there is no check for null.
    return widgets->getWidgetByName(name)->isVisible();
  }

  // A new run: the stored settings are read from their file again.
  void restart() {
    DialogController::shareData()->clear();
    // The stored settings have to be dropped before the player's init, or it would read the values
    // still held in memory.
    engine::UserDefault::destroyInstance();
    AudioPlayer::sharePlayer()->init();
  }

  engine::NullSoundEngine* sound = nullptr;
};

}  // namespace

TEST_F(GameSetLayerTest, SoundSwitchesActAtOnceAndSurviveARestart) {
  GameSetLayer* settings = open();
  engine::ui::TouchGroup* widgets = settings->getWidgets();
  EXPECT_TRUE(shown(widgets, "wav_on"));
  EXPECT_TRUE(shown(widgets, "mid_on"));
  // A track must be playing, otherwise its silence after the switch would prove nothing.
  AudioPlayer::sharePlayer()->playMusic("audios/menubg.mp3", true);

  // The same button switches both ways. Whether wav_on lies visible over it is what shows the
  // state, so the later presses that turn the sound on tap the "off" names too.
  press(settings, widgets, "wav_off");
  EXPECT_FALSE(shown(widgets, "wav_on"));
  EXPECT_TRUE(shown(widgets, "wav_off"));
  EXPECT_FALSE(AudioPlayer::sharePlayer()->isEffectOn());
  press(settings, widgets, "mid_off");
  EXPECT_FALSE(shown(widgets, "mid_on"));
  EXPECT_FALSE(AudioPlayer::sharePlayer()->isMusicOn());
  EXPECT_FALSE(sound->isBackgroundMusicPlaying());

  restart();
  EXPECT_FALSE(AudioPlayer::sharePlayer()->isEffectOn());
  EXPECT_FALSE(AudioPlayer::sharePlayer()->isMusicOn());
  // Neither dialog is pushed, so the marks must be right from creation. Both read the same stored
  // switches, which is how the pause menu and the settings stay in step.
  for (BaseDialogLayer* dialog : {static_cast<BaseDialogLayer*>(GameSetLayer::create()),
                                  static_cast<BaseDialogLayer*>(PauseMenuDialogLayer::create())}) {
    engine::ui::TouchGroup* group = dynamic_cast<GameSetLayer*>(dialog)
                                        ? static_cast<GameSetLayer*>(dialog)->getWidgets()
                                        : static_cast<PauseMenuDialogLayer*>(dialog)->getWidgets();
    EXPECT_FALSE(shown(group, "wav_on"));
    EXPECT_FALSE(shown(group, "mid_on"));
    // The dialog never entered a scene that would do this on leaving, so it is cleaned up by hand.
    dialog->cleanup();
  }

  // Back on: the menus' track starts again, and the press is heard.
  settings = open();
  // Forgets the calls made so far, so the clicks counted below come from the two presses that
  // follow.
  sound->clearCalls();
  press(settings, settings->getWidgets(), "mid_off");
  EXPECT_TRUE(shown(settings->getWidgets(), "mid_on"));
  EXPECT_TRUE(sound->isBackgroundMusicPlaying());
  EXPECT_EQ(sound->currentMusic(), "audios/menubg.mp3");
  press(settings, settings->getWidgets(), "wav_off");
  EXPECT_TRUE(AudioPlayer::sharePlayer()->isEffectOn());
  int clicks = 0;
  // Each matching call adds one. The music press came while effects were off and stays silent; the
  // effects press is heard because the switch is already on when its click plays.
  for (const auto& call : sound->calls())
    clicks += call.method == "playEffect" && call.path == "audios/button.mp3";
  EXPECT_EQ(clicks, 1) << "only the press that turned the effects on";
  restart();
  EXPECT_TRUE(AudioPlayer::sharePlayer()->isEffectOn());
  EXPECT_TRUE(AudioPlayer::sharePlayer()->isMusicOn());
}

TEST_F(GameSetLayerTest, BindMarksFollowTheStoredLoginKind) {
  struct Case {
    const char* platform;
    bool sinabind, qqbind, blacks, active;
  };
  const Case cases[] = {
      {"visit", false, false, false, true},
      {"sinaweibo", true, false, true, false},
      {"qqweibo", false, true, true, false},
      {"CM_GameBase", false, false, false, true},  // left as the layout has it
  };
  for (const Case& c : cases) {
    // The kind is stored before the dialog is created, because the marks are set at creation and
    // not when it is shown.
    LocalSettings::setPlatformType(c.platform);
    engine::RefPtr<GameSetLayer> settings(GameSetLayer::create());
    engine::ui::TouchGroup* widgets = settings->getWidgets();
    EXPECT_EQ(shown(widgets, "sinabind"), c.sinabind) << c.platform;
    EXPECT_EQ(shown(widgets, "qqbind"), c.qqbind) << c.platform;
    EXPECT_EQ(shown(widgets, "sinablack"), c.blacks) << c.platform;
    EXPECT_EQ(shown(widgets, "qqblack"), c.blacks) << c.platform;
    // A bound account of either kind turns off both buttons, so an account bound to one service
    // cannot go on to the other.
    for (const char* bind : {"ui_bind_weibo_btn", "ui_bind_QQ_btn"}) {
      EXPECT_EQ(widgets->getWidgetByName(bind)->isTouchEnabled(), c.active) << c.platform << bind;
      EXPECT_EQ(widgets->getWidgetByName(bind)->isBright(), c.active) << c.platform << bind;
    }
    settings->cleanup();
  }
}

TEST_F(GameSetLayerTest, LogoutForgetsTheStoredIdentityAndReturnsToTheTitle) {
  LocalSettings::setPlatformType("sinaweibo");
  LocalSettings::setPlatformId("weibo-4711");
  GameSetLayer* settings = open();
  press(settings, settings->getWidgets(), "ui_logout_btn");
  EXPECT_EQ(LocalSettings::getPlatformType(), "");
  EXPECT_EQ(LocalSettings::getPlatformId(), "");
  // The title is one shared scene, so comparing addresses is enough to know that it is running.
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), MainScene::scene());
  EXPECT_EQ(MainMenuScene::shareMainMenuScene()->getBindMode(), 0);
  // Without a stored identity the title offers the login choice again.
  BaseDialogLayer* shown = DialogController::shareData()->getCurrentDialog();
  EXPECT_NE(dynamic_cast<WeiboLoginDialog*>(shown), nullptr);
  // One dialog means that the settings dialog has left and the login choice stands alone.
  EXPECT_EQ(DialogController::shareData()->getDialogCount(), 1u);
  // Still gone after a restart.
  restart();
  EXPECT_EQ(LocalSettings::getPlatformType(), "");
  EXPECT_EQ(LocalSettings::getPlatformId(), "");
}

TEST_F(GameSetLayerTest, BindingAGuestGoesBackToTheTitle) {
  for (const char* bind : {"ui_bind_weibo_btn", "ui_bind_QQ_btn"}) {
    LocalSettings::setPlatformType("visit");
    LocalSettings::setPlatformId("guest-1");
    // The round before ended on the title scene, so the menu must run again first. The change
    // takes effect with the next step.
    engine::Director::getInstance()->replaceScene(menuScene());
    host.step();
    GameSetLayer* settings = open();
    press(settings, settings->getWidgets(), bind);
    EXPECT_EQ(DialogController::shareData()->getDialogCount(), 0u) << bind;
    host.step();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), MainScene::scene()) << bind;
    EXPECT_EQ(LocalSettings::getPlatformId(), "guest-1") << "the guest keeps its identity until bound";
    // The title goes on to the social login of the binding.
    EXPECT_EQ(MainMenuScene::shareMainMenuScene()->getBindMode(),
              bind == std::string("ui_bind_weibo_btn") ? 1 : 2);
    // The target service is noted in the account while the stored identity stays the guest's, so
    // both are known when the login begins.
    EXPECT_EQ(UserData::shareUserData()->bindPlatformName,
              bind == std::string("ui_bind_weibo_btn") ? "sinaweibo" : "qqweibo");
  }
}

TEST_F(GameSetLayerTest, CloseOrTheBackKeyTakesTheDialogAway) {
  for (bool backKey : {false, true}) {
    engine::RefPtr<GameSetLayer> settings(open());  // watched past its removal
    if (backKey) {
      host.pressBack();
    } else {
      press(settings.get(), settings->getWidgets(), "close");
    }
    // The controller forgets the dialog at once, while its node may stay on screen a little
    // longer; that is why the parent is checked after another half second.
    EXPECT_EQ(DialogController::shareData()->getDialogCount(), 0u) << backKey;
    host.advance(0.5f);
    EXPECT_EQ(settings->getParent(), nullptr) << backKey;
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), menuScene());
  }
}
