#pragma once

#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "engine/ui/TouchGroup.h"
#include "menu/BaseMenuLayer.h"
#include "menu/FriendListAdapter.h"

// The friends of the social network, each with a button that invites them
// to the game.
class InviteFriendLayer : public BaseMenuLayer {
 public:
  static constexpr const char* kLayout = "menuscene/ui_invite_friend_simple.json";

  static InviteFriendLayer* create() { return engine::createAndInit<InviteFriendLayer>(); }
  bool init() override;
  void define_type() override { typeName = "InviteFriendLayer"; }

  void onBtnAnimEnd(engine::ui::Widget* widget) override;
  void onHttpInviteResponse(engine::HttpClient* client, engine::HttpResponse* response);

  // Lets an accepted invitation show its message over the menu, whichever
  // screen is up when the answer comes.
  static void attachInviteNotice();

  FriendListAdapter* getAdapter() const { return adapter_.get(); }
  engine::ui::TouchGroup* getWidgets() const { return widgets_; }

 private:
  void inviteFriend(int index);

  engine::ui::TouchGroup* widgets_ = nullptr;  // a child
  engine::RefPtr<FriendListAdapter> adapter_;
};
