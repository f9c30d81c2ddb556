/*
 * Checks the menu's layer stack: what a push, a pop and a clean start do to the order, to the
 * layers' callbacks and to their place in the scene, and how the back key is shared between layers
 * and dialogs. Stub layers count their show, close and back calls. The stack changes at once while
 * the slide takes up to 0.7 seconds, so some checks come right after a call and others after
 * advancing the host.
 */
#include "MenuFixture.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"

namespace {

MenuController* menu() { return MenuController::shareData(); }

TEST_F(MenuTest, LayersStackAboveTheRankLayerAndPopBackToIt) {
  StubMenuLayer* rank = enterWithRankLayer();
  auto* top10 = StubMenuLayer::create("Top10RankLayer");
  menu()->push(top10);
  EXPECT_EQ(menu()->getLayerCount(), 2u);
  EXPECT_EQ(menu()->getCurrentLayer(), top10);
  EXPECT_FALSE(rank->buttonsActive);
  EXPECT_EQ(top10->shows, 1);

  // Slides in from beyond the right edge, frozen until it has arrived.
  host.advance(0.2f);
  // Part of the way through the slide: the layer is already the current one but takes no touches
  // yet.
  EXPECT_GT(top10->getPosition().x, 0);
  EXPECT_FALSE(top10->isLayerTouchEnabled());
  host.advance(0.5f);
  EXPECT_FLOAT_EQ(top10->getPosition().x, 0);
  EXPECT_TRUE(top10->isLayerTouchEnabled());

  // The same type on top is refused.
  menu()->push(StubMenuLayer::create("Top10RankLayer"));
  EXPECT_EQ(menu()->getLayerCount(), 2u);

  // The stack and the scene let go of the layer after the pop, so this reference is needed to read
  // its counters afterwards.
  engine::RefPtr<StubMenuLayer> popped(top10);
  menu()->pop();
  EXPECT_EQ(menu()->getCurrentLayer(), rank);
  EXPECT_TRUE(rank->buttonsActive);
  // Shown once on entering and once more when the layer above it went.
  EXPECT_EQ(rank->shows, 2);
  EXPECT_EQ(popped->closes, 1);
  // The popped layer stays in the scene while it slides out and loses its parent only at the end.
  host.advance(0.7f);
  EXPECT_EQ(popped->getParent(), nullptr);

  // The bottom layer stays.
  menu()->pop();
  EXPECT_EQ(menu()->getCurrentLayer(), rank);
  EXPECT_EQ(rank->closes, 0);
}

TEST_F(MenuTest, ShopsReplaceEachOtherAndUntypedLayersDoNotStack) {
  enterWithRankLayer();
  auto* gold = StubMenuLayer::create("GoldLayer", true);
  menu()->push(gold);
  // Taken before the next push, because that push drops the gold shop from the stack.
  engine::RefPtr<StubMenuLayer> keep(gold);
  auto* diamond = StubMenuLayer::create("DiamondLayer", true);
  menu()->push(diamond);
  // The rank layer and one shop: the diamond shop took the gold shop's place.
  EXPECT_EQ(menu()->getLayerCount(), 2u);
  EXPECT_EQ(menu()->getCurrentLayer(), diamond);
  EXPECT_EQ(gold->closes, 1);

  menu()->push(StubMenuLayer::create("BaseMenuLayer"));
  menu()->push(StubMenuLayer::create("BaseMenuLayer"));
  // Two pushes add only one layer, since a second one with the base type's name is refused like
  // any repeated type.
  EXPECT_EQ(menu()->getLayerCount(), 3u);
}

TEST_F(MenuTest, PushAndCleanEmptiesTheStackAndTheContainer) {
  enterWithRankLayer();
  menu()->push(StubMenuLayer::create("PetShopLayer"));
  menu()->push(StubMenuLayer::create("MenuShopLayer"));
  auto* home = StubMenuLayer::create("GameRankLayer");
  menu()->pushAndClean(home);
  EXPECT_EQ(menu()->getLayerCount(), 1u);
  // Checked without advancing, so the old layers leave the container at once and do not slide out.
  EXPECT_EQ(MenuScene::shareGameScene()->getMainLayer()->getChildrenCount(), 1u);
  EXPECT_EQ(menu()->getCurrentLayer(), home);
}

TEST_F(MenuTest, EachBackPressPopsOneLayer) {
  StubMenuLayer* rank = enterWithRankLayer();
  auto* pets = StubMenuLayer::create("PetShopLayer");
  menu()->push(pets);
  host.advance(0.7f);
  auto* shop = StubMenuLayer::create("MenuShopLayer");
  menu()->push(shop);
  host.advance(0.7f);

  host.pressBack();
  EXPECT_EQ(menu()->getCurrentLayer(), pets);
  EXPECT_EQ(shop->backClears, 1);
  // One frame is enough between the presses because they meet different layers; the half-second
  // pause holds for the same layer only.
  host.step();
  host.pressBack();
  EXPECT_EQ(menu()->getCurrentLayer(), rank);
  EXPECT_EQ(pets->backClears, 1);
}

TEST_F(MenuTest, BackKeyTwiceOnTheSameLayerWithinHalfASecondActsOnce) {
  StubMenuLayer* rank = enterWithRankLayer();
  host.pressBack();  // opens the exit question
  ASSERT_EQ(DialogController::shareData()->getDialogCount(), 1u);
  // Taken away by hand, so that a count of 0 after the next press can only mean that the press was
  // ignored.
  DialogController::shareData()->removeDialog();
  host.step();
  host.pressBack();
  EXPECT_EQ(DialogController::shareData()->getDialogCount(), 0u);
  host.advance(0.5f);
  host.pressBack();
  EXPECT_EQ(DialogController::shareData()->getDialogCount(), 1u);
  EXPECT_EQ(menu()->getCurrentLayer(), rank);
}

TEST_F(MenuTest, BackKeyIsIgnoredDuringTheTutorialAndWhileWaiting) {
  enterWithRankLayer();
  menu()->push(StubMenuLayer::create("PetShopLayer"));
  host.advance(0.7f);

  // 13 is still within the tutorial and 14 is past it, so these two values mark the border.
  LocalSettings::setTutorialIndex(13);
  host.pressBack();
  EXPECT_EQ(menu()->getLayerCount(), 2u);

  LocalSettings::setTutorialIndex(14);
  // With the tutorial out of the way, the waiting indicator is the only thing left to stop the
  // key. Removing it lets the same press through.
  MenuScene::shareGameScene()->addWaitNet("wait");
  host.pressBack();
  EXPECT_EQ(menu()->getLayerCount(), 2u);

  MenuScene::shareGameScene()->removeWaitNet();
  host.pressBack();
  EXPECT_EQ(menu()->getLayerCount(), 1u);
}

TEST_F(MenuTest, BackKeyOnTheOnlyLayerAsksToExitAndClosingLeavesTheMenu) {
  StubMenuLayer* rank = enterWithRankLayer();
  host.pressBack();
  auto* exit = dynamic_cast<ConfirmDialog*>(DialogController::shareData()->getCurrentDialog());
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->confirmType, ConfirmDialog::kTypeExit);
  // The question hangs on the scene itself, not on the layer that asked.
  EXPECT_EQ(exit->getParent(), menuScene());
  int closed = 0;
  exit->closeCallback =
      engine::Callback<engine::Ref*>(std::function<void(engine::Ref*)>([&](engine::Ref*) { ++closed; }));

  // During its show the dialog ignores the back key, and the layer does too
  // because a dialog is showing.
  host.advance(0.15f);
  host.pressBack();
  EXPECT_EQ(DialogController::shareData()->getDialogCount(), 1u);
  EXPECT_EQ(closed, 0);

  // Shown now, and the layer hears the back key again: the press closes the
  // question and opens no second one.
  host.advance(0.5f);
  host.pressBack();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(DialogController::shareData()->isDialogShowing());
  EXPECT_EQ(menu()->getCurrentLayer(), rank);
  EXPECT_EQ(menu()->getLayerCount(), 1u);
  // Holds the dialog past its removal from the scene, so that its parent can still be read at the
  // end.
  engine::RefPtr<ConfirmDialog> keep(exit);
  host.advance(0.5f);
  EXPECT_EQ(exit->getParent(), nullptr);
}

}  // namespace
