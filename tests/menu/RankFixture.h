#pragma once

#include <chrono>
#include <functional>
#include <map>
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
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchGroup.h"
#include "game/GameData.h"
#include "menu/BaseListItem.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "menu/GameRankLayer.h"
#include "net/CIdea.h"
#include "net/DeploySettings.h"

// The home ranking in the running menu scene, its requests answered by a
// scripted game server on loopback. Screens are driven through real touches
// on widgets found by name.
class RankScreenTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    UserData::shareUserData()->init();
    UserData::shareUserData()->setTopBarRefresher(nullptr);
    UserData::shareUserData()->setEnergyBarRefresher(nullptr);
    NetData::shareNetData()->init();
    UserMessageData::destroyInstance();
    GameData::shareData()->clearFriendPet();
    engine::HttpClient::destroyInstance();
    DeploySettings::shareDeploySettings()->reload();
    const std::string keyHex = DeploySettings::shareDeploySettings()->getString(CIdea::kDefaultKeySetting);
    ASSERT_EQ(keyHex.size(), 32u);
    unsigned char key[16];
    for (int i = 0; i < 16; ++i)
      key[i] = static_cast<unsigned char>(std::stoul(keyHex.substr(2 * i, 2), nullptr, 16));
    peer = std::make_unique<GameServerPeer>(key);
    DeploySettings::shareDeploySettings()->loadFromText(
        "{\"server_base_url\":\"" + peer->baseUrl() + "\",\"idea_default_key\":\"" + keyHex + "\"}", "test");
    CIdea::getInstance()->reloadDefaultKey();
    CIdea::getInstance()->setDefaultKey();
    peer->setResponder([this](const GameServerPeer::Received& got) {
      GameServerPeer::Reply reply;
      auto answer = answers.find(got.action);
      if (answer != answers.end()) reply.plain = answer->second;
      return reply;
    });
  }
  void TearDown() override {
    DialogController::shareData()->clear();
    MenuTest::TearDown();
    engine::HttpClient::destroyInstance();
    peer.reset();
    DeploySettings::shareDeploySettings()->reload();
    CIdea::getInstance()->reloadDefaultKey();
    CIdea::getInstance()->setDefaultKey();
    UserMessageData::destroyInstance();
    UserData::shareUserData()->init();
    NetData::shareNetData()->init();
    GameData::shareData()->clearFriendPet();
  }

  // What the peer answers to an action (an empty answer otherwise).
  void answer(const std::string& action, const google::protobuf::MessageLite& message) {
    answers[action] = message.SerializeAsString();
  }

  // Steps frames until the condition holds; the network answers come on a
  // thread, so the wait has a generous wall-clock bound.
  bool stepUntil(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      host.step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
  // Steps until the indicator is down again after a request went out.
  bool waitForAnswer() {
    return stepUntil([] { return !MenuScene::shareGameScene()->isWaitNetLayer(); });
  }
  int requestsFor(const std::string& action) {
    int n = 0;
    for (const auto& got : peer->received()) n += got.action == action;
    return n;
  }
  GameServerPeer::Received lastFor(const std::string& action) {
    GameServerPeer::Received last;
    for (const auto& got : peer->received())
      if (got.action == action) last = got;
    return last;
  }
  bool waitForRequest(const std::string& action, int count = 1) {
    return stepUntil([&] { return requestsFor(action) >= count; });
  }

  // The home layer entered as after the login, fully slid in and settled.
  template <class Layer = GameRankLayer>
  Layer* enterHome() {
    Layer* home = engine::createAndInit<Layer>();
    EXPECT_NE(home, nullptr);
    MenuController::shareData()->pushAndClean(home);
    host.advance(0.7f);
    EXPECT_TRUE(waitForRequest("refresh"));
    return home;
  }

  // Presses a widget and lets its press animation run out, so its action happens.
  void press(engine::Node* widget) {
    ASSERT_NE(widget, nullptr);
    host.tap(centreOf(widget));
    host.advance(0.55f);  // the press animation takes half a second
  }
  static engine::ui::Widget* find(engine::ui::TouchGroup* group, const std::string& name) {
    return group ? group->getWidgetByName(name) : nullptr;
  }
  static engine::ui::Widget* inRow(BaseListItem* row, const std::string& name) {
    return row && row->getContent() ? row->getContent()->findByName(name) : nullptr;
  }
  static engine::ui::TouchGroup* dialogWidgets(BaseDialogLayer* dialog) {
    if (!dialog) return nullptr;
    for (engine::Node* child : dialog->getContent()->getChildren())
      if (auto* group = dynamic_cast<engine::ui::TouchGroup*>(child)) return group;
    return nullptr;
  }
  // Takes the current dialog away once its show is over (a dialog taken
  // away mid-show would leave the menu frozen behind it).
  void dismissDialog() {
    host.advance(0.4f);
    DialogController::shareData()->removeDialog();
  }
  static ConfirmDialog* currentConfirm() {
    return dynamic_cast<ConfirmDialog*>(DialogController::shareData()->getCurrentDialog());
  }

  // A ranking entry as the server sends it.
  static void addRankUser(google::protobuf::RepeatedPtrField<RankPlayerInfo>* list, int64_t userId, int rank,
                          const std::string& name, int score, int petId = 0, int petStar = 0) {
    RankPlayerInfo* entry = list->Add();
    entry->set_userid(userId);
    entry->set_ranknumber(rank);
    entry->set_nickname(name);
    entry->set_score(score);
    entry->set_monsterlevel(rank + 2);
    entry->set_monsterid(petId ? 5 : 0);
    entry->set_monstername(petId ? "Slime" : "");
    entry->set_atkmaxpetid(petId);
    entry->set_atkmaxpetname(petId ? "Pet " + std::to_string(petId) : "");
    entry->set_atkmaxpetstar(petStar);
  }

  std::unique_ptr<GameServerPeer> peer;
  std::map<std::string, std::string> answers;
};
