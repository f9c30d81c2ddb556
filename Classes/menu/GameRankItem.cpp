/*
 * Binds one ranking row to a record of its widgets and fills that row from a RankPlayer. obtainRow
 * gives back a row that already carries such a record or builds one from the layout, init looks
 * the widgets up by name, and refresh then writes the player's data into them. The record is kept
 * as the row's row data, where of() finds it again when the list hands the row back. Because rows
 * are reused, refresh sets both the shown and the hidden state of what it controls.
 */
#include "menu/GameRankItem.h"

#include "account/RankPlayer.h"
#include "config/PlayerInfo.h"
#include "config/PlayerLoader.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "menu/BaseListItem.h"
#include "menu/TextFit.h"

namespace {

// Null means either that no widget has this name or that it has another type, since the cast fails
// in both cases. Both are logged with the same text.
template <class T>
T* find(engine::ui::Widget* root, const char* name) {
  auto* widget = dynamic_cast<T*>(root->findByName(name));
  if (!widget) engine::log("GameRankItem: the row has no widget \"%s\"", name);
  return widget;
}

// The longest int, -2147483648, takes 11 characters, so 32 bytes are ample for the bare "%d" and
// "%i" used here. A longer format would be cut off by snprintf, not overflow.
std::string printed(const char* format, int value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

// Only heart and miniHandBar are absent from the final check, so they can be null after a
// successful init and need a test before use.
bool GameRankItem::init(BaseListItem* row) {
  if (!row || !row->getContent()) return false;
  engine::ui::Widget* root = row->getContent();
  writeAlias = find<engine::ui::Widget>(root, "ui_button_write_alias");
  heart = find<engine::ui::Widget>(root, "ui_button_heart");
  background = find<engine::ui::Widget>(root, "ui_item_bg");
  medal = find<engine::ui::ImageView>(root, "ui_item_medal");
  rank = find<engine::ui::TextLabel>(root, "ui_item_rank");
  rankBig = find<engine::ui::TextLabel>(root, "ui_item_rank_big");
  name = find<engine::ui::TextLabel>(root, "ui_item_name");
  score = find<engine::ui::TextLabel>(root, "ui_item_score");
  info = find<engine::ui::Widget>(root, "ui_info_btn");
  miniHand = find<engine::ui::ImageView>(root, "ui_mini_hand");
  miniHandBar = find<engine::ui::Widget>(root, "ui_mini_hand_bar");
  miniHandDef = find<engine::ui::Widget>(root, "ui_mini_hand_def");
  // A row without its texts and buttons cannot be shown; the decorations may be missing.
  return writeAlias && background && medal && rank && rankBig && name && score && info && miniHand &&
         miniHandDef;
}

GameRankItem* GameRankItem::of(BaseListItem* row) {
  return row ? dynamic_cast<GameRankItem*>(row->getRowData()) : nullptr;
}

BaseListItem* GameRankItem::obtainRow(BaseListItem* reuse) {
  if (of(reuse)) return reuse;
  BaseListItem* row = BaseListItem::create(kLayout);
  GameRankItem* item = row ? create(row) : nullptr;
  if (!item) return nullptr;
  // This is what lets of() recognise the row later, so that obtainRow reuses it and does not build
  // another.
  row->setRowData(item);
  return row;
}

void GameRankItem::refresh(const RankPlayer& record, bool own) {
  showName(record.Nickname);
  score->setText(printed("%d", record.Score));
  showPetIcon(record.AtkMaxPetId);
  background->setVisible(own);
  showRankNumber(record.RankNumber);
}

void GameRankItem::showName(const std::string& text) {
  // The comparison uses the full name because the label may hold a shortened one. It spares an
  // unchanged row the fitting work.
  if (text == fullName_) return;
  fullName_ = text;
  TextFit::show(name, text, kNameWidth);
}

void GameRankItem::showAliasButton(bool shown) {
  writeAlias->setVisible(shown);
  writeAlias->setTouchEnabled(shown);
}

void GameRankItem::showRankNumber(int number) {
  static const char* const kMedals[] = {"menuscene/icon_medal_01.png", "menuscene/icon_medal_02.png",
                                        "menuscene/icon_medal_03.png"};
  // Ranks 1 to 3 show only a medal, 4 to 9 the big digits, 10 and up the small ones. Rank 2 loads
  // kMedals[1]; 9 goes to rankBig and 10 to rank.
  if (number >= 1 && number <= 3) {
    medal->loadTexture(kMedals[number - 1]);
    medal->setVisible(true);
    rank->setVisible(false);
    rankBig->setVisible(false);
    return;
  }
  medal->setVisible(false);
  const bool small = number > 9;
  rank->setVisible(small);
  rankBig->setVisible(!small);
  (small ? rank : rankBig)->setText(printed("%i", number));
}

bool GameRankItem::hasPetIcon(const std::string& frame) {
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  if (frames->getSpriteFrameByName(frame)) return true;
  // The loading scene preloads the icon atlas; a screen shown without it loads it here.
  frames->addSpriteFramesWithFile(kPetIconAtlas);
  return frames->getSpriteFrameByName(frame) != nullptr;
}

// An id of zero or less, an unknown pet and a missing icon frame all end the same way: miniHand is
// hidden and miniHandDef takes its place.
void GameRankItem::showPetIcon(int petId) {
  const PlayerInfo* actor = petId > 0 ? PlayerLoader::sharePlayerLoader()->getActorById(petId) : nullptr;
  const bool shown = actor && hasPetIcon(actor->iconPng);
  if (shown) {
    // Lists refresh often, so the texture is loaded only when the row changes to another pet.
    if (miniHand->getTextureName() != actor->iconPng)
      miniHand->loadTexture(actor->iconPng, engine::ui::TextureSource::Frame);
    miniHand->setScale(0.5f);
  }
  miniHand->setVisible(shown);
  miniHandDef->setVisible(!shown);
}
