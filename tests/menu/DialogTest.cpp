#include <functional>

#include "MenuFixture.h"
#include "account/NetData.h"
#include "account/UserMessageData.h"
#include "app/MyPurchaseResult.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TouchGroup.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "menu/HelpDialogLayer.h"
#include "menu/WaittingNetLayer.h"

namespace {

DialogController* dialogs() { return DialogController::shareData(); }

// Counts the touches that reach it at its priority (it claims them all).
class TouchSpy : public engine::Layer {
 public:
  static TouchSpy* create(int priority) { return engine::createAndInit<TouchSpy>(priority); }
  bool init(int priority) {
    if (!engine::Layer::init()) return false;
    setTouchPriority(priority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
  }
  bool ccTouchBegan(engine::Touch*, engine::Event*) override {
    ++touches;
    return true;
  }
  int touches = 0;
};

engine::Vec2 centreOf(engine::Node* widget) {
  const engine::Size size = widget->getContentSize();
  return widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

engine::ui::Widget* widgetOf(BaseDialogLayer* dialog, const std::string& name) {
  for (engine::Node* child : dialog->getContent()->getChildren())
    if (auto* group = dynamic_cast<engine::ui::TouchGroup*>(child)) return group->getWidgetByName(name);
  return nullptr;
}

engine::Callback<engine::Ref*> counter(int& count) {
  return engine::Callback<engine::Ref*>(
      std::function<void(engine::Ref*)>([&count](engine::Ref*) { ++count; }));
}

TEST_F(MenuTest, ConfirmDialogStaysUsableAboveABlockedMenu) {
  StubMenuLayer* rank = enterWithRankLayer();
  auto* below = TouchSpy::create(-2);
  rank->addChild(below);
  rank->setLayerTouchEnable(false);

  auto* confirm = ConfirmDialog::create("Not enough gold", 0, rank);
  ASSERT_NE(confirm, nullptr);
  int ok = 0;
  confirm->okCallback = counter(ok);
  dialogs()->pushDialog(confirm);
  EXPECT_EQ(confirm->getZOrder(), DialogController::kDialogZ);
  host.advance(0.5f);

  // A touch off the dialog's buttons is taken by the dialog, not the menu.
  host.tap(engine::Vec2(20, 20));
  EXPECT_EQ(below->touches, 0);

  engine::ui::Widget* okButton = widgetOf(confirm, "ok_btn");
  ASSERT_NE(okButton, nullptr);
  host.tap(centreOf(okButton));
  host.advance(0.3f);  // the press animation runs before the button acts
  EXPECT_EQ(ok, 0);
  host.advance(0.3f);
  EXPECT_EQ(ok, 1);
  EXPECT_FALSE(dialogs()->isDialogShowing());
  engine::RefPtr<ConfirmDialog> keep(confirm);
  host.advance(0.5f);
  EXPECT_EQ(confirm->getParent(), nullptr);
}

TEST_F(MenuTest, ConfirmDialogTypesShowTheirOkPicture) {
  struct Case {
    int type;
    bool okShown;
  };
  for (const Case& c : {Case{0, true}, Case{1, true}, Case{3, false}}) {
    auto* confirm = ConfirmDialog::create("text", c.type, nullptr);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(widgetOf(confirm, "text_ok")->isVisible(), c.okShown) << c.type;
    EXPECT_EQ(widgetOf(confirm, "text_get_diamond")->isVisible(), !c.okShown) << c.type;
    confirm->cleanup();  // never shown: its buttons' listeners still hold it
  }
}

TEST_F(MenuTest, CoveredDialogIsBlockedUntilTheTopOneCloses) {
  enterWithRankLayer();
  engine::RefPtr<HelpDialogLayer> help(HelpDialogLayer::create());  // watched past its removal
  ASSERT_TRUE(help);
  dialogs()->pushDialog(help.get());
  host.advance(0.5f);
  auto* confirm = ConfirmDialog::create("sure?");
  dialogs()->pushDialog(confirm);
  EXPECT_FALSE(help->isLayerTouchEnabled());
  EXPECT_EQ(dialogs()->getCurrentDialog(), confirm);
  host.advance(0.5f);

  // The back key reaches only the current dialog.
  host.pressBack();
  EXPECT_EQ(dialogs()->getCurrentDialog(), help.get());
  EXPECT_TRUE(help->isLayerTouchEnabled());
  EXPECT_TRUE(dialogs()->isDialogShowing(menuScene()));

  dialogs()->removeDialog();
  EXPECT_EQ(help->getParent(), nullptr);
  EXPECT_FALSE(dialogs()->isDialogShowing());
  EXPECT_FALSE(dialogs()->isDialogShowing(menuScene()));
}

TEST_F(MenuTest, DialogsGoOnTheSceneTheyAreGivenAndNoSceneIsRefused) {
  engine::RefPtr<engine::Scene> otherScene(engine::Scene::create());
  engine::Scene* other = otherScene.get();
  auto* confirm = ConfirmDialog::create("elsewhere");
  dialogs()->pushDialog(nullptr, confirm);
  EXPECT_EQ(dialogs()->getDialogCount(), 0u);
  dialogs()->pushDialog(other, confirm);
  EXPECT_EQ(confirm->getParent(), other);
  EXPECT_TRUE(dialogs()->isDialogShowing(other));
  EXPECT_FALSE(dialogs()->isDialogShowing(menuScene()));
  dialogs()->removeDialog();
  other->cleanup();  // never run, so no scene switch cleans it up
}

TEST_F(MenuTest, HelpDialogClosesThenCallsBackAndSwitchesTitles) {
  enterWithRankLayer();
  auto* help = HelpDialogLayer::create();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(widgetOf(help, "ui_title_help")->isVisible());
  help->setTitle(HelpDialogLayer::TitleType::Notice);
  EXPECT_FALSE(widgetOf(help, "ui_title_help")->isVisible());
  EXPECT_TRUE(widgetOf(help, "ui_title_notice")->isVisible());
  help->refresh("Double gold this weekend");
  EXPECT_EQ(static_cast<engine::ui::TextLabel*>(widgetOf(help, "ui_info"))->getText(),
            "Double gold this weekend");

  bool stackEmptyWhenCalled = false;
  help->setCloseCallback(engine::Callback<engine::Ref*>(std::function<void(engine::Ref*)>(
      [&](engine::Ref*) { stackEmptyWhenCalled = dialogs()->getDialogCount() == 0; })));
  dialogs()->pushDialog(help);
  host.advance(0.5f);
  host.tap(centreOf(widgetOf(help, "ui_close_btn")));
  host.advance(0.6f);
  EXPECT_TRUE(stackEmptyWhenCalled);
}

TEST_F(MenuTest, WaitingIndicatorSwallowsEveryTouchUntilRemoved) {
  enterWithRankLayer();
  auto* below = TouchSpy::create(-129);
  menuScene()->addChild(below);
  MenuScene* menu = MenuScene::shareGameScene();

  WaittingNetLayer* first = menu->addWaitNet("Connecting");
  WaittingNetLayer* second = menu->addWaitNet("Still connecting");
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->getText(), "Still connecting");
  EXPECT_EQ(first->getZOrder(), MenuScene::kWaitNetZ);
  EXPECT_TRUE(menu->isWaitNetLayer());

  host.tap(engine::Vec2(360, 640));
  host.advance(5);  // no time-out of its own
  host.tap(engine::Vec2(360, 640));
  EXPECT_EQ(below->touches, 0);

  // Reported by the payment side, as a payment result removes it.
  MyPurchaseResult::hooks().removeWaitNet();
  EXPECT_FALSE(menu->isWaitNetLayer());
  EXPECT_EQ(menuScene()->getChildByTag(MenuScene::kWaitNetTag), nullptr);
  host.step();
  host.tap(engine::Vec2(360, 640));
  EXPECT_EQ(below->touches, 1);
}

TEST_F(MenuTest, PaymentSideReachesTheMenuScene) {
  MenuScene* menu = MenuScene::shareGameScene();
  MyPurchaseResult::hooks().receciveMessage(1000, "02:00:00:00:00:01");
  MyPurchaseResult::hooks().receciveMessage(1001, "860000000000001");
  MyPurchaseResult::hooks().receciveMessage(1002, "10.0.0.7");
  MyPurchaseResult::hooks().receciveMessage(1003, "ignored");
  NetData* net = NetData::shareNetData();
  EXPECT_EQ(net->mac, "02:00:00:00:00:01");
  EXPECT_EQ(net->imei, "860000000000001");
  EXPECT_EQ(net->ip, "10.0.0.7");

  int bought = 0;
  menu->setPendingGoldShop(engine::Callback<>(std::function<void()>([&] { ++bought; })));
  MyPurchaseResult::hooks().doBuySuccess();
  MyPurchaseResult::hooks().doBuySuccess();
  EXPECT_EQ(bought, 1);
}

}  // namespace

namespace {

// A menu layer with one button, recording the presses that got through.
class ButtonLayer : public StubMenuLayer {
 public:
  static ButtonLayer* create() {
    return engine::createAndInit<ButtonLayer>(std::string("ButtonLayer"), false);
  }
  bool init(const std::string& type, bool shop) {
    if (!StubMenuLayer::init(type, shop)) return false;
    group = engine::ui::TouchGroup::create();
    group->setTouchPriority(-2);
    group->setTouchEnabled(true);
    button = engine::ui::Button::create();
    button->setName("buy_btn");
    button->setTag(1);  // a row index: the press animation runs
    button->setSize(engine::Size(200, 100));
    button->setPosition(360, 640);
    button->setTouchEnabled(true);
    button->addTouchEventListener(this, &BaseMenuLayer::onBtnTouch);
    group->addWidget(button);
    addChild(group);
    return true;
  }
  void onBtnAnimEnd(engine::ui::Widget* widget) override { pressed.push_back(widget->getName()); }

