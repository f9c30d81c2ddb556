#pragma once

// The game's music and sound effects, by file name under "audios/".
class GameSounds {
 public:
  // Loads every music and effect a game plays, so the first play is instant.
  static void preload();
  static void playMusic(const char* name);
  static void playEffect(const char* name);
  // The link sound for a chain of `count` blocks: "block1.mp3" to "block7.mp3".
  static void playLinkSound(int count);
};
