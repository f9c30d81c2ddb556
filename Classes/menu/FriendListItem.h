#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Widget.h"

class BaseListItem;
class Friend;

// The named widgets of one row of the invitation list ("ui_friend_list_item.json").
class FriendListItem : public engine::Ref {
 public:
  static constexpr const char* kLayout = "menuscene/ui_friend_list_item.json";
  // Names end before the invitation button.
  static constexpr float kNameWidth = 290;

  static FriendListItem* create(BaseListItem* row) { return engine::createAndInit<FriendListItem>(row); }
  bool init(BaseListItem* row);
  static FriendListItem* of(BaseListItem* row);

  // Name, picture and invitation state of one friend; `last` hides the divider.
  void refresh(const Friend& entry, bool last);
  // The picture file in "menuscene/" for an avatar name, or empty when the
  // package has none (no name, or a web address, which is never fetched).
  static std::string localAvatar(const std::string& avatar);

  engine::ui::TextLabel* name = nullptr;
  engine::ui::ImageView* avatar = nullptr;
  engine::ui::Widget* defaultAvatar = nullptr;
  engine::ui::Widget* invite = nullptr;
  engine::ui::Widget* invited = nullptr;
  engine::ui::Widget* divider = nullptr;

 private:
  std::string fullName_;  // the name last shown, before shortening
};
