#pragma once

#include "engine/base/Callback.h"
#include "engine/ui/TouchGroup.h"
#include "game/SoundSwitches.h"
#include "menu/BaseDialogLayer.h"

// The pause menu of a running game: go on, leave for the menu, and the
// music and effect switches. The game hands in its answer callback; the
// dialog tells it, with itself, whether the player chose to leave.
class PauseMenuDialogLayer : public BaseDialogLayer {
 public:
  static constexpr const char* kLayout = "menuscene/ui_pause_menu.json";
  static constexpr int kTouchPriority = -129;

  static PauseMenuDialogLayer* create() { return engine::createAndInit<PauseMenuDialogLayer>(); }
  bool init() override;

  void onBtnAnimEnd(engine::ui::Widget* widget) override;
  // The back key goes on with the game.
  void keyBackClicked() override;

  // Told when the dialog closes by a button; reads `quit`.
  engine::Callback<engine::Ref*> callback;
  bool quit = false;

  bool isEffectsOn() const { return switches_.isEffectsOn(); }
  bool isMusicOn() const { return switches_.isMusicOn(); }
  engine::ui::TouchGroup* getWidgets() const { return widgets_; }

 private:
  void close(bool leave);

  engine::ui::TouchGroup* widgets_ = nullptr;  // in the content
  SoundSwitches switches_;
};
