#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "../net/GameServerPeer.h"
#include "MenuFixture.h"
#include "NodeOnScreen.h"
#include "Protocol.pb.h"
#include "account/NetData.h"
#include "account/UserData.h"
#include "account/UserMessageData.h"
#include "engine/network/HttpClient.h"
#include "engine/ui/TouchGroup.h"
#include "menu/BaseDialogLayer.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "net/CIdea.h"
#include "net/DeploySettings.h"

// The menu running with a fresh offline account, a scripted game server on
// loopback and a stand-in home layer; screens are driven by touches on the
// widgets of their layouts, found by name.
class MessageScreensTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    UserData::shareUserData()->init();
    UserData::shareUserData()->userId = 4242;
    NetData::shareNetData()->init();
    UserMessageData::destroyInstance();

    engine::HttpClient::destroyInstance();
    DeploySettings::shareDeploySettings()->reload();
    const std::string keyHex = DeploySettings::shareDeploySettings()->getString(CIdea::kDefaultKeySetting);
    unsigned char key[16];
    for (int i = 0; i < 16; ++i)
      key[i] = static_cast<unsigned char>(std::stoul(keyHex.substr(2 * i, 2), nullptr, 16));
    peer = std::make_unique<GameServerPeer>(key);
    DeploySettings::shareDeploySettings()->loadFromText(
        "{\"server_base_url\":\"" + peer->baseUrl() + "\",\"idea_default_key\":\"" + keyHex + "\"}", "test");
    CIdea::getInstance()->reloadDefaultKey();
    CIdea::getInstance()->setDefaultKey();

    MenuController::LayerMakers makers;
    makers.home = [] { return StubMenuLayer::create("GameRankLayer"); };
    makers.currencyShop = [](int tab) {
      return StubMenuLayer::create(tab == 1 ? "DiamondLayer" : "GoldLayer", true);
    };
    MenuController::shareData()->setLayerMakers(std::move(makers));
    enterWithRankLayer();
  }

  void TearDown() override {
    MenuScene::purge();
    engine::HttpClient::destroyInstance();
    peer.reset();
    MenuController::shareData()->resetLayerMakers();
    DeploySettings::shareDeploySettings()->reload();
    CIdea::getInstance()->reloadDefaultKey();
    CIdea::getInstance()->setDefaultKey();
    UserMessageData::destroyInstance();
    NetData::shareNetData()->init();
    UserData::shareUserData()->init();
    MenuTest::TearDown();
  }

  // Pushes a screen and lets it slide in.
  template <class Layer>
  Layer* open(Layer* layer) {
    EXPECT_NE(layer, nullptr);
    MenuController::shareData()->push(layer);
    host.advance(0.7f);
    return layer;
  }

  static engine::ui::Widget* find(engine::ui::TouchGroup* group, const std::string& name) {
    engine::ui::Widget* widget = group ? group->getWidgetByName(name) : nullptr;
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  // A finger on the widget, and time for its press animation (half a second) and action.
  void press(engine::Node* widget) {
    ASSERT_NE(widget, nullptr);
    host.tap(centreOf(widget));
    host.advance(0.6f);
  }

  // Frames until `done` holds (server answers come on the frames); false after 10 s.
  bool stepUntil(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      host.step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
  bool answered(size_t requests) {
    return stepUntil([&] {
      return peer->received().size() >= requests && !MenuScene::shareGameScene()->isWaitNetLayer();
    });
  }

  void answerWith(const google::protobuf::MessageLite& answer) {
    const std::string plain = answer.SerializeAsString();
    peer->setResponder([plain](const GameServerPeer::Received&) {
      GameServerPeer::Reply reply;
      reply.plain = plain;
      return reply;
    });
  }

  // The text of the confirmation on top, empty when none is open.
  static std::string confirmText() {
    auto* dialog = dynamic_cast<ConfirmDialog*>(DialogController::shareData()->getCurrentDialog());
    return dialog ? dialog->getMessage() : std::string();
  }

  std::unique_ptr<GameServerPeer> peer;
};
