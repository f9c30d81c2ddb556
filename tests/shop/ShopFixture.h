#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "../menu/MenuFixture.h"
#include "../net/GameServerPeer.h"
#include "NodeOnScreen.h"
#include "Protocol.pb.h"
#include "account/NetData.h"
#include "account/UserData.h"
#include "app/ChannelName.h"
#include "app/MyPurchase.h"
#include "config/PetParam.h"
#include "config/PlayerLoader.h"
#include "engine/network/HttpClient.h"
#include "engine/plugin/SimulatedIAP.h"
#include "engine/ui/TouchGroup.h"
#include "menu/BaseDialogLayer.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "net/CIdea.h"
#include "net/DeploySettings.h"

// The menu scene with the presses and waits the shop screens' tests use.
class ShopScreenTest : public MenuTest {
 protected:
  // Steps frames until the condition holds; answers come from the server's
  // thread, so this waits for them (at most ten seconds).
  bool stepUntil(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      host.step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
  // Until the waiting indicator has gone.
  bool settle() {
    MenuScene* menu = MenuScene::shareGameScene();
    return stepUntil([menu] { return !menu->isWaitNetLayer(); });
  }

  // Presses a widget as a finger does and waits out its press animation.
  void press(engine::ui::Widget* widget) {
    ASSERT_NE(widget, nullptr);
    host.tap(centreOf(widget));
    host.advance(0.6f);
  }
  // Lets a pushed layer slide in or a dialog slide up.
  void arrive() { host.advance(0.7f); }
  // The distribution's payment plug-in loaded as at start-up.
  void runAs(int version) {
    ChannelName::shareChannelName()->overrideChannel(version);
    MyPurchase::sharedPurchase()->loadIAPPlugin();
    host.step();  // device information the plug-in sends on loading
  }

  static engine::ui::Widget* inDialog(BaseDialogLayer* dialog, const std::string& name) {
    if (!dialog) return nullptr;
    for (engine::Node* child : dialog->getContent()->getChildren())
      if (auto* group = dynamic_cast<engine::ui::TouchGroup*>(child)) return group->getWidgetByName(name);
    return nullptr;
  }
  static BaseDialogLayer* currentDialog() { return DialogController::shareData()->getCurrentDialog(); }
  static ConfirmDialog* currentConfirm() { return dynamic_cast<ConfirmDialog*>(currentDialog()); }

  static UserInfo balances(int gold, int diamond) {
    UserInfo info;
    info.set_gold(gold);
    info.set_diamond(diamond);
    return info;
  }
};

// The menu scene against a scripted game server on loopback: each action is
// answered with the message set for it, and every request is recorded.
class ShopTest : public ShopScreenTest {
 protected:
  void SetUp() override {
    ShopScreenTest::SetUp();
    engine::HttpClient::destroyInstance();
    DeploySettings* deploy = DeploySettings::shareDeploySettings();
    deploy->reload();
    const std::string keyHex = deploy->getString(CIdea::kDefaultKeySetting);
    ASSERT_EQ(keyHex.size(), 32u);
    unsigned char key[16];
    for (int i = 0; i < 16; ++i)
      key[i] = static_cast<unsigned char>(std::stoul(keyHex.substr(2 * i, 2), nullptr, 16));
    peer = std::make_unique<GameServerPeer>(key);
    deploy->loadFromText(
        "{\"server_base_url\":\"" + peer->baseUrl() + "\",\"idea_default_key\":\"" + keyHex + "\"}", "test");
    CIdea::getInstance()->reloadDefaultKey();
    CIdea::getInstance()->setDefaultKey();
    peer->setResponder([this](const GameServerPeer::Received& got) {
      GameServerPeer::Reply reply;
      std::unique_lock<std::mutex> lock(answersMutex_);
      answersFree_.wait(lock, [this] { return !holding_; });
      auto it = answers_.find(got.action);
      if (it != answers_.end()) reply.plain = it->second;
      return reply;
    });
    UserData::shareUserData()->init();
    NetData::shareNetData()->init();
    PlayerLoader::reload();
    PetParam* pets = PetParam::shareGameParam();
    pets->userPets.clear();
    pets->equipPrice = pets->lotteryOncePrice = pets->lotteryTenPrice = 0;
    pets->equipPriceType = pets->lotteryOnceType = pets->lotteryTenType = 0;
    engine::SimulatedIAP::setOutcome(engine::SimulatedIAP::Outcome::Success);
    enterWithRankLayer();
  }
  void TearDown() override {
    releaseAnswers();
    host.advance(1.0f);  // lets closing dialogs and layers leave
    MyPurchase::purgePurchase();
    ChannelName::shareChannelName()->overrideChannel(0);
    engine::HttpClient::destroyInstance();
    peer.reset();
    DeploySettings::shareDeploySettings()->reload();
    CIdea::getInstance()->reloadDefaultKey();
    CIdea::getInstance()->setDefaultKey();
    ShopScreenTest::TearDown();
  }

  template <class Message>
  void answer(const std::string& action, const Message& message) {
    std::lock_guard<std::mutex> lock(answersMutex_);
    answers_[action] = message.SerializeAsString();
  }
  // While held, the server answers nothing, so a test can look at the
  // screen while its request is under way.
  void holdAnswers() {
    std::lock_guard<std::mutex> lock(answersMutex_);
    holding_ = true;
  }
  void releaseAnswers() {
    {
      std::lock_guard<std::mutex> lock(answersMutex_);
      holding_ = false;
    }
    answersFree_.notify_all();
  }
  // How many requests of this action the server got.
  int requests(const std::string& action) {
    int n = 0;
    for (const auto& got : peer->received()) n += got.action == action;
    return n;
  }
  // The last request of this action, parsed.
  template <class Message>
  Message lastRequest(const std::string& action) {
    Message message;
    for (const auto& got : peer->received())
      if (got.action == action) message.ParseFromString(got.plain);
    return message;
  }

  std::unique_ptr<GameServerPeer> peer;

 private:
  std::mutex answersMutex_;
  std::condition_variable answersFree_;
  bool holding_ = false;
  std::map<std::string, std::string> answers_;
};
