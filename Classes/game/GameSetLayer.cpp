/*
 * Runs a settings dialog whose buttons come from a layout file. Setup hooks the buttons to the
 * base dialog's touch handler and fits the bind widgets to the stored login kind. A press is then
 * told apart by widget name in onBtnAnimEnd. Binding and logout both take the dialog down, hand
 * the work to the title object and replace the running scene.
 */
#include "game/GameSetLayer.h"

#include <string>

#include "app/LocalSettings.h"
#include "app/MainScene.h"
#include "engine/base/Director.h"
#include "engine/ui/LayoutLoader.h"
#include "menu/DialogController.h"
#include "menu/MainMenuScene.h"

namespace {

void setActive(engine::ui::Widget* button, bool active) {
  // showBinding passes lookup results straight in, so a layout without the button is tolerated
  // here.
  if (!button) return;
  button->setTouchEnabled(active);
  button->setBright(active);
}

}  // namespace

bool GameSetLayer::init() {
  if (!BaseDialogLayer::init()) return false;
  widgets_ = engine::ui::LayoutLoader::loadGroup(kLayout, kTouchPriority, true);
  if (!widgets_) return false;
  setContentTree(widgets_);
  for (const char* name :
       {"close", "wav_off", "mid_off", "ui_bind_weibo_btn", "ui_bind_QQ_btn", "ui_logout_btn"})
    if (auto* button = widgets_->getWidgetByName(name))
      button->addTouchEventListener(this, &BaseDialogLayer::onBtnTouch);
  switches_.attach(widgets_);
  showBinding();
  return true;
}

void GameSetLayer::showBinding() {
  const std::string platform = LocalSettings::getPlatformType();
  // For "qqweibo", qq and blacks become true and active false: qqbind shows, sinabind hides, both
  // black widgets show and both bind buttons stop taking touches.
  bool sina = false, qq = false, blacks = false, active = true;
  if (platform == "visit") {
    active = true;
  } else if (platform == "sinaweibo") {
    sina = blacks = true;
    active = false;
  } else if (platform == "qqweibo") {
    qq = blacks = true;
    active = false;
  } else {
    return;  // another kind of login keeps the layout as it is
  }
  auto mark = [this](const char* name, bool shown) {
    if (auto* widget = widgets_->getWidgetByName(name)) widget->setVisible(shown);
  };
  mark("sinabind", sina);
  mark("qqbind", qq);
  mark("sinablack", blacks);
  mark("qqblack", blacks);
  setActive(widgets_->getWidgetByName("ui_bind_weibo_btn"), active);
  setActive(widgets_->getWidgetByName("ui_bind_QQ_btn"), active);
}

void GameSetLayer::onBtnAnimEnd(engine::ui::Widget* widget) {
  // Closing the dialog can drop the references to this layer while the handler still runs, so this
  // one holds it until return.
  engine::RefPtr<GameSetLayer> keep(this);
  const std::string& name = widget->getName();
  if (name == "close") {
    DialogController::shareData()->popDialog();
  } else if (name == "ui_bind_weibo_btn") {
    bind(true);
  } else if (name == "ui_bind_QQ_btn") {
    bind(false);
  } else if (name == "ui_logout_btn") {
    logout();
  } else {
    // The remaining hooked names, wav_off and mid_off, end up here.
    switches_.press(name, kMenuMusic);
  }
}

void GameSetLayer::bind(bool sinaWeibo) {
  DialogController::shareData()->removeDialog();
  // The title carries the binding on when it is entered.
  MainMenuScene* title = MainMenuScene::shareMainMenuScene();
  if (sinaWeibo) {
    title->BindSinaWeibo();
  } else {
    title->BindTencentWeibo();
  }
  // Static, so it needs nothing from the dialog removed above.
  backToTitle();
}

void GameSetLayer::logout() {
  DialogController::shareData()->removeDialog();
  // The title offers the login choice again once no identity is stored.
  LocalSettings::clearLogin();
  MainMenuScene::shareMainMenuScene()->WeiboLogout();
  backToTitle();
}

void GameSetLayer::backToTitle() { engine::Director::getInstance()->replaceScene(MainScene::scene()); }
