#include "AccountActions.h"

#include "AccountSnapshot.h"
#include "AccountStore.h"
#include "ActionTable.h"
#include "ClientVersion.h"
#include "NicknameRule.h"
#include "PlayerOnboarding.h"
#include "Protocol.pb.h"
#include "ServerConfig.h"
#include "SessionStore.h"

namespace {

const char* const kSocialPlatforms[] = {"sinaweibo", "qqweibo", "CM_GameBase"};

bool isSocial(const std::string& name) {
  for (const char* platform : kSocialPlatforms)
    if (name == platform) return true;
  return false;
}

void fillCatalogue(StorageTransaction& tx, LoginResponse& answer) {
  static const std::string sql =
      "SELECT id, price, name, description, price_type, pvp FROM items ORDER BY id";
  for (const SqlRow& row : tx.query(sql)) {
    Item* item = row.integer(5) ? answer.add_itemspvp() : answer.add_itemspve();
    item->set_itemid(row.number(0));
    item->set_itemprice(row.number(1));
    row.textInto(2, *item->mutable_itemname());
    row.textInto(3, *item->mutable_itemdesc());
    item->set_itemtype(row.number(4));
  }
}

// Tells a client older than the newest release where to get it; true when
// the release is forced on it.
bool offerNewerRelease(const ClientRelease& newest, const std::string& reported, LoginResponse& answer) {
  if (newest.version.empty()) return false;
  std::optional<ClientVersion> version = ClientVersion::parse(newest.version);
  if (!version || !ClientVersion::isOlder(reported, *version)) return false;
  answer.set_newversion(newest.version);
  answer.set_download(newest.download);
  answer.set_desc(newest.notice);
  answer.set_isforce(newest.forced ? 1 : 0);
  return newest.forced;
}

std::string signIn(ActionContext& c, const LoginRequest& request, LoginResponse& answer) {
  AccountStore accounts(c.tx, c.now);
  PlayerOnboarding onboarding(c.tx, c.now);
  const std::string& name = request.platformname();
  std::optional<int64_t> found;
  bool created = false;
  std::string newGuestId;
  // Only the account's id is read while the database is held for writing:
  // everything the answer shows is read once the login is committed.
  if (name == PlayerOnboarding::kGuestPlatform) {
    found = accounts.idByPlatform(name, request.platformid());
    if (!found) {
      // "visit" asks for a new guest. So does an identity this database does not
      // know (a fresh database after a reset): the player gets a new guest with
      // an id of the server's choosing, never the one sent.
      std::string nickname;
      found = onboarding.createGuest(newGuestId, nickname);
      created = true;
    }
  } else if (isSocial(name)) {
    if (request.platformid().empty()) return "unknown_account";
    found = accounts.idByPlatform(name, request.platformid());
    if (!found) {
      found = onboarding.createSocial(name, request.platformid());
      created = true;
    }
  } else {
    return "unknown_platform";
  }
  if (!found || *found <= 0) return "unknown_account";
  const int64_t userId = *found;
  // The session's row keeps the login's time: the account row is not written.
  const int64_t serverHalf = SessionStore(c.tx, c.now).open(userId, request.clientkey());

  const int64_t now = c.now;
  c.fillAfterCommit([&answer, userId, now](StorageTransaction& tx) {
    std::optional<Account> account = AccountStore(tx, now).peek(userId);
    if (!account) return;
    AccountSnapshot::fill(tx, *account, now, *answer.mutable_userinfo());
    Equip* equip = answer.mutable_userpetequip();
    equip->set_equipt1(account->equip[0]);
    equip->set_equipt2(account->equip[1]);
    equip->set_equipt3(account->equip[2]);
    equip->set_indexunlock(account->petSlots);
    // The catalogue is not changed by a login.
    fillCatalogue(tx, answer);
    SqlRows slot = tx.query("SELECT amount, currency FROM prices WHERE name = ?",
                            {"pet_slot_" + std::to_string(account->petSlots + 1)});
    equip->set_equiptmoney(slot.empty() ? 0 : slot[0].number(0));
    equip->set_moneytype(slot.empty() ? 0 : slot[0].number(1));
  });
  if (!newGuestId.empty()) {
    answer.mutable_userinfo()->set_newweiboid(newGuestId);
    answer.mutable_userinfo()->set_newplatformname(PlayerOnboarding::kGuestPlatform);
  }
  answer.set_serverkey(serverHalf);
  answer.set_register_(created);
  return {};
}

std::string login(ActionContext& c, const LoginRequest& request, LoginResponse& answer) {
  // A forced release lets no older client in: nothing of the login happens.
  if (offerNewerRelease(c.config.newestClient, request.version(), answer)) return "new_version";
  const std::string refusal = signIn(c, request, answer);
  if (!refusal.empty()) {
    // The refusal alone: with an optional notice beside it the client would go on.
    answer.clear_newversion();
    answer.clear_download();
    answer.clear_desc();
    answer.clear_isforce();
    return refusal;
  }
  // An optional release: the player is signed in, and the error text tells
  // the client that a notice comes with the login.
  if (answer.has_download()) answer.set_error(ServerText::get("new_version"));
  return {};
}

std::string regist(ActionContext& c, const RegistRequest& request, RegistResponse& answer) {
  if (request.platformid() != PlayerOnboarding::kGuestPlatform) return "unknown_platform";
  std::string platformId, nickname;
  const int64_t userId = PlayerOnboarding(c.tx, c.now).createGuest(platformId, nickname);
  answer.set_userid(userId);
  answer.set_nickname(nickname);
  answer.set_platformid(platformId);
  return {};
}

std::string refresh(ActionContext& c, const RefreshRequest&, RefreshResponse& answer) {
  std::optional<Account> account = AccountStore(c.tx, c.now).load(c.userId);
  if (!account) return "unknown_account";
  AccountSnapshot::fill(c.tx, *account, c.now, *answer.mutable_userinfo());
  return {};
}

std::string modifyNickname(ActionContext& c, const ModifyNicknameRequest& request,
                           ModifyNicknameResponse& answer) {
  AccountStore accounts(c.tx, c.now);
  std::optional<Account> account = accounts.load(c.userId);
  if (!account) return "unknown_account";
  // Before the first login (registration proposes a name that the new player
  // may change once), the request travels under the default key.
  if (!c.hasSession) {
    SqlRows sessions = c.tx.query("SELECT 1 FROM sessions WHERE user_id = ?", {c.userId});
    if (account->nicknameChosen || !sessions.empty()) return "nickname_locked";
  }
  const std::string refusal = NicknameRule::check(request.nickname());
  if (!refusal.empty()) return refusal;
  accounts.setNickname(c.userId, request.nickname());
  account->nickname = request.nickname();
  AccountSnapshot::fill(c.tx, *account, c.now, *answer.mutable_userinfo());
  return {};
}

std::string bind(ActionContext& c, const BindRequest& request, BindResponse& answer) {
  AccountStore accounts(c.tx, c.now);
  std::optional<Account> account = accounts.load(c.userId);
  if (!account) return "unknown_account";
  if (!isSocial(request.platformname()) || request.platformid().empty()) return "unknown_platform";
  if (account->platformName != PlayerOnboarding::kGuestPlatform) return "already_bound";
  if (accounts.findByPlatform(request.platformname(), request.platformid())) return "platform_taken";
  accounts.setPlatform(c.userId, request.platformname(), request.platformid());
  AccountSnapshot::fill(c.tx, *account, c.now, *answer.mutable_userinfo());
  answer.mutable_userinfo()->set_newweiboid(request.platformid());
  answer.mutable_userinfo()->set_newplatformname(request.platformname());
  return {};
}

std::string share(ActionContext& c, const ShareRequest&, ShareResponse& answer) {
  answer.set_shareversion(ServerText::get("share_text"));
  answer.set_sharelink(c.config.shareLink);
  return {};
}

}  // namespace

void AccountActions::registerAll(ActionTable& table) {
  auto nobody = [](const auto&) { return Claim::none(); };
  Action& loginAction = table.add<LoginRequest, LoginResponse>("login", nobody, login);
  loginAction.usesDefaultKey = true;
  Action& registAction = table.add<RegistRequest, RegistResponse>("doRegist", nobody, regist);
  registAction.usesDefaultKey = true;
  table.add<RefreshRequest, RefreshResponse>(
      "refresh", [](const RefreshRequest& r) { return Claim::user(r.userid()); }, refresh);
  Action& nickname = table.add<ModifyNicknameRequest, ModifyNicknameResponse>(
      "modifyNickname", [](const ModifyNicknameRequest& r) { return Claim::user(r.userid()); },
      modifyNickname);
  nickname.allowedWithoutSession = true;
  table.add<BindRequest, BindResponse>(
      "bind", [](const BindRequest& r) { return Claim::user(r.userid()); }, bind);
  table.add<ShareRequest, ShareResponse>(
      "share", [](const ShareRequest& r) { return Claim::user(r.userid()); }, share);
}
