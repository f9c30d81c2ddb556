#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Widget.h"

class BaseListItem;
class RankPlayer;

// The named widgets of one ranking row ("ui_rank_list_item_new.json"), used
// by the week ranking and by the top-10 and last-week lists.
class GameRankItem : public engine::Ref {
 public:
  static constexpr const char* kPetIconAtlas = "enemys/pethead.plist";
  // Names end before the row's buttons.
  static constexpr float kNameWidth = 280;

  static constexpr const char* kLayout = "menuscene/ui_rank_list_item_new.json";

  static GameRankItem* create(BaseListItem* row) { return engine::createAndInit<GameRankItem>(row); }
  bool init(BaseListItem* row);
  // The row's record of widgets, when the row is a ranking row.
  static GameRankItem* of(BaseListItem* row);
  // `reuse` when it is a ranking row, otherwise a new one; none when the
  // layout cannot be loaded.
  static BaseListItem* obtainRow(BaseListItem* reuse);

  // Shows one record; `own` marks the player's own row.
  void refresh(const RankPlayer& record, bool own);
  // The name, shortened to fit beside the buttons.
  void showName(const std::string& text);
  // The player's own row on the home list: the write-alias button shows and
  // takes touches. Elsewhere it stays hidden.
  void showAliasButton(bool shown);

  engine::ui::Widget* writeAlias = nullptr;
  engine::ui::Widget* heart = nullptr;
  engine::ui::Widget* background = nullptr;
  engine::ui::ImageView* medal = nullptr;
  engine::ui::TextLabel* rank = nullptr;
  engine::ui::TextLabel* rankBig = nullptr;
  engine::ui::TextLabel* name = nullptr;
  engine::ui::TextLabel* score = nullptr;
  engine::ui::Widget* info = nullptr;
  engine::ui::ImageView* miniHand = nullptr;
  engine::ui::Widget* miniHandBar = nullptr;
  engine::ui::Widget* miniHandDef = nullptr;

 private:
  std::string fullName_;  // the name last shown, before shortening
  void showRankNumber(int number);
  void showPetIcon(int petId);

 public:
  // Whether the pet icon atlas has this frame, loading the atlas when needed.
  static bool hasPetIcon(const std::string& frame);
};
