// Plays one game's road headless against a development server started in
// this process (loopback only, a scratch database): the guest login, the
// ranking, the item shop (one item bought), the game played by the bot
// through real touches, the new-score and level-up dialogs, the result
// screen, and back to the ranking. Prints each screen it passes with the
// account's numbers; returns 0 when the whole road was travelled.
//
//   game_road [--seed N] [--item TYPE]

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "ServerClock.h"
#include "ServerConfigLoader.h"
#include "ServerInstance.h"
#include "account/UserData.h"
#include "app/LocalSettings.h"
#include "common/ConfigurationFailureNotice.h"
#include "common/DemoGame.h"
#include "common/HostOptions.h"
#include "config/GameItem.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Director.h"
#include "engine/host/HeadlessHost.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TouchGroup.h"
#include "game/DemoBot.h"
#include "game/GameData.h"
#include "game/GameScene.h"
#include "jni/NativeEntry.h"
#include "menu/BaseDialogLayer.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "menu/GameRankLayer.h"
#include "menu/GameResultEnemyCardLayer.h"
#include "menu/GameResultLayer.h"
#include "menu/LevelUpDialogLayer.h"
#include "menu/MenuController.h"
#include "menu/MenuScene.h"
#include "menu/NewScoreDialogLayer.h"
#include "net/CIdea.h"
#include "net/DeploySettings.h"
#include "net/HttpLoginRequest.h"
#include "net/HttpRankRequest.h"
#include "net/HttpRegistRequest.h"
#include "shop/MenuShopLayer.h"
#include "shop/ShopItemLayer.h"

namespace {

// Past every lesson, the shop's bullet lesson too.
constexpr int kPastTheLessons = 18;
// An upper bound of 1200 steps; the loading loop in main ends as soon as the sprite frame it looks
// for is cached.
constexpr int kLoadingFrames = 60 * 20;

// Owns the server, its clock and its scratch folder for one playthrough. The calls go startServer,
// login, run, stopServer. No destructor cleans up the folder, so stopServer is due even when an
// earlier call failed. The host is only referenced and must outlive the road.
class Road {
 public:
  explicit Road(engine::HeadlessHost& host) : host_(host) {}

