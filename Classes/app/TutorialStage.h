#pragma once

// Where the guided tutorial stands, read from the stored tutorial index
// (LocalSettings): the lessons run at 1 to 11, the lesson boards are dealt
// at 1 and 14, and from 17 on the player is past the tutorial.
class TutorialStage {
 public:
  static constexpr int kFirstBoard = 1;
  static constexpr int kLastRunning = 11;
  static constexpr int kLastBoard = 14;
  static constexpr int kDone = 17;

  // The lessons drive the game: timers that would end it stand still.
  static bool isRunning();
  // The board is a lesson's fixed layout, not a dealt one.
  static bool isLessonBoard();
  // Past the tutorial: pausing and leaving are allowed.
  static bool isDone();
};
