/*
 * Builds the title's scene on the first call and hands the same scene back afterwards, for as long
 * as the title layer has an owner scene recorded.
 */
#include "app/MainScene.h"

#include "engine/2d/Scene.h"
#include "engine/base/Log.h"
#include "menu/MainMenuBGLayer.h"
#include "menu/MainMenuScene.h"

engine::Scene* MainScene::scene() {
  engine::log("MainScene::scene() 1");
  MainMenuScene* title = MainMenuScene::shareMainMenuScene();
  if (engine::Scene* owner = title->getOwnerScene()) {
    engine::log("MainScene::scene() 2");
    return owner;
  }
  engine::log("MainScene::scene() 3");
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(MainMenuBGLayer::create());
  engine::log("MainScene::scene() 4");
  scene->addChild(title);
  // Recorded so the next call returns this scene instead of adding the title to a second parent.
  title->setOwnerScene(scene);
  engine::log("MainScene::scene() 5");
  return scene;
}
