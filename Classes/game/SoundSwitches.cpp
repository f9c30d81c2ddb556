/*
 * Keeps the two sound flags in step between this object, the audio player, the stored settings and
 * the dialog's pictures. attach loads the stored state, and each press then flips one flag, passes
 * it on and redraws.
 */
#include "game/SoundSwitches.h"

#include "app/AudioPlayer.h"
#include "app/LocalSettings.h"
#include "engine/ui/TouchGroup.h"

void SoundSwitches::attach(engine::ui::TouchGroup* widgets) {
  widgets_ = widgets;
  effectsOn_ = LocalSettings::isEffectOn();
  musicOn_ = LocalSettings::isMusicOn();
  show();
}

bool SoundSwitches::press(const std::string& name, const char* musicTrack) {
  AudioPlayer* audio = AudioPlayer::sharePlayer();
  if (name == "wav_off") {
    effectsOn_ = !effectsOn_;
    audio->setEffectOn(effectsOn_);
    LocalSettings::setEffectOn(effectsOn_);
    // Heard only when the effects just came on.
    audio->playEffect("audios/button.mp3");
  } else if (name == "mid_off") {
    musicOn_ = !musicOn_;
    audio->setMusicOn(musicOn_);
    LocalSettings::setMusicOn(musicOn_);
    // Runs whichever way the switch went. setMusicOn comes earlier so that the player already
    // knows the new state when the track is requested.
    audio->stopBackgroundMusic();
    if (musicTrack) audio->playMusic((std::string("audios/") + musicTrack).c_str(), true);
  } else {
    return false;
  }
  show();
  return true;
}

void SoundSwitches::show() const {
  // Without widgets a press still toggles and stores; only the drawing is skipped.
  if (!widgets_) return;
  if (auto* on = widgets_->getWidgetByName("wav_on")) on->setVisible(effectsOn_);
  if (auto* on = widgets_->getWidgetByName("mid_on")) on->setVisible(musicOn_);
  for (const char* name : {"wav_off", "mid_off"})
    if (auto* off = widgets_->getWidgetByName(name)) off->setVisible(true);
}
