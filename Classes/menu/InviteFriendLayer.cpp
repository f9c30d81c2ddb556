/*
 * Lists the user's friends through an adapter and turns a tap on a row's invite button into a
 * server request. The button's tag is the index into the user's friend list, which ties a tap to
 * its entry. The entry is marked and the list refreshed before the request leaves, and a fresh
 * request object later reads the answer.
 */
#include "menu/InviteFriendLayer.h"

#include <algorithm>

#include "account/NetData.h"
#include "account/UserData.h"
#include "config/TextLoader.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ScrollView.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "menu/MenuController.h"
#include "net/HttpInviteFriendRequest.h"

namespace {

void showMessage(const std::string& text) {
  if (auto* dialog = ConfirmDialog::create(text)) DialogController::shareData()->pushDialog(dialog);
}

}  // namespace

bool InviteFriendLayer::init() {
  if (!BaseMenuLayer::init()) return false;
  widgets_ = engine::ui::LayoutLoader::loadGroup(kLayout, -2, true);  // covers the home below
  if (!widgets_) return false;
  addChild(widgets_, 0, 0);
  if (auto* close = widgets_->getWidgetByName("ui_close_btn"))
    close->addTouchEventListener(this, &BaseMenuLayer::onBtnTouch);
  adapter_ = FriendListAdapter::create();
  auto* list = dynamic_cast<engine::ui::ScrollView*>(widgets_->getWidgetByName("ui_friends_list"));
  if (!list || !adapter_->init(list, this)) {
    engine::log("InviteFriendLayer: \"%s\" has no list \"ui_friends_list\"", kLayout);
    return false;
  }
  return true;
}

void InviteFriendLayer::attachInviteNotice() { HttpInviteFriendRequest::setSuccessNotice(&showMessage); }

void InviteFriendLayer::onBtnAnimEnd(engine::ui::Widget* widget) {
  const std::string& name = widget->getName();
  if (name == "ui_close_btn") {
    MenuController::shareData()->pop();
  } else if (name == "ui_invite_btn") {
    inviteFriend(widget->getTag());
  }
}

void InviteFriendLayer::inviteFriend(int index) {
  UserData* user = UserData::shareUserData();
  // The index comes from a widget's tag, so it is checked first: with 3 friends only 0 to 2 pass,
  // and an empty slot is skipped as well.
  if (index < 0 || index >= static_cast<int>(user->friends.size()) || !user->friends[index]) return;
  Friend* entry = user->friends[index].get();
  TextLoader* texts = TextLoader::shareTextLoader();
  if (entry->platformId == user->platformId) {
    showMessage(texts->getString("invite_self_not_allowed"));
    return;
  }
  // A friend already marked in this list ends silently, while one found among the ids in the
  // account data gets a message.
  if (entry->invited) return;
  const auto& earlier = NetData::shareNetData()->invitedData->invitedIds;
  if (std::find(earlier.begin(), earlier.end(), entry->platformId) != earlier.end()) {
    showMessage(texts->getString("invite_already_invited"));
    return;
  }
  // Marked before the answer comes, so another tap while the request is under way stops at the
  // check above.
  entry->invited = true;
  adapter_->notifyDataChange(false);
  HttpInviteFriendRequest* request = HttpInviteFriendRequest::create();
  request->setFriendPlatformId(entry->platformId);
  request->onHttpRequest(this, HttpRequestBase::handler(&InviteFriendLayer::onHttpInviteResponse));
}

void InviteFriendLayer::onHttpInviteResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  // The request reports the outcome itself (log, account update, message).
  engine::RefPtr<HttpInviteFriendRequest> reader(HttpInviteFriendRequest::create());
  reader->onHttpResponse(client, response);
}