  engine::ui::TouchGroup* group = nullptr;
  engine::ui::Button* button = nullptr;
  std::vector<std::string> pressed;
};

TEST_F(MenuTest, MenuButtonActsAfterItsPressAnimationAndBlocksTheMenuMeanwhile) {
  enterWithRankLayer();
  auto* layer = ButtonLayer::create();
  MenuController::shareData()->push(layer);
  host.advance(0.7f);

  host.touchDown(engine::Vec2(360, 640));
  EXPECT_FALSE(layer->isLayerTouchEnabled());
  host.touchUp(engine::Vec2(360, 640));
  host.advance(0.3f);
  EXPECT_TRUE(layer->pressed.empty());
  host.advance(0.3f);
  EXPECT_EQ(layer->pressed, std::vector<std::string>{"buy_btn"});
  EXPECT_TRUE(layer->isLayerTouchEnabled());

  // A button tagged -1 has no press animation and acts on release.
  layer->button->setTag(-1);
  host.tap(engine::Vec2(360, 640));
  EXPECT_EQ(layer->pressed.size(), 2u);

  // A covered layer's buttons do nothing.
  layer->buttonsActive = false;
  host.tap(engine::Vec2(360, 640));
  host.advance(0.6f);
  EXPECT_EQ(layer->pressed.size(), 2u);
}

TEST_F(MenuTest, DailyNoticesShowOneAfterAnotherUntilNoneIsUnread) {
  StubMenuLayer* rank = enterWithRankLayer();
  UserMessageData::destroyInstance();
  UserMessageData::shareMessageData()->addDailyNotice("first");
  UserMessageData::shareMessageData()->addDailyNotice("second");

  rank->showDailyNotice(nullptr);
  auto* notice = dynamic_cast<HelpDialogLayer*>(dialogs()->getCurrentDialog());
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(static_cast<engine::ui::TextLabel*>(widgetOf(notice, "ui_info"))->getText(), "first");
  EXPECT_TRUE(widgetOf(notice, "ui_title_notice")->isVisible());

  host.advance(0.5f);
  host.tap(centreOf(widgetOf(notice, "ui_close_btn")));
  host.advance(0.6f);
  auto* next = dynamic_cast<HelpDialogLayer*>(dialogs()->getCurrentDialog());
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, notice);
  EXPECT_EQ(static_cast<engine::ui::TextLabel*>(widgetOf(next, "ui_info"))->getText(), "second");

  host.advance(0.5f);
  host.tap(centreOf(widgetOf(next, "ui_close_btn")));
  host.advance(0.6f);
  EXPECT_EQ(dialogs()->getDialogCount(), 0u);
  UserMessageData::destroyInstance();
}

}  // namespace
