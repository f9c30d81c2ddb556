/*
 * Checks that posts reach observers by name, that registrations may change while a post is
 * running, and that observers are held by reference. Each test registers listeners, posts, then
 * compares what they received. The listeners share one static count of live instances, which the
 * fixture uses after each test to prove that no reference leaked.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/NotificationCenter.h"

using engine::AutoreleasePool;
using engine::NotificationCenter;
using engine::Ref;

namespace {

struct Listener : Ref {
  static int alive;
  std::vector<Ref*> received;
  std::function<void()> onCall;  // what the observer does during the post
  Listener() { ++alive; }
  ~Listener() override { --alive; }
  bool init() { return true; }
  void handle(Ref* object) {
    received.push_back(object);
    if (onCall) onCall();
  }
};
int Listener::alive = 0;

class NotificationCenterTest : public ::testing::Test {
 protected:
  // The center is a singleton shared by the tests, so registrations go first: a leftover one would
  // hold its listener and carry over into the next test. The drain comes before the count because
  // pooled references would still keep objects alive.
  void TearDown() override {
    for (Listener* l : made_) center_->removeAllObservers(l);
    for (Listener* l : made_) l->release();
    AutoreleasePool::current().drain();
    EXPECT_EQ(Listener::alive, 0);
  }
  Listener* make() {
    auto* l = new Listener();
    made_.push_back(l);
    return l;
  }
  NotificationCenter* center_ = NotificationCenter::getInstance();
  std::vector<Listener*> made_;
};

TEST_F(NotificationCenterTest, PostReachesTheObserversOfThatNameWithTheObject) {
  Listener *a = make(), *b = make(), *other = make();
  // The payload is a Listener only so that the fixture counts and releases it; it is not
  // registered.
  Ref* payload = make();
  center_->addObserver(a, &Listener::handle, "event_come_to_foreground");
  center_->addObserver(b, &Listener::handle, "event_come_to_foreground");
  center_->addObserver(b, &Listener::handle, "event_come_to_foreground");  // registered once
  center_->addObserver(other, &Listener::handle, "something_else");

  center_->postNotification("event_come_to_foreground", payload);
  center_->postNotification("nobody_listens");

  EXPECT_EQ(a->received, std::vector<Ref*>{payload});
  EXPECT_EQ(b->received, std::vector<Ref*>{payload});
  EXPECT_TRUE(other->received.empty());
}

TEST_F(NotificationCenterTest, ObserversRemovedDuringAPostAreNotCalledAfterwards) {
  Listener *first = make(), *second = make(), *third = make();
  for (Listener* l : {first, second, third}) center_->addObserver(l, &Listener::handle, "tick");
  // second registered after first, so it is removed before its turn in this very post.
  first->onCall = [&] { center_->removeObserver(second, "tick"); };
  third->onCall = [&] { center_->removeAllObservers(third); };

  center_->postNotification("tick");
  EXPECT_EQ(first->received.size(), 1u);
  EXPECT_TRUE(second->received.empty());
  EXPECT_EQ(third->received.size(), 1u);

  center_->postNotification("tick");
  EXPECT_EQ(first->received.size(), 2u);
  EXPECT_EQ(third->received.size(), 1u) << "removed itself";
}

TEST_F(NotificationCenterTest, ObserverAddedDuringAPostWaitsForTheNextPost) {
  Listener *first = make(), *late = make();
  center_->addObserver(first, &Listener::handle, "tick");
  // The second post runs this callback again and adds late once more, yet late must still be
  // called just once.
  first->onCall = [&] { center_->addObserver(late, &Listener::handle, "tick"); };
  center_->postNotification("tick");
  EXPECT_TRUE(late->received.empty());
  center_->postNotification("tick");
  EXPECT_EQ(late->received.size(), 1u);
}

TEST_F(NotificationCenterTest, TargetIsRetainedWhileObservingAndSurvivesRemovingItselfMidCall) {
  // Not in made_, so TearDown does not release it: after the drain the registration alone keeps it
  // alive.
  auto* self = engine::createAndInit<Listener>();
  center_->addObserver(self, &Listener::handle, "tick");
  AutoreleasePool::current().drain();
  ASSERT_EQ(Listener::alive, 1) << "the center keeps its observer alive";

  bool stillAliveAfterRemoval = false;
  self->onCall = [&] {
    // This drops the last registration while handle is still running, so the post itself must hold
    // a reference until the call returns.
    center_->removeObserver(self, "tick");
    stillAliveAfterRemoval = Listener::alive == 1;
    self->received.clear();  // touches the object after its last registration is gone
  };
  center_->postNotification("tick");
  EXPECT_TRUE(stillAliveAfterRemoval);
  EXPECT_EQ(Listener::alive, 0) << "released once the post no longer needs it";
}

}  // namespace
