#pragma once

// The one gate for music and sound effects: holds the player's two switches
// and plays nothing that is switched off. The switches are read from the
// stored settings once, when the player is created; callers that change a
// switch store the setting themselves.
class AudioPlayer {
 public:
  static AudioPlayer* sharePlayer();

  void setEffectOn(bool on) { effectOn_ = on; }
  void setMusicOn(bool on) { musicOn_ = on; }
  bool isEffectOn() const { return effectOn_; }
  bool isMusicOn() const { return musicOn_; }

  void playEffect(const char* path);
  void playMusic(const char* path, bool loop);
  // Without a loop choice nothing plays; every caller of the game says whether to loop.
  void playMusic(const char* path);

  void stopMusic();
  void stopBackgroundMusic();
  void stopBackgroundMusic(bool release);
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  bool isBackgroundMusicPlaying();
  void preloadBackgroundMusic(const char* path);
  void preloadEffect(const char* path);

  // Reads the switches from the stored settings again (tests, a new run).
  void init();

 private:
  AudioPlayer() = default;

  bool effectOn_ = true;
  bool musicOn_ = true;
};
