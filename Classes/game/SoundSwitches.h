#pragma once

#include <string>

namespace engine::ui {
class TouchGroup;
}

// The music and effect switches of the pause menu and the settings dialog.
// The buttons "wav_off" and "mid_off" are always shown and toggle; the
// pictures "wav_on" and "mid_on" over them show while their sound is on.
// Each switch is stored at once, so the choice survives a restart.
class SoundSwitches {
 public:
  // Reads the stored switches and shows them on `widgets`.
  void attach(engine::ui::TouchGroup* widgets);
  // Acts on a press of `name`; false when it is not one of the switches.
  // `musicTrack` is the looped track started when the music comes on
  // (under "audios/"; none starts nothing).
  bool press(const std::string& name, const char* musicTrack);

  bool isEffectsOn() const { return effectsOn_; }
  bool isMusicOn() const { return musicOn_; }

 private:
  void show() const;

  engine::ui::TouchGroup* widgets_ = nullptr;  // the dialog's tree
  bool effectsOn_ = true;
  bool musicOn_ = true;
};
