/*
 * Checks lifetimes by reference count, using a probe that counts its live instances, so a test
 * sees when the pool or a callback drops the last reference. A last test checks that formatted log
 * lines reach a capture.
 */
#include <gtest/gtest.h>

#include "engine/base/Callback.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"

using namespace engine;

namespace {
struct Probe : Ref {
  // Shared by the tests, which compare it with absolute numbers, so each must end with no probe
  // left alive.
  static int alive;
  int calls = 0;
  Probe() { ++alive; }
  ~Probe() override { --alive; }
  bool init() { return true; }
  void hit(int n) { calls += n; }
};
int Probe::alive = 0;
}  // namespace

TEST(Ref, AutoreleasedObjectLivesUntilDrainUnlessRetained) {
  Probe* kept = createAndInit<Probe>();
  Probe* dropped = createAndInit<Probe>();
  kept->retain();
  EXPECT_EQ(Probe::alive, 2);
  AutoreleasePool::current().drain();
  EXPECT_EQ(Probe::alive, 1);
  EXPECT_EQ(kept->getReferenceCount(), 1u);
  kept->release();
  EXPECT_EQ(Probe::alive, 0);
  (void)dropped;
}

TEST(Ref, CallbackRetainsTargetWhileInstalled) {
  auto* p = createAndInit<Probe>();
  {
    Callback<int> cb(p, &Probe::hit);
    AutoreleasePool::current().drain();
    ASSERT_EQ(Probe::alive, 1);  // only the callback keeps it
    cb(3);
    EXPECT_EQ(p->calls, 3);
  }
  EXPECT_EQ(Probe::alive, 0);
}

TEST(Log, CaptureCollectsFormattedLines) {
  LogCapture capture;
  log("response code: %d", 200);
  EXPECT_TRUE(capture.contains("response code: 200"));
}
