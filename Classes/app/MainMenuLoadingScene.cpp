/*
 * Shows a splash picture and loads the shared sprite atlases, armature animations, board effects
 * and friends' pictures before replacing the running scene with the title. The layer schedules its
 * load and drops the schedule when it fires; the loading itself sits in a static function, so the
 * logo scenes can run the same steps without the splash. All steps run in a single call, with the
 * title scene made last.
 */
#include "app/MainMenuLoadingScene.h"

#include <string>

#include "account/UserData.h"
#include "app/AudioPlayer.h"
#include "app/MainScene.h"
#include "app/Utils.h"
#include "board/BlockPan.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Director.h"
#include "engine/textures/TextureCache.h"

engine::Scene* MainMenuLoadingScene::scene() {
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(MainMenuLoadingScene::create());
  // Started here and not in the shared loading steps, so the logo scenes do not start this track
  // through them.
  AudioPlayer::sharePlayer()->playMusic("audios/menubg.mp3", true);
  return scene;
}

bool MainMenuLoadingScene::init() {
  if (!engine::Layer::init()) return false;
  engine::Sprite* splash = engine::Sprite::create("menuscene/splash.jpg");
  splash->setAnchorPoint({0, 0});
  splash->setPosition(0, 0);
  addChild(splash);
  schedule(&MainMenuLoadingScene::loadResource);
  return true;
}

void MainMenuLoadingScene::loadResource(float) {
  // schedule() without an interval repeats every frame, so without this the resources would load
  // again if another frame reached the layer.
  unschedule(&MainMenuLoadingScene::loadResource);
  loadResourcesAndOpenTitle(this);
}

void MainMenuLoadingScene::loadResourcesAndOpenTitle(engine::Node*) {
  struct Atlas {
    const char *folder, *plist, *texture;
  };
  static const Atlas atlases[] = {
      {"crystrals/", "crystrals.plist", "crystrals.pvr.ccz"},
      {"crystrals/", "game_rainbow_sugar_pad.plist", "game_rainbow_sugar_pad.pvr.ccz"},
      {"enemys/", "pethead.plist", "pethead.pvr.ccz"},
  };
  for (const Atlas& a : atlases) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(std::string(a.folder) + a.plist,
                                                                     std::string(a.folder) + a.texture);
  }
  struct Armature {
    const char *folder, *picture, *plist, *description;
  };
  static const Armature armatures[] = {
      {"gameeffect/", "game_remove_effect0.png", "game_remove_effect0.plist",
       "game_remove_effect.ExportJson"},
      {"misc/", "radiate_action0.png", "radiate_action0.plist", "radiate_action.ExportJson"},
  };
  for (const Armature& a : armatures) {
    const std::string folder = a.folder;
    // The joined strings are temporaries that live until the call returns, so the pointers are
    // valid only during it.
    Utils::loadArmature((folder + a.picture).c_str(), (folder + a.plist).c_str(),
                        (folder + a.description).c_str());
  }
  BlockPan::loadGameEffect();
  // Friends' pictures the package does not carry (web addresses) just add
  // nothing; a friend without a picture name has nothing to look up.
  for (const auto& entry : UserData::shareUserData()->friendList) {
    if (entry && !entry->avatar.empty())
      engine::TextureCache::getInstance()->addImage("menuscene/" + entry->avatar);
  }
  engine::Director::getInstance()->replaceScene(MainScene::scene());
}
