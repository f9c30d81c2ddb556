/*
 * Turns the payment plug-in's result codes into calls on attached handlers. Each report calls
 * removeWaitNet first; the version id then decides which codes count, and a code outside that
 * version's set is only logged. The handlers sit in one static set shared by all instances, so
 * they can be attached before a listener exists.
 */
#include "app/MyPurchaseResult.h"

#include "app/AudioPlayer.h"
#include "app/ChannelName.h"
#include "app/LocalSettings.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"

namespace {

template <typename Hook, typename... Args>
void call(const Hook& hook, Args&&... args) {
  // Calling an empty std::function throws, so this test is what allows a handler to stay
  // unattached.
  if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace

MyPurchaseResult::Hooks& MyPurchaseResult::hooks() {
  static Hooks installed{nullptr, nullptr, nullptr, nullptr, [] { engine::Director::getInstance()->end(); }};
  return installed;
}

void MyPurchaseResult::applySoundChoice(const std::string& message) {
  // The match is exact: "on" in lower case switches both music and effects off.
  const bool on = message == "On";
  LocalSettings::setMusicOn(on);
  LocalSettings::setEffectOn(on);
  AudioPlayer::sharePlayer()->setMusicOn(on);
  AudioPlayer::sharePlayer()->setEffectOn(on);
}

void MyPurchaseResult::onPayResult(int code, const std::string& message, const engine::StringMap&) {
  const Hooks& h = hooks();
  call(h.removeWaitNet);
  engine::log("PayResultCode: %d", code);
  switch (getVersionID()) {
    case 2:
      if (code == 102) call(h.doBuySuccess);
      break;
    case 6:
    case 8:
      if (code == 1000 || code == 1001 || code == 1002) {
        call(h.receciveMessage, code, message);
      } else if ((getVersionID() == 6 && code == 102) || (getVersionID() == 8 && code == 0)) {
        call(h.doBuySuccess);
      }
      break;
    case 7:
      if (code == 1800 || code == 1802) {
        call(h.receciveMessage, code, message);
      } else if (code == 999) {
        applySoundChoice(message);
      } else if (code == 998) {
        call(h.paymentLogin, message);
      } else if (code == 1999) {
        call(h.exitGame);
      }
      break;
    default:
      break;
  }
}
