#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "MenuFixture.h"
#include "NodeOnScreen.h"
#include "ScriptedGameServer.h"
#include "account/NetData.h"
#include "account/UserData.h"
#include "app/MainScene.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/UrlOpener.h"
#include "engine/plugin/SimulatedSocial.h"
#include "engine/plugin/SocialManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TouchGroup.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "menu/MainMenuScene.h"
#include "menu/MenuController.h"
#include "menu/WaittingNetLayer.h"

// The title driven through taps: a player past the first tutorial game,
// fresh stored settings, offline account defaults, the simulated social
// service, and no browser (addresses are recorded). The game server is the
// subclass's.
class TitleScreenTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    engine::HttpClient::destroyInstance();
    startServer();
    UserData::shareUserData()->init();
    NetData::shareNetData()->rankLoaded = 0;
    engine::SimulatedSocial::resetChoices();
    engine::SocialManager::getInstance()->setService(std::make_unique<engine::SimulatedSocial>());
    engine::UrlOpener::setHandler([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    engine::HttpClient::destroyInstance();
    MainMenuScene::cleanMainMenuScene();
    engine::UrlOpener::setHandler(nullptr);
    engine::SimulatedSocial::resetChoices();
    engine::SocialManager::getInstance()->setService(nullptr);
    MenuController::shareData()->resetLayerMakers();
    stopServer();
    MenuTest::TearDown();
    UserData::shareUserData()->init();
  }

  virtual void startServer() {}
  virtual void stopServer() {}

  MainMenuScene* title() const { return MainMenuScene::shareMainMenuScene(); }

  // The title scene, as the start-up shows it.
  void showTitle() {
    engine::Director::getInstance()->replaceScene(MainScene::scene());
    host.step();
  }

  // Frames until `done` holds; answers come on the network's own time, so
  // this waits (up to 5 s of wall time) between frames.
  bool stepUntil(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      host.step();
      if (!done()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }

  // Frames until no request is in flight, then a little more for what the answers start.
  void settle(float seconds = 0.6f) {
    EXPECT_TRUE(stepUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }));
    host.advance(seconds);
    EXPECT_TRUE(stepUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }));
  }

  bool menuIsRunning() const {
    return engine::Director::getInstance()->getRunningScene() == MenuScene::scene();
  }
  bool waiting() const { return MenuScene::shareGameScene()->isWaitNetLayer(); }

  // The current dialog as a T, when it is one.
  template <class T>
  T* dialog() const {
    return dynamic_cast<T*>(DialogController::shareData()->getCurrentDialog());
  }

  static engine::ui::TouchGroup* groupOf(engine::Node* node) {
    if (auto* group = dynamic_cast<engine::ui::TouchGroup*>(node)) return group;
    for (engine::Node* child : node->getChildren())
      if (auto* group = groupOf(child)) return group;
    return nullptr;
  }
  static engine::ui::Widget* widget(engine::Node* owner, const std::string& name) {
    engine::ui::TouchGroup* group = groupOf(owner);
    return group ? group->getWidgetByName(name) : nullptr;
  }
  static std::string textOf(engine::Node* owner, const std::string& name) {
    auto* label = dynamic_cast<engine::ui::TextLabel*>(widget(owner, name));
    return label ? label->getText() : "<no label " + name + ">";
  }

  // Taps the named widget where it shows, and lets its press animation end.
  void tapWidget(engine::Node* owner, const std::string& name) {
    engine::ui::Widget* target = widget(owner, name);
    ASSERT_NE(target, nullptr) << name;
    host.tap(centreOf(target));
    host.advance(0.7f);
  }
  // A dialog fully shown.
  template <class T>
  T* waitForDialog() {
    stepUntil([this] { return dialog<T>() != nullptr; });
    host.advance(0.5f);
    return dialog<T>();
  }
  // After any dialog has slid away (its tree takes touches until then).
  void tapStart() {
    host.advance(0.5f);
    engine::Menu* menu = title()->getStartMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->getChildren().empty());
    host.tap(centreOf(menu->getChildren().front()));
    host.step();
  }

  std::vector<std::string> opened;
};

// The title against a scripted game server, which can be told to fail any
// step and records what it was asked.
class TitleTest : public TitleScreenTest {
 protected:
  void startServer() override { server = std::make_unique<ScriptedGameServer>(); }
  void stopServer() override { server.reset(); }

  // The login chain's end: the menu scene runs and its home ranking has had
  // the answer to the account refresh it asks for on showing.
  bool reachHome() {
    return stepUntil([this] {
      return menuIsRunning() && server->count("refresh") > 0 &&
             engine::HttpClient::getInstance()->pendingCount() == 0;
    });
  }
  static const std::vector<std::string>& chain() {
    static const std::vector<std::string> actions = {"login",       "heartList", "goldList",
                                                     "diamondList", "share",     "rankWorld"};
    return actions;
  }

  // What reaching the menu sends: the chain, then the home ranking's refresh.
  static const std::vector<std::string>& homeEntry() {
    static const std::vector<std::string> actions = [] {
      std::vector<std::string> all = chain();
      all.push_back("refresh");
      return all;
    }();
    return actions;
  }

  std::unique_ptr<ScriptedGameServer> server;
};
