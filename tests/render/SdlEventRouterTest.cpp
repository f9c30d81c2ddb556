/*
 * Feeds hand-built SDL events to an SdlEventRouter and checks what comes out at the far end:
 * touches and keys in the director's dispatchers, text in an edit box, lifecycle calls on an
 * application, or the outcome that route returns. The helper functions build the events, the
 * fixture registers one Recorder for touches and keys, and the tests compare its list with the
 * expected sequence. The router keeps state between calls (window size, touch in progress,
 * background flag), so the order of events within a test matters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/2d/Layer.h"
#include "engine/host/Application.h"
#include "engine/host/SdlEventRouter.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/TextEntryBox.h"

using engine::Vec2;

namespace {

// Remembers every touch phase and key it is given.
class Recorder : public engine::TouchDelegate, public engine::KeypadDelegate {
 public:
  struct Seen {
    std::string what;
    Vec2 at;
  };
  // Returning true accepts the touch, so the later phases are delivered to this recorder too.
  bool ccTouchBegan(engine::Touch* t, engine::Event*) override { return add("began", t); }
  void ccTouchMoved(engine::Touch* t, engine::Event*) override { add("moved", t); }
  void ccTouchEnded(engine::Touch* t, engine::Event*) override { add("ended", t); }
  void ccTouchCancelled(engine::Touch* t, engine::Event*) override { add("cancelled", t); }
  void keyBackClicked() override { seen.push_back({"back", {}}); }
  void keyMenuClicked() override { seen.push_back({"menu", {}}); }
  std::vector<Seen> seen;

 private:
  // Stores the location at the moment of the call, since the same Touch may move on before the
  // test looks at it.
  bool add(const char* what, engine::Touch* t) {
    seen.push_back({what, t->getLocation()});
    return true;
  }
};

// The test never hands this object to the router: constructing one is enough for the background
// and foreground calls to reach it.
class LifecycleApp : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override { events.push_back("background"); }
  void applicationWillEnterForeground() override { events.push_back("foreground"); }
  std::vector<std::string> events;
};

SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event mouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  // Claims a held left button even when a test has already released it, so the router has to go by
  // the touch it is tracking.
  e.motion.state = SDL_BUTTON_LMASK;
  return e;
}
SDL_Event key(SDL_Keycode code, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = code;
  e.key.repeat = repeat;
  return e;
}
// For a size change a and b are the new width and height; the other window events here leave them
// at zero.
SDL_Event window(Uint8 what, int a = 0, int b = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.data1 = a;
  e.window.data2 = b;
  return e;
}

class SdlEventRouterTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    director()->getTouchDispatcher()->addTargetedDelegate(&recorder, 0, true);
    director()->getKeypadDispatcher()->addDelegate(&recorder);
  }
  void TearDown() override {
    // The dispatchers were given the address of a member, so it is taken out while the recorder
    // still exists and before the base class winds down.
    director()->getTouchDispatcher()->removeDelegate(&recorder);
    director()->getKeypadDispatcher()->removeDelegate(&recorder);
    EngineTest::TearDown();
  }
  static engine::Director* director() { return engine::Director::getInstance(); }

  Recorder recorder;
  engine::SdlEventRouter router;
};

void expectSeen(const Recorder::Seen& seen, const char* what, Vec2 at) {
  EXPECT_EQ(seen.what, what);
  EXPECT_NEAR(seen.at.x, at.x, 0.01f) << what;
  EXPECT_NEAR(seen.at.y, at.y, 0.01f) << what;
}

}  // namespace

TEST_F(SdlEventRouterTest, LeftButtonDragBecomesOneTouchInDesignCoordinates) {
  // 400 × 1000 is narrower than the design's shape: x stretches by 1.8, y by 1.28.
  router.route(window(SDL_WINDOWEVENT_SIZE_CHANGED, 400, 1000));
  // y is flipped as well as scaled: (100, 250) becomes x = 100 × 1.8 = 180 and y = 1280 - 250 ×
  // 1.28 = 960.
  router.route(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 250));
  router.route(mouseMotion(200, 500));
  router.route(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 500));  // no second touch
  router.route(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 200, 500));   // not our button
  router.route(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 400, 1000));
  router.route(mouseMotion(10, 10));  // button up: moving is no touch

  ASSERT_EQ(recorder.seen.size(), 3u);
  expectSeen(recorder.seen[0], "began", Vec2(180, 960));
  expectSeen(recorder.seen[1], "moved", Vec2(360, 640));
  expectSeen(recorder.seen[2], "ended", Vec2(720, 0));
  EXPECT_FALSE(router.isTouching());
}

TEST_F(SdlEventRouterTest, LosingFocusMidTouchCancelsIt) {
  router.route(window(SDL_WINDOWEVENT_SIZE_CHANGED, 720, 1280));
  router.route(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10));
  router.route(window(SDL_WINDOWEVENT_FOCUS_LOST));
  // The touch is already over, so this release must not add an "ended" after the "cancelled".
  router.route(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10));
  ASSERT_EQ(recorder.seen.size(), 2u);
  EXPECT_EQ(recorder.seen[1].what, "cancelled");
}

TEST_F(SdlEventRouterTest, KeysBecomeBackAndMenu) {
  // Escape gives back, F1 and M both give menu, and A gives nothing, hence three entries from four
  // keys.
  for (SDL_Keycode code : {SDLK_ESCAPE, SDLK_F1, SDLK_m, SDLK_a}) router.route(key(code));
  router.route(key(SDLK_ESCAPE, true));  // a held key repeats nothing
  ASSERT_EQ(recorder.seen.size(), 3u);
  EXPECT_EQ(recorder.seen[0].what, "back");
  EXPECT_EQ(recorder.seen[1].what, "menu");
  EXPECT_EQ(recorder.seen[2].what, "menu");
}

TEST_F(SdlEventRouterTest, TypingGoesIntoTheBoxBeingEditedNotToTheKeys) {
  struct Returns : engine::ui::TextEntryDelegate {
    int returns = 0;
    void editBoxReturn(engine::ui::TextEntryBox*) override { ++returns; }
  } delegate;
  auto* box = engine::ui::TextEntryBox::create(engine::Size(300, 60), "");
  ASSERT_NE(box, nullptr);
  box->setDelegate(&delegate);
  box->openKeyboard();
  ASSERT_TRUE(box->isEditing());
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "mix");
  router.route(text);
  router.route(key(SDLK_m));  // a letter while typing, not the menu key
  router.route(key(SDLK_BACKSPACE));
  router.route(key(SDLK_BACKSPACE, true));  // held down: repeats
  router.route(key(SDLK_RETURN));
  // "mix" loses one letter to each of the two backspaces; the M key press adds none, because
  // letters arrive through the text event.
  EXPECT_EQ(box->getText(), "m");
  EXPECT_EQ(delegate.returns, 1);
  EXPECT_FALSE(box->isEditing());
  EXPECT_TRUE(recorder.seen.empty());
  router.route(key(SDLK_m));  // editing over: the menu key again
  ASSERT_EQ(recorder.seen.size(), 1u);
  EXPECT_EQ(recorder.seen[0].what, "menu");
}

TEST_F(SdlEventRouterTest, MinimiseAndRestoreAreBackgroundAndForegroundOnce) {
  LifecycleApp app;
  router.route(window(SDL_WINDOWEVENT_RESTORED));  // not in the background yet: nothing
  router.route(window(SDL_WINDOWEVENT_MINIMIZED));
  router.route(window(SDL_WINDOWEVENT_HIDDEN));
  EXPECT_TRUE(router.isInBackground());
  router.route(window(SDL_WINDOWEVENT_RESTORED));
  router.route(window(SDL_WINDOWEVENT_SHOWN));
  EXPECT_EQ(app.events, (std::vector<std::string>{"background", "foreground"}));
}

TEST_F(SdlEventRouterTest, QuitIsReported) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(router.route(quit), engine::SdlEventRouter::Outcome::Quit);
  // A quit is not remembered: the next event gets its own outcome.
  EXPECT_EQ(router.route(key(SDLK_a)), engine::SdlEventRouter::Outcome::Continue);
}
