#pragma once

#include "engine/2d/Layer.h"
#include "engine/2d/Scene.h"

// The title layer: one for the whole run, kept with the scene that shows it.
// Only what the start-up needs is here; the login flow comes with the title screen.
class MainMenuScene : public engine::Layer {
 public:
  static MainMenuScene* shareMainMenuScene();
  // Whether the singleton exists, without creating it.
  static bool hasMainMenuScene();
  // Detaches the layer and forgets the singleton.
  static void cleanMainMenuScene();

  bool init() override;

  engine::Scene* getOwnerScene() const { return ownerScene_.get(); }
  void setOwnerScene(engine::Scene* scene) { ownerScene_ = scene; }

 private:
  // Retained, so coming back to the title finds the same scene even after
  // another scene replaced it; cleanMainMenuScene lets both go.
  engine::RefPtr<engine::Scene> ownerScene_;
};
