/*
 * Answers the client's requests from one scripted account: a GameServerPeer receives them, and its
 * responder builds protobuf replies from that account and from the errors, outages and values a
 * test has set. Constructing the server points the process-wide deploy settings and default key at
 * the peer, and destroying it loads the configured ones again. A test shapes the script first,
 * lets the client make its exchange, and then reads back what arrived. A mutex guards the script,
 * because setters and responder may run on different threads.
 */
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "../net/GameServerPeer.h"
#include "Protocol.pb.h"
#include "net/CIdea.h"
#include "net/DeploySettings.h"

// A game server on loopback that plays the account side of the title and
// the hearts: guests, social identities, the login chain's lists, refresh,
// buying hearts and asking for them. Each action can be told to answer with
// an error text or to be unreachable (an HTTP failure).
class ScriptedGameServer {
 public:
  // The state behind every reply that carries user info. The modifyNickname, refresh and heart
  // branches write to it, so their changes show up in later replies too.
  struct Account {
    int64_t userId = 1001;
    int gold = 1234, diamond = 25, heart = 3, heartRemain = 65;
    int level = 7, experience = 40, experienceMax = 80;
    std::string nickname = "Hexer 1001";
  };
  // The other fields have no effect while offered is false.
  struct NewVersion {
    bool offered = false;
    int isForce = 0;
    std::string download = "https://example.invalid/hex.apk", desc = "Version 2 is out";
  };
  static constexpr int kHeartId = 3, kHeartCount = 1, kHeartPrice = 10;
  static constexpr const char* kGuestId = "guest-1001";

  // The order matters. The key text is read before loadFromText brings in the test's own settings,
  // and the peer has to exist before its address can be written into them. The client reloads its
  // default key last, from the same text that gave the peer its key, so both ends agree.
  ScriptedGameServer() {
    DeploySettings::shareDeploySettings()->reload();
    const std::string keyHex = DeploySettings::shareDeploySettings()->getString(CIdea::kDefaultKeySetting);
    unsigned char key[16] = {};
    // Two hex digits make one byte, so a first pair of 1f gives key[0] = 31. The loop runs only
    // for a text of exactly 32 digits, and a pair that does not begin with a number makes
    // std::stoul throw.
    for (size_t i = 0; i < 16 && keyHex.size() == 32; ++i)
      key[i] = static_cast<unsigned char>(std::stoul(keyHex.substr(2 * i, 2), nullptr, 16));
    peer_ = std::make_unique<GameServerPeer>(key);
    peer_->setResponder([this](const GameServerPeer::Received& got) { return answer(got); });
    DeploySettings::shareDeploySettings()->loadFromText(
        "{\"server_base_url\":\"" + peer_->baseUrl() + "\",\"idea_default_key\":\"" + keyHex + "\"}", "test");
    CIdea::getInstance()->reloadDefaultKey();
    CIdea::getInstance()->setDefaultKey();
  }
  ~ScriptedGameServer() {
    // Members are destroyed in reverse order of declaration, and peer_ is declared first. Without
    // this reset the mutex and the maps would be gone while the peer still held a responder that
    // uses them.
    peer_.reset();
    DeploySettings::shareDeploySettings()->reload();
    CIdea::getInstance()->reloadDefaultKey();
    CIdea::getInstance()->setDefaultKey();
  }

  // ---- what the tests set (before the exchange they shape) ----
  void failWith(const std::string& action, const std::string& error) {
    std::lock_guard<std::mutex> lock(mutex_);
    // One text is kept per action: a second call replaces the first, and the entry stays until
    // heal.
    errors_[action] = error;
  }
  // This is checked before anything else in answer, so it wins over an error text set for the same
  // action.
  void makeUnreachable(const std::string& action) {
    std::lock_guard<std::mutex> lock(mutex_);
    unreachable_.insert(action);
  }
  // Withdraws errors, outages and the version offer only. The account, the hearts set for a
  // refresh and the answer to askHeart stay as they are.
  void heal() {
    std::lock_guard<std::mutex> lock(mutex_);
    errors_.clear();
    unreachable_.clear();
    newVersion_ = NewVersion{};
  }
  void offerNewVersion(int isForce) {
    std::lock_guard<std::mutex> lock(mutex_);
    newVersion_.offered = true;
    newVersion_.isForce = isForce;
  }
  // The hearts a refresh reports; unset, a refresh reports the account as it is.
  void heartsAfterRefresh(int heart, int remain) {
    std::lock_guard<std::mutex> lock(mutex_);
    refreshHeart_ = heart;
    refreshRemain_ = remain;
  }
  void setAskAnswer(bool result, int64_t askTime) {
    std::lock_guard<std::mutex> lock(mutex_);
    askResult_ = result;
    askTime_ = askTime;
  }
  // The reference is used outside the mutex, so touch it only while no request is under way.
  Account& account() { return account_; }

  // ---- what it received ----
  std::vector<std::string> actions() {
    std::vector<std::string> names;
    for (const auto& got : peer_->received()) names.push_back(got.action);
    return names;
  }
  size_t count(const std::string& action) {
    const auto names = actions();
    return static_cast<size_t>(std::count(names.begin(), names.end(), action));
  }
  template <class Message>
  Message last(const std::string& action) {
    Message message;
    // This is a copy of the peer's record, so requests that arrive meanwhile do not disturb the
    // iterators. Searching from the end finds the latest request of that action. If there is none,
    // the message comes back with its default values, which looks the same as an empty request, so
    // check count first when that matters.
    const auto got = peer_->received();
    for (auto it = got.rbegin(); it != got.rend(); ++it)
      if (it->action == action) {
        message.ParseFromString(it->plain);
        break;
      }
    return message;
  }

