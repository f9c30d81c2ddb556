#pragma once

#include "engine/ui/TouchGroup.h"
#include "game/SoundSwitches.h"
#include "menu/BaseDialogLayer.h"

// The settings dialog of the menus: the music and effect switches, binding
// a guest account to a social network, and logging out. Binding and logging
// out go back to the title, which carries them on.
class GameSetLayer : public BaseDialogLayer {
 public:
  static constexpr const char* kLayout = "menuscene/ui_friendspower_1.json";
  static constexpr int kTouchPriority = -129;
  // The menus' own track, started when the music comes on.
  static constexpr const char* kMenuMusic = "menubg.mp3";

  static GameSetLayer* create() { return engine::createAndInit<GameSetLayer>(); }
  bool init() override;

  void onBtnAnimEnd(engine::ui::Widget* widget) override;

  bool isEffectsOn() const { return switches_.isEffectsOn(); }
  bool isMusicOn() const { return switches_.isMusicOn(); }
  engine::ui::TouchGroup* getWidgets() const { return widgets_; }

 private:
  // The bind marks and buttons follow the stored login kind.
  void showBinding();
  void bind(bool sinaWeibo);
  void logout();
  static void backToTitle();

  engine::ui::TouchGroup* widgets_ = nullptr;  // in the content
  SoundSwitches switches_;
};
