#pragma once

#include "account/RankPlayer.h"
#include "engine/base/Callback.h"
#include "engine/ui/TouchGroup.h"
#include "menu/BaseDialogLayer.h"

class PlayerInfo;

// The card of a ranked player: best score, the monster they reached and
// their strongest pet with its stars. A friend's pet can be taken along
// into the next game.
class UserInfoDialogLayer : public BaseDialogLayer {
 public:
  static constexpr const char* kLayout = "menuscene/ui_user_info.json";
  static constexpr int kStars = 6;

  static UserInfoDialogLayer* create() { return engine::createAndInit<UserInfoDialogLayer>(); }
  bool init() override;

  // The player to show and the list to find them in (not copied: the list
  // lives in the account state). Then refreshLayer draws them.
  void setUser(int userId, const RankList* list) {
    userId_ = userId;
    list_ = list;
  }
  void refreshLayer();

  void onBtnAnimEnd(engine::ui::Widget* widget) override;
  void keyBackClicked() override;

  // Told, with the dialog, when the card closes by any path.
  engine::Callback<engine::Ref*> closeCallback;

  engine::ui::TouchGroup* getWidgets() const { return widgets_; }

 private:
  void showAvatar(const RankPlayer& record);
  void showMonster(const RankPlayer& record);
  void showPet(const RankPlayer& record);
  // The actor standing at the hidden placeholder, framed by the card's size.
  void addActorPortrait(PlayerInfo& actor, const char* placeholder, bool isEnemy);
  void close();

  engine::ui::TouchGroup* widgets_ = nullptr;  // in the content
  int userId_ = 0;
  const RankList* list_ = nullptr;
  engine::RefPtr<RankPlayer> shown_;
  engine::RefPtr<engine::Node> avatar_;
  engine::RefPtr<engine::Node> portraits_[2];
};