 private:
  // Copies the account as it is at the moment of the call, so a branch that changes it has to do
  // so before filling the reply.
  void fill(UserInfo* info) {
    info->set_userid(account_.userId);
    info->set_gold(account_.gold);
    info->set_diamond(account_.diamond);
    info->set_heart(account_.heart);
    info->set_heartremain(account_.heartRemain);
    info->set_level(account_.level);
    info->set_experience(account_.experience);
    info->set_experiencemax(account_.experienceMax);
    info->set_nickname(account_.nickname);
  }
  // Leaves the error field untouched when no text is set for the action. It takes no lock itself
  // and relies on answer holding mutex_.
  template <class Message>
  void setError(Message& message, const std::string& action) {
    auto error = errors_.find(action);
    if (error != errors_.end()) message.set_error(error->second);
  }
  template <class Message>
  static GameServerPeer::Reply reply(const Message& message) {
    GameServerPeer::Reply out;
    out.plain = message.SerializeAsString();
    return out;
  }

  // Holds mutex_ for the whole reply, so a setter takes effect before or after an answer but not
  // in the middle of one. Nothing called from here may lock mutex_ again, as std::mutex is not
  // recursive.
  GameServerPeer::Reply answer(const GameServerPeer::Received& got) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string& action = got.action;
    if (unreachable_.count(action)) {
      GameServerPeer::Reply down;
      down.status = 503;
      down.rawBody = "down";
      return down;
    }
    // Membership decides, not the text: an action registered with an empty error still counts as
    // failing.
    const bool failing = errors_.count(action) != 0;
    if (action == "login") {
      LoginRequest request;
      request.ParseFromString(got.plain);
      LoginResponse out;
      setError(out, action);
      // This comes after setError, so the update text replaces an error set for login. The user
      // info is still sent along.
      if (newVersion_.offered) {
        out.set_error("Please update");
        out.set_download(newVersion_.download);
        out.set_desc(newVersion_.desc);
        out.set_newversion("2.0.0");
        out.set_isforce(newVersion_.isForce);
      }
      fill(out.mutable_userinfo());
      // A guest logs in with the platform id "visit" and is given the same identity that doRegist
      // hands out.
      if (request.platformid() == "visit") {
        out.mutable_userinfo()->set_newweiboid(kGuestId);
        out.mutable_userinfo()->set_newplatformname("visit");
      }
      return reply(out);
    }
    if (action == "heartList") {
      HeartListResponse out;
      setError(out, action);
      HeartList* offer = out.mutable_heartlist();
      offer->set_heartid(kHeartId);
      offer->set_heartcount(kHeartCount);
      offer->set_heartprice(kHeartPrice);
      return reply(out);
    }
    if (action == "goldList") {
      GoldListResponse out;
      setError(out, action);
      return reply(out);
    }
    if (action == "diamondList") {
      DiamondListResponse out;
      setError(out, action);
      return reply(out);
    }
    if (action == "share") {
      ShareResponse out;
      setError(out, action);
      if (!failing) {
        out.set_shareversion("Play with me! ");
        out.set_sharelink("https://example.invalid/play");
      }
      return reply(out);
    }
    if (action == "rankWorld") {
      WorldRankResponse out;
      setError(out, action);
      return reply(out);
    }
    if (action == "doRegist") {
      RegistResponse out;
      setError(out, action);
      if (!failing) {
        out.set_userid(account_.userId);
        out.set_nickname(account_.nickname);
        out.set_platformid(kGuestId);
      }
      return reply(out);
    }
    if (action == "modifyNickname") {
      ModifyNicknameRequest request;
      request.ParseFromString(got.plain);
      ModifyNicknameResponse out;
      setError(out, action);
      // A failed change leaves the name alone, but the reply carries the account either way and so
      // reports the old nickname.
      if (!failing) account_.nickname = request.nickname();
      fill(out.mutable_userinfo());
      return reply(out);
    }
    if (action == "bind") {
      BindResponse out;
      setError(out, action);
      if (!failing) fill(out.mutable_userinfo());
      return reply(out);
    }
    if (action == "refresh") {
      RefreshResponse out;
      setError(out, action);
      // The value -1 means unset, so 0 hearts can still be reported. The numbers go into the
      // account itself and are written again on every refresh: after heartsAfterRefresh(2, 30) a
      // purchase raises heart to 3, and the next refresh puts it back to 2.
      if (refreshHeart_ >= 0) {
        account_.heart = refreshHeart_;
        account_.heartRemain = refreshRemain_;
      }
      fill(out.mutable_userinfo());
      return reply(out);
    }
    if (action == "heart") {
      BuyHeartResponse out;
      // With the starting 25 diamonds and 3 hearts, two purchases leave 5 diamonds and 5 hearts,
      // and a third is refused because 5 is less than the price of 10.
      if (account_.diamond < kHeartPrice) {
        out.set_error("The server counts too few diamonds");
      } else {
        account_.diamond -= kHeartPrice;
        account_.heart += kHeartCount;
        out.set_result(true);
      }
      fill(out.mutable_userinfo());
      return reply(out);
    }
    if (action == "askHeart") {
      AskHeartResponse out;
      setError(out, action);
      out.set_result(askResult_);
      out.set_asktime(askTime_);
      return reply(out);
    }
    // An action without a branch above gets a default-constructed reply, so a new request that
    // needs content has to have its own branch.
    return GameServerPeer::Reply{};
  }

  std::unique_ptr<GameServerPeer> peer_;
  std::mutex mutex_;
  Account account_;
  std::map<std::string, std::string> errors_;
  std::set<std::string> unreachable_;
  NewVersion newVersion_;
  int refreshHeart_ = -1, refreshRemain_ = 0;
  bool askResult_ = true;
  int64_t askTime_ = 0;
};
