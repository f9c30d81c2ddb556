/*
 * Binds the widgets of one list row by name and fills them from a Friend. The object is stored as
 * the row's data, so a recycled row gives it back through of() and only needs refresh().
 */
#include "menu/FriendListItem.h"

#include "account/Friend.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "menu/BaseListItem.h"
#include "menu/TextFit.h"

namespace {

template <class T>
T* find(engine::ui::Widget* root, const char* name) {
  auto* widget = dynamic_cast<T*>(root->findByName(name));
  if (!widget) engine::log("FriendListItem: the row has no widget \"%s\"", name);
  return widget;
}

}  // namespace

// Looks up all six widgets before judging, so the log names each one that is missing and not just
// the first.
bool FriendListItem::init(BaseListItem* row) {
  if (!row || !row->getContent()) return false;
  engine::ui::Widget* root = row->getContent();
  name = find<engine::ui::TextLabel>(root, "ui_friend_name");
  avatar = find<engine::ui::ImageView>(root, "ui_avatar");
  defaultAvatar = find<engine::ui::Widget>(root, "ui_friend_avatar");
  invite = find<engine::ui::Widget>(root, "ui_invite_btn");
  invited = find<engine::ui::Widget>(root, "ui_invited_btn");
  divider = find<engine::ui::Widget>(root, "ui_divider");
  return name && avatar && defaultAvatar && invite && invited && divider;
}

// Null for a null row, or for one whose data is absent or of another type; the adapter then builds
// a new row.
FriendListItem* FriendListItem::of(BaseListItem* row) {
  return row ? dynamic_cast<FriendListItem*>(row->getRowData()) : nullptr;
}

std::string FriendListItem::localAvatar(const std::string& avatar) {
  if (avatar.empty() || avatar.find("://") != std::string::npos) return "";
  const std::string file = "menuscene/" + avatar;
  return engine::FileUtils::getInstance()->isFileExist(file) ? file : "";
}

void FriendListItem::refresh(const Friend& entry, bool last) {
  // Compared with the full name, since the label may hold a shortened one; an unchanged name isn't
  // fitted again.
  if (entry.name != fullName_) {
    fullName_ = entry.name;
    TextFit::show(name, entry.name, kNameWidth);
  }
  const std::string picture = localAvatar(entry.avatar);
  // Reloads only when the file differs, which spares work when a row is refreshed for the same
  // friend.
  if (!picture.empty() && avatar->getTextureName() != picture) avatar->loadTexture(picture);
  avatar->setVisible(!picture.empty());
  // The default picture stands under the friend's own, as the frame of every row.
  defaultAvatar->setVisible(true);
  invited->setVisible(entry.invited);
  invite->setVisible(!entry.invited);
  // The two buttons exclude each other, and an invited friend's hidden one must not take touches.
  invite->setTouchEnabled(!entry.invited);
  divider->setVisible(!last);
}
