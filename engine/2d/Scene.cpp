/*
 * Makes a node that takes its size from the Director during init(), so the Director's window size
 * must be set before a scene is created.
 */
#include "engine/2d/Scene.h"

#include "engine/base/Director.h"

namespace engine {

Scene* Scene::create() { return createAndInit<Scene>(); }

bool Scene::init() {
  ignoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

}  // namespace engine
