/*
 * Checks the scene tree: the order of children, entering and leaving a running scene, what removal
 * does to actions, coordinate conversion, cascaded colour and opacity, and the ownership of a user
 * object. Most tests build a small tree by hand and read it back directly. Those that need the
 * node to be running attach it to the fixture's scene, and those that need time to pass step the
 * host.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/2d/Layer.h"
#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"

using namespace engine;
using testing_support::EngineTest;

namespace {
// Logs after the base class has entered and before it exits. Since the base calls pass the event
// on to the children, a child's "enter" precedes its parent's and its "exit" follows it.
struct Tracer : Node {
  std::vector<std::string>* log = nullptr;
  std::string label;
  static Tracer* make(std::vector<std::string>* log, std::string label) {
    auto* t = createAndInit<Tracer>();
    t->log = log;
    t->label = std::move(label);
    return t;
  }
  void onEnter() override {
    Node::onEnter();
    log->push_back("enter " + label);
  }
  void onExit() override {
    log->push_back("exit " + label);
    Node::onExit();
  }
};

// Joins the names in the order the parent stores its children, so one string comparison checks the
// whole order.
std::string order(const Node* parent) {
  std::string s;
  for (const Node* c : parent->getChildren()) s += c->getName();
  return s;
}

void expectNear(const Vec2& a, const Vec2& b) {
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
}
}  // namespace

class NodeTest : public EngineTest {};

TEST_F(NodeTest, ChildrenOrderByZThenInsertionAndReorder) {
  auto* parent = Node::create();
  const char* names[] = {"a", "b", "c", "d"};
  int z[] = {1, -1, 1, 0};
  for (int i = 0; i < 4; ++i) {
    auto* n = Node::create();
    n->setName(names[i]);
    parent->addChild(n, z[i], 10 + i);
  }
  // Sorted by z this is b (-1), d (0), then a and c, which share z = 1 and keep the order in which
  // they were added.
  EXPECT_EQ(order(parent), "bdac");
  parent->reorderChild(parent->getChildByTag(10), 1);  // re-arrives last among z = 1
  EXPECT_EQ(order(parent), "bdca");
  EXPECT_EQ(parent->getChildByTag(13)->getName(), "d");
  EXPECT_EQ(parent->getChildByName("c")->getTag(), 12);
  EXPECT_EQ(parent->getChildByTag(99), nullptr);
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
  std::vector<std::string> log;
  auto* outer = Tracer::make(&log, "outer");
  outer->addChild(Tracer::make(&log, "inner"));
  EXPECT_FALSE(outer->isRunning());
  scene()->addChild(outer);
  EXPECT_TRUE(outer->isRunning());
  // No frame is stepped between creation and this call, so the autorelease pool still holds the
  // node after its parent lets go.
  outer->removeFromParentAndCleanup(false);
  EXPECT_EQ(log, (std::vector<std::string>{"enter inner", "enter outer", "exit outer", "exit inner"}));
}

TEST_F(NodeTest, RemovingWithCleanupStopsActionsWithoutCleanupKeepsThem) {
  auto* kept = Node::create();
  auto* cleaned = Node::create();
  for (auto* n : {kept, cleaned}) {
    scene()->addChild(n);
    n->runAction(MoveBy::create(1, Vec2(60, 0)));
  }
  // The test's own references keep both nodes alive while they have no parent, and are given back
  // at the end.
  kept->retain();
  kept->removeFromParentAndCleanup(false);
  cleaned->retain();
  cleaned->removeFromParentAndCleanup(true);
  EXPECT_EQ(kept->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(cleaned->getNumberOfRunningActions(), 0u);
  host.step(10);
  EXPECT_EQ(kept->getPositionX(), 0) << "actions of a node off the scene are paused";
  scene()->addChild(kept);
  host.step(30);
  // Thirty steps are half a second of the one-second move, so half of 60. The ten steps spent off
  // the scene do not count, or the result would be 40.
  EXPECT_NEAR(kept->getPositionX(), 30, 1e-3);
  kept->release();
  cleaned->release();
}

TEST_F(NodeTest, TransformsHonourAnchorScaleRotationAndMirroring) {
  auto* parent = Node::create();
  parent->setPosition(100, 200);
  parent->setScale(2);
  auto* child = Node::create();
  child->setContentSize(Size(40, 20));
  child->setAnchorPoint(Vec2(0.5f, 0.5f));
  child->setPosition(10, 10);
  parent->addChild(child);

  // The anchor of a 40 × 20 node is its point (20, 10). It lands on the child's position (10, 10),
  // which the parent doubles and shifts: 100 + 2 · 10 = 120 and 200 + 2 · 10 = 220.
  expectNear(child->convertToWorldSpace(Vec2(20, 10)), Vec2(120, 220));  // the anchor lands on the position
  expectNear(child->convertToNodeSpace(Vec2(120, 220)), Vec2(20, 10));
  expectNear(child->convertToWorldSpaceAR(Vec2()), Vec2(120, 220));
  // The box is in the parent's space, so the parent's scale does not enter: 10 - 20 = -10, and the
  // width stays 40.
  Rect box = child->boundingBox();
  EXPECT_NEAR(box.origin.x, -10, 1e-3);
  EXPECT_NEAR(box.size.width, 40, 1e-3);

  child->setRotation(90);  // clockwise: the node's +x now points down
  // The point lies 10 to the right of the anchor, and the turn puts it 10 below: (10, 0) in the
  // parent, (120, 200) in the world.
  expectNear(child->convertToWorldSpace(Vec2(30, 10)), Vec2(120, 200));
  child->setRotation(0);
  child->setRotationY(180);  // mirrored about the vertical axis
  // Mirroring moves the same point to 10 left of the anchor: (0, 10) in the parent, (100, 220) in
  // the world.
  expectNear(child->convertToWorldSpace(Vec2(30, 10)), Vec2(100, 220));
}

TEST_F(NodeTest, CascadedOpacityAndColourMultiply) {
  auto* parent = Node::create();
  auto* child = Node::create();
  parent->addChild(child);
  parent->setCascadeOpacityEnabled(true);
  parent->setOpacity(128);
  child->setOpacity(128);
  // 128 · 128 / 255 is 64.25, kept as 64.
  EXPECT_EQ(child->getDisplayedOpacity(), 64);
  parent->setCascadeColorEnabled(true);
  parent->setColor(Color3B(255, 0, 128));
  EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 128));
  parent->setCascadeOpacityEnabled(false);
  // With the cascade off the child shows its own opacity again, so the product must not have
  // overwritten it.
  EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, LayersAndScenesIgnoreTheirAnchorAndFillTheDesignArea) {
  auto* layer = LayerColor::create(Color4B(10, 20, 30, 40));
  EXPECT_EQ(layer->getContentSize(), Size(720, 1280));
  EXPECT_EQ(layer->getOpacity(), 40);
  layer->setPosition(5, 5);
  // If the anchor counted, the layer's corner would be shifted away from its position.
  expectNear(layer->convertToWorldSpace(Vec2()), Vec2(5, 5));
  scene()->addChild(layer);
  host.step();
  EXPECT_EQ(Director::getInstance()->getRenderer()->getDrawCount(), 1u);
}

TEST_F(NodeTest, UserObjectIsRetained) {
  auto* node = Node::create();
  auto* payload = Node::create();
  payload->retain();
  node->setUserObject(payload);
  EXPECT_EQ(payload->getReferenceCount(), 3u);  // creator, autorelease pool pending, node
  node->setUserObject(nullptr);
  // Replacing the object gives up the node's reference at once, without waiting for the pool to
  // drain.
  EXPECT_EQ(payload->getReferenceCount(), 2u);
  payload->release();
}
