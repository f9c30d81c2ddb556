/*
 * Puts "audios/" in front of a bare file name and hands the path to the shared AudioPlayer,
 * keeping no state of its own.
 */
#include "game/GameSounds.h"

#include <algorithm>
#include <string>

#include "app/AudioPlayer.h"

void GameSounds::preload() {
  AudioPlayer* audio = AudioPlayer::sharePlayer();
  for (const char* music : {"audios/gamebg_normal.mp3", "audios/gamebg_fever.mp3",
                            "audios/gamebg_rampage.mp3", "audios/score_augment.mp3"})
    audio->preloadBackgroundMusic(music);
  // These seven files match the cap in playLinkSound, so both numbers have to change together.
  for (int n = 1; n <= 7; ++n) audio->preloadEffect(("audios/block" + std::to_string(n) + ".mp3").c_str());
  for (const char* effect :
       {"bomb.mp3", "nuclear.mp3", "crazy.mp3", "paint.mp3", "rainbow.mp3", "creat_rainbow.mp3", "bullet.mp3",
        "enemy_be_attacked.mp3", "enemy_be_killed.mp3", "counter.mp3", "rampage.mp3", "favor.mp3",
        "lucky.mp3", "ticker.mp3", "endgame.mp3", "bonustime.mp3"})
    audio->preloadEffect((std::string("audios/") + effect).c_str());
}

void GameSounds::playMusic(const char* name) {
  AudioPlayer::sharePlayer()->playMusic((std::string("audios/") + name).c_str(), true);
}

void GameSounds::playEffect(const char* name) {
  AudioPlayer::sharePlayer()->playEffect((std::string("audios/") + name).c_str());
}

void GameSounds::playLinkSound(int count) {
  // A chain of 12 plays "block7.mp3". There is no lower cap, so a count has to be at least 1 to
  // name a preloaded file.
  playEffect(("block" + std::to_string(std::min(count, 7)) + ".mp3").c_str());
}
