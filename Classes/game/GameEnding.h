#pragma once

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

class GameScene;

// The end of a game once time is up: the end overlay, bonus time while the
// board's specials go off, the result request and what its answer leads to
// (the error dialog, the luck wheel or the result screens). The game scene
// owns it; the scheduled steps stay on the scene and forward here.
class GameEnding {
 public:
  // How long the end overlay and the bonus picture stand alone.
  static constexpr float kOverlayTime = 1.5f;

  explicit GameEnding(GameScene& scene) : scene_(scene) {}

  void end();
  void showEnd();
  void afterOverlay();
  void checkBonusTime();
  void startBonusTime();
  void runBonusTime();
  void updateBonusTime();
  void showResult();
  void requestResult();
  void onResultAnswer(engine::HttpClient* client, engine::HttpResponse* response);

 private:
  GameScene& scene_;
};
