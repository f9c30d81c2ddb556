/*
 * Draws a node into an off-screen picture, saves it as a PNG and opens the share service's menu
 * with that file and the account's texts. A missing node, picture or file returns false before the
 * menu opens. True means only that the menu was asked for, as the result handler passed along is
 * MainMenuScene::shareResultHandler.
 */
#include "menu/ShareToWeibo.h"

#include "account/UserData.h"
#include "config/TextLoader.h"
#include "engine/2d/RenderTexture.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/plugin/SocialManager.h"
#include "menu/MainMenuScene.h"

bool ShareToWeibo::share(engine::Node* layer) {
  if (!layer) return false;
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  engine::RenderTexture* picture =
      engine::RenderTexture::create(static_cast<int>(visible.width), static_cast<int>(visible.height));
  if (!picture) return false;
  picture->begin();
  picture->drawNode(layer);
  picture->end();
  if (!picture->saveToFile(kPictureFile, engine::RenderTexture::ImageFormat::PNG)) {
    engine::log("ShareToWeibo: the picture could not be written");
    return false;
  }
  const UserData* account = UserData::shareUserData();
  engine::StringMap content;
  content["title"] = TextLoader::shareTextLoader()->getString("share_title");
  content["content"] = account->shareText;
  content["url"] = account->shareLink;
  // saveToFile() took the bare name, while the menu gets the full path under the writable folder.
  content["image"] = engine::FileUtils::getInstance()->getWritablePath() + kPictureFile;
  content["type"] = "2";
  engine::SocialManager::getInstance()->getService()->showShareMenu(
      {23, 22, 2, 1}, content, engine::Vec2(100, 100), 4, &MainMenuScene::shareResultHandler);
  return true;
}