  // The shipped settings text serves both sides: the server gets it with its own payment secret,
  // the game gets it with only the base address replaced. On false, `error` holds the reason and
  // the folder may already exist.
  bool startServer(std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The process id in the name keeps two runs at the same time apart, and clearing the folder
    // first drops what an earlier process with that id left, so the database starts fresh.
    folder_ = (fs::temp_directory_path(ec) / ("game_road_" + std::to_string(::getpid()))).string();
    fs::remove_all(folder_, ec);
    fs::create_directories(folder_, ec);
    const std::string shipped = engine::FileUtils::getInstance()->getStringFromFile(
        engine::FileUtils::getInstance()->fullPathForFilename(DeploySettings::kFileName));
    ServerConfig config;
    if (!ServerConfigLoader::fromText(shipped, config, error)) return false;
    config.paymentSecret = "game-road-payment-secret";
    server_ = ServerInstance::open(folder_ + "/game.db", config, clock_, true, error);
    if (!server_) return false;
    // Port 0 lets the system choose a free port. The number it chose is read back through port()
    // for the address below, so binding has to come before the settings are written.
    if (server_->bind("127.0.0.1", 0) <= 0) {
      error = "no free loopback port";
      return false;
    }
    server_->start();
    // The false turns parse exceptions off: text that is not JSON gives a discarded value, which
    // is no object, so the next line starts from an empty one and the address can still be set.
    nlohmann::json settings = nlohmann::json::parse(shipped, nullptr, false);
    if (!settings.is_object()) settings = nlohmann::json::object();
    settings["server_base_url"] = "http://127.0.0.1:" + std::to_string(server_->port()) + "/VorraServer/";
    // Dropped before the address changes, so the road's requests do not go through a client left
    // from the start-up.
    engine::HttpClient::destroyInstance();
    DeploySettings::shareDeploySettings()->loadFromText(settings.dump(), "game_road");
    // Comes after loadFromText so that the key is reloaded with the new settings in place.
    CIdea::getInstance()->reloadDefaultKey();
    CIdea::getInstance()->setDefaultKey();
    return true;
  }
  // Takes things down in order of use: the client first, so it sends nothing to a stopping server,
  // then the server, then the folder with its database. A server that was never opened is skipped.
  void stopServer() {
    engine::HttpClient::destroyInstance();
    if (server_) server_->stop();
    server_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // The title's guest path, through the game's own requests.
  bool login() {
    LocalSettings::setPlatformType("visit");
    LocalSettings::setPlatformId("");
    // Registration starts without an account: the user id is cleared and the default key set
    // before the first request goes out.
    UserData::shareUserData()->userId = 0;
    CIdea::getInstance()->setDefaultKey();
    if (!exchange<HttpRegistRequest>()) return false;
    // Copied after the registration answer has been handled and before the login request is made;
    // moving it earlier would copy the value set above.
    UserData::shareUserData()->platformId = LocalSettings::getPlatformId();
    // The short circuit keeps the order: the ranking is asked for only after the login succeeded.
    return exchange<HttpLoginRequest>() && exchange<HttpRankRequest>();
  }

  // Each stage checks that the expected screen or answer has come before it acts on it, and the
  // first one missing ends the road with 1. Needs a started server and a completed login.
  int run(int itemType, long seed) {
    // Seeded after loading and login, whose number of frames depends on real time, so draws made
    // there do not shift the sequence the game gets.
    srand48(seed);
    UserData* user = UserData::shareUserData();
    engine::Director::getInstance()->replaceScene(MenuScene::scene());
    MenuController::shareData()->BackToRankLayer();
    host_.advance(0.8f);
    auto* home = dynamic_cast<GameRankLayer*>(current());
    if (!home) return fail("the ranking did not open");
    screen("ranking");
    // Kept for the comparison at the end, before the new game can change it.
    const int hearts = user->Heart;

    press(home->getWidgets()->getWidgetByName("ui_button_next"));
    host_.advance(0.7f);
    auto* shop = dynamic_cast<MenuShopLayer*>(current());
    if (!shop) return fail("the item shop did not open");
    screen("item shop");
    // When no visible slot offers this type the road goes on and plays without an item.
    if (ShopItemLayer* slot = slotOf(shop, itemType)) {
      press(slot->getButton());
      std::printf("  chose item %d \"%s\" for %d (gold now %d)\n", itemType, slot->getItem()->name.c_str(),
                  slot->getItem()->price, user->Gold);
    }
    press(shop->widget("ui_shop_start_btn"));
    if (!waitFor([] { return !MenuScene::shareGameScene()->isWaitNetLayer(); }))
      return fail("no new-game answer");
    // A refusal also ends the wait above. Without this check it would show only as a game that did
    // not start, after another full wait.
    if (auto* refusal = dynamic_cast<ConfirmDialog*>(DialogController::shareData()->getCurrentDialog()))
      return fail("the server refused the game: " + refusal->getMessage());
    if (!waitFor([] {
          return GameScene::shareGameScene()->getOwnerScene() ==
                 engine::Director::getInstance()->getRunningScene();
        }))
      return fail("the game did not start");
    screen("game");

    DemoBot bot(host_, 1.0f);
    // Ends when the game asks for its result or after 18000 bot frames; the check below tells the
    // two apart. Offers are looked for before each tick, so one that has opened is answered before
    // the bot plays on.
    while (bot.getFrames() < 60 * 300 && !GameScene::shareGameScene()->isResultRequested()) {
      declineOffer();
      bot.tick();
    }
    if (!GameScene::shareGameScene()->isResultRequested()) return fail("the game did not end");
    std::printf("  played: score %d, gold %d, chains %d, enemies defeated %d\n",
                GameData::shareData()->getBaseScore(), GameData::shareData()->getGold(), bot.getChains(),
                GameData::shareData()->getDefeatEnemyID());
    // The loop above ended at the request; the score dialogs and the result numbers need the
    // server's answer to it.
    if (!waitFor([] { return GameScene::shareGameScene()->isResultAnswered(); }))
      return fail("no result answer");
    host_.advance(0.5f);

    // Takes the new-score and level-up dialogs in either order, or neither. Without a dialog the
    // casts give null and the loop breaks. A confirm dialog at this point means an error and stops
    // the road.
    for (int dialogs = 0; dialogs < 3; ++dialogs) {
      BaseDialogLayer* dialog = DialogController::shareData()->getCurrentDialog();
      if (auto* error = dynamic_cast<ConfirmDialog*>(dialog))
        return fail("the result failed: " + error->getMessage());
      if (dynamic_cast<NewScoreDialogLayer*>(dialog))
        screen("new score dialog");
      else if (dynamic_cast<LevelUpDialogLayer*>(dialog))
        screen("level-up dialog");
      else
        break;
      pressIn(dialog, "ui_ok_btn");
    }
    if (!waitFor([this] { return dynamic_cast<GameResultLayer*>(current()) != nullptr; }))
      return fail("the result screen did not open");
    auto* result = dynamic_cast<GameResultLayer*>(current());
    host_.advance(1.0f);
    screen("result");
    GameData* data = GameData::shareData();
    std::printf(
        "  server's numbers: score %s, level bonus %d, achievement bonus %d, experience %d, gold %d, "
        "total %d\n",
        data->getBaseScoreString().c_str(), data->levelBonus, data->achievementBonus, data->experience,
        data->getGold(), data->totalScore);
    // Each check taps the middle of the 720 x 1280 screen and then asks whether the buttons take
    // touches yet; waitFor steps one frame between checks.
    waitFor([&] {
      host_.tap(engine::Vec2(360, 640));
      return result->areButtonsEnabled();
    });
    press(result->widget("ui_yellow_button"));
    if (!waitFor([] { return !MenuScene::shareGameScene()->isWaitNetLayer(); }))
      return fail("no ranking answer");
    host_.advance(0.8f);
    if (!dynamic_cast<GameRankLayer*>(current())) return fail("not back at the ranking");
    screen("ranking");
    std::printf("road: done, hearts %d -> %d, week score %d\n", hearts, user->Heart, user->WeekScore);
    // The game must have cost exactly one heart: starting with 5, only 4 at the end counts as
    // success.
    return user->Heart == hearts - 1 ? 0 : 1;
  }

 private:
  // Sends one request and steps frames until its answer is read. One Request object sends, and a
  // second one, made when the response arrives, reads it. False when no answer comes in time or
  // the reader reports an error text.
  template <class Request>
  bool exchange() {
    struct Receiver : engine::Ref {
      bool init() { return true; }
      // Null until the response arrives, so it doubles as the sign that the wait is over; the
      // reference keeps the reader alive after the callback returns.
      engine::RefPtr<Request> reader;
      void onResponse(engine::HttpClient* client, engine::HttpResponse* response) {
        reader = Request::create();
        reader->onHttpResponse(client, response);
      }
    };
    engine::RefPtr<Receiver> receiver(engine::createAndInit<Receiver>());
    Request::create()->onHttpRequest(receiver.get(), HttpRequestBase::handler(&Receiver::onResponse));
    waitFor([&] { return receiver->reader != nullptr; });
    return receiver->reader && receiver->reader->getErrorText().empty();
  }
  // The limit is 20 seconds of real time, because the server answers in real time however fast the
  // frames run. The condition is tested first, so one that already holds costs no frame.
  bool waitFor(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      host_.step();
      // Without this pause the game's time would race ahead while the server is still working.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
  // The game's item offers are declined: the game goes on either way.
  void declineOffer() {
    BaseDialogLayer* dialog = DialogController::shareData()->getCurrentDialog();
    // Only a dialog placed on the game's own scene counts as an offer; others are left alone.
    if (!dialog || dialog->getParent() != GameScene::shareGameScene()->getOwnerScene()) return;
    for (engine::Node* child : dialog->getContent()->getChildren())
      if (auto* group = dynamic_cast<engine::ui::TouchGroup*>(child))
        if (engine::ui::Widget* close = group->getWidgetByName("close_btn")) {
          std::printf("screen %d: item offer in the game, declined\n", ++screens_);
          if (close->isVisible()) pressIn(dialog, "close_btn");
          return;
        }
  }
  static BaseMenuLayer* current() { return MenuController::shareData()->getCurrentLayer(); }
  // Empty slots, slots without an item and slots whose button is hidden are passed over; null when
  // none is left.
  static ShopItemLayer* slotOf(MenuShopLayer* shop, int type) {
    for (int i = 0; i < MenuShopLayer::kSlotCount; ++i)
      if (ShopItemLayer* slot = shop->getSlot(i))
        if (slot->getItem() && slot->getItem()->type == type && slot->getButton()->isVisible()) return slot;
    return nullptr;
  }
  // A missing widget is ignored here and shows up as the next screen not opening. The time
  // afterwards lets the press take effect before the caller looks again.
  void press(engine::Node* widget) {
    if (!widget) return;
    const engine::Size size = widget->getContentSize();
    host_.tap(widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    host_.advance(0.55f);
  }
  // Searches each touch group of the dialog; a group without that widget hands null to press,
  // which ignores it. The game time before and after lets the dialog settle and then react.
  void pressIn(BaseDialogLayer* dialog, const char* name) {
    host_.advance(0.4f);
    for (engine::Node* child : dialog->getContent()->getChildren())
      if (auto* group = dynamic_cast<engine::ui::TouchGroup*>(child)) press(group->getWidgetByName(name));
    host_.advance(0.4f);
  }
  // The number is shared with the declined offers, so the printed lines count on through both.
  void screen(const char* name) {
    const UserData* user = UserData::shareUserData();
    std::printf("screen %d: %s (hearts %d, gold %d, diamonds %d, week score %d, level %d)\n", ++screens_,
                name, user->Heart, user->Gold, user->Diamond, user->WeekScore, user->Level);
  }
  int fail(const std::string& why) {
    std::printf("road: stopped: %s\n", why.c_str());
    return 1;
  }

  engine::HeadlessHost& host_;
  // Real time, unlike a clock moved by frames. Declared before server_, which is opened with it,
  // so it is destroyed after the server.
  SystemClock clock_;
  std::string folder_;
  std::unique_ptr<ServerInstance> server_;
  int screens_ = 0;
};

}  // namespace

// Returns 2 for bad arguments, 1 when the start-up, the server, the login or the road fails, and 0
// for a completed road.
int main(int argc, char** argv) {
  HostOptions options;
  options.width = 720;
  options.height = 1280;
  int itemType = 3;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    bool consumed = false;
    const OptionResult common = parseCommonOption(arg, value, options, consumed);
    if (common == OptionResult::Taken) {
      // `consumed` says that the option took its value too, so the value is not read as the next
      // option.
      i += consumed ? 1 : 0;
      continue;
    }
    // A missing or non-numeric value fails this condition and falls through to the usage text.
    if (common == OptionResult::NotMine && arg == "--item" && value && parseHostInt(value, itemType)) {
      ++i;
      continue;
    }
    std::fprintf(stderr, "usage: game_road [--seed N] [--item TYPE]\n");
    return 2;
  }
  // A fixed default makes runs without --seed draw from the same sequence; the same number is
  // passed to run() below.
  if (!options.hasSeed) {
    options.hasSeed = true;
    options.seed = 7;
  }
  applyHostOptions(options);
  // Must exist before the lesson index is stored on the next line, so that the write goes to the
  // scratch settings, and it lives until main returns.
  DemoScratchSettings scratch;
  LocalSettings::setTutorialIndex(kPastTheLessons);

  engine::Director* director = engine::Director::getInstance();
  director->setRenderer(std::make_unique<engine::HeadlessRenderer>());
  nativeOnLoad(nullptr);
  nativeInit(options.width, options.height);
  // No road exists yet, so only the native side has to be taken down.
  if (noticeConfigurationFailure()) {
    nativeDestroy();
    return 1;
  }
  engine::HeadlessHost host;
  // The loading scene preloads the board's pictures on its way to the title.
  for (int i = 0; i < kLoadingFrames && !engine::SpriteFrameCache::getInstance()->hasSpriteFrame("0.png");
       ++i)
    host.step();

  Road road(host);
  std::string error;
  // Stays 1 unless the road is reached, so a failed start or login needs no status of its own.
  int status = 1;
  if (!road.startServer(error)) {
    std::printf("road: the development server did not start: %s\n", error.c_str());
  } else if (!road.login()) {
    std::printf("road: the guest login failed\n");
  } else {
    status = road.run(itemType, options.seed);
  }
  // Runs on each branch, since a failed start may already have made the folder.
  road.stopServer();
  // A configuration failure found during the run turns even a completed road into exit code 1.
  const bool failed = noticeConfigurationFailure();
  nativeDestroy();
  return failed ? 1 : status;
}
