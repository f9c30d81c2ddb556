/*
 * Loads widget trees from layout files, puts them in a scene and sends touches through the host to
 * see which widget reacts. Touches go to groups in order of priority, lowest value first, and a
 * group that claims one keeps it from those behind it. A shared event log records what the widgets
 * report as "name event" strings, so most touch tests are a comparison of lists. The remaining
 * tests look at loaded properties, button pictures and what a broken layout leaves in the log.
 */
#include <string>
#include <vector>

#include "VisualFixture.h"
#include "engine/2d/Layer.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/BitmapTextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListRow.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"

using namespace engine;
using namespace engine::ui;

namespace {
// Records the touch events of the widgets it listens to, as "name event".
struct EventLog : Ref {
  std::vector<std::string> events;
  // Nothing to set up; it is there for createAndInit, which the fixture uses to make the log.
  bool init() { return true; }
  void onTouch(Ref* sender, TouchEventType type) {
    static const char* names[] = {"began", "moved", "ended", "canceled"};
    // The names are indexed by the enum's value, so their order must match that of TouchEventType.
    events.push_back(static_cast<Widget*>(sender)->getName() + " " + names[static_cast<int>(type)]);
  }
  void listen(Widget* w) { w->addTouchEventListener(this, &EventLog::onTouch); }
  bool has(const std::string& e) const { return std::find(events.begin(), events.end(), e) != events.end(); }
};

// A plain touch handler below the widget groups, to see what they let through.
struct Catcher : Layer {
  int began = 0;
  bool init() override {
    Layer::init();
    // A higher value than the groups' -2 and -130, so this layer sees only the touches they let
    // pass.
    setTouchPriority(10);
    setTouchEnabled(true);
    return true;
  }
  bool ccTouchBegan(Touch*, Event*) override {
    ++began;
    return true;
  }
};

Vec2 centre(Widget* w) {
  // Half the size is the middle in the widget's own space, with its origin at the lower left
  // corner. The result holds only while the widget stays put; ask again after scrolling or moving
  // it.
  return w->convertToWorldSpace(Vec2(w->getSize().width / 2, w->getSize().height / 2));
}
}  // namespace

class WidgetTest : public VisualTest {
 protected:
  void SetUp() override {
    VisualTest::SetUp();
    events = createAndInit<EventLog>();
    // The fixture keeps its own reference for the whole test, as widgets are given this object as
    // their listener; TearDown gives it back.
    events->retain();
  }
  void TearDown() override {
    events->release();
    VisualTest::TearDown();
  }
  // Loads a layout into the running scene and returns its group, or null after a recorded failure.
  // EXPECT is used because ASSERT cannot stand in a function that returns a value, so a caller
  // that goes on to use the group depends on the file loading.
  TouchGroup* show(const std::string& file, int priority, bool rootTakesTouches) {
    TouchGroup* group = LayoutLoader::loadGroup(file, priority, rootTakesTouches);
    EXPECT_NE(group, nullptr) << file;
    if (group) scene()->addChild(group);
    host.step();
    return group;
  }
  EventLog* events = nullptr;
};

TEST_F(WidgetTest, LoadedLayoutHasItsWidgetsFoundByNameAtAnyDepth) {
  Widget* root = LayoutLoader::load("layouts/dialog.json");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->getName(), "root");
  EXPECT_EQ(root->getSize(), Size(720, 1280));

  // The cast checks the type along with the name: a widget built as the wrong class gives null,
  // just like a missing one.
  auto* ok = dynamic_cast<Button*>(root->findByName("ok_btn"));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->getTag(), 5);
  EXPECT_EQ(ok->getPosition(), Vec2(200, 300));
  EXPECT_EQ(ok->getSize(), Size(120, 60)) << "a button is as big as its picture";
  EXPECT_EQ(ok->getTitleText(), "OK");
  EXPECT_EQ(ok->getTitleFontSize(), 30);
  EXPECT_EQ(ok->getTitleColor(), Color3B(255, 255, 0));
  EXPECT_TRUE(ok->isTouchEnabled());

  auto* icon = dynamic_cast<ImageView*>(root->findByName("icon"));
  ASSERT_NE(icon, nullptr);
  // Hidden widgets are still found by name; the search does not look at visibility.
  EXPECT_FALSE(icon->isVisible());
  EXPECT_EQ(icon->getSize(), Size(100, 50));
  auto* text = dynamic_cast<TextLabel*>(root->findByName("TextArea"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getText(), "Hello");
  EXPECT_EQ(text->getSize(), Size(300, 100));
  EXPECT_EQ(text->getColor(), Color3B(0, 0, 0));
  auto* score = dynamic_cast<BitmapTextLabel*>(root->findByName("score"));  // three levels down
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->getSize(), Size(10 + 13 + 14 - 2, 24));
  EXPECT_EQ(root->findByTag(5), ok);
  EXPECT_EQ(root->findByName("absent"), nullptr);
  auto* box = dynamic_cast<Panel*>(root->findByName("box"));
  ASSERT_NE(box, nullptr);
  EXPECT_NE(box->getBackgroundImage(), nullptr);
}

TEST_F(WidgetTest, SeveralCopiesOfOneFileAreIndependentTrees) {
  Widget* first = LayoutLoader::load("layouts/row.json");
  Widget* second = LayoutLoader::load("layouts/row.json");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(first, second);
  auto* a = dynamic_cast<TextLabel*>(first->findByName("ui_friend_name"));
  auto* b = dynamic_cast<TextLabel*>(second->findByName("ui_friend_name"));
  ASSERT_TRUE(a && b && a != b);
  // If the loader handed out shared widgets, the second tree would now say "Alice" too.
  a->setText("Alice");
  EXPECT_EQ(b->getText(), "Friend");

  ListRow* row = ListRow::create("layouts/row.json");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->getSize(), Size(400, 90)) << "a row takes its tree's size";
  EXPECT_NE(row->findByName("ui_friend_name"), nullptr);
}

TEST_F(WidgetTest, ButtonsArePressedThroughTheDispatcher) {
  TouchGroup* group = show("layouts/dialog.json", -2, false);
  auto* ok = static_cast<Button*>(group->getWidgetByName("ok_btn"));
  events->listen(ok);
  host.touchDown(centre(ok));
  // Looked at between down and up, since the highlight belongs to the press and not to the
  // finished tap.
  EXPECT_TRUE(ok->isHighlighted());
  host.touchUp(centre(ok));
  EXPECT_EQ(events->events, (std::vector<std::string>{"ok_btn began", "ok_btn ended"}));

  // Released off the button: cancelled, not pressed.
  events->events.clear();
  host.touchDown(centre(ok));
  host.touchMove(Vec2(10, 10));
  host.touchUp(Vec2(10, 10));
  EXPECT_EQ(events->events, (std::vector<std::string>{"ok_btn began", "ok_btn moved", "ok_btn canceled"}));

  // Hidden, disabled or untouchable widgets are not pressed.
  events->events.clear();
  // Each state is put back before the next is tried, so every tap is refused for one reason only.
  ok->setEnabled(false);
  host.tap(centre(ok));
  ok->setEnabled(true);
  ok->setVisible(false);
  host.tap(centre(ok));
  ok->setVisible(true);
  ok->setTouchEnabled(false);
  host.tap(centre(ok));
  EXPECT_TRUE(events->events.empty());

  // A press whose widget switches its touch off on began still ends (the
  // dialogs' press animation relies on it).
  ok->setTouchEnabled(true);
  // The log was already listening to this button, yet the list below has each event once: a new
  // listener takes the place of the old one.
  ok->addTouchEventListener(TouchEventListener([&](Ref* sender, TouchEventType type) {
    events->onTouch(sender, type);
    if (type == TouchEventType::Began) static_cast<Widget*>(sender)->setTouchEnabled(false);
  }));
  host.tap(centre(ok));
  // The press is bound to the widget when it begins, so switching touch off in the middle does not
  // lose the "ended".
  EXPECT_EQ(events->events, (std::vector<std::string>{"ok_btn began", "ok_btn ended"}));
}

TEST_F(WidgetTest, PriorityAndSwallowingDecideWhichTreeGetsTheTouch) {
  auto* below = createAndInit<Catcher>();
  scene()->addChild(below);
  TouchGroup* menu = show("layouts/dialog.json", -2, false);
  Button* menuOk = static_cast<Button*>(menu->getWidgetByName("ok_btn"));
  events->listen(menuOk);

  // No widget under the touch and the root does not take touches: it passes on.
  host.tap(Vec2(700, 20));
  // The count goes up here and must then stay at 1 through all later taps that a group claims.
  EXPECT_EQ(below->began, 1);
  host.tap(centre(menuOk));
  EXPECT_EQ(below->began, 1) << "a pressed widget's group swallows the touch";
  EXPECT_TRUE(events->has("ok_btn ended"));

  // A modal copy above it (lower priority value, root taking touches) claims
  // every touch, even where it has no widget.
  TouchGroup* dialog = show("layouts/dialog.json", -130, true);
  ASSERT_NE(dialog, nullptr);
  events->events.clear();
  host.tap(centre(menuOk));
  host.tap(Vec2(700, 20));
  EXPECT_TRUE(events->events.empty());
  EXPECT_EQ(below->began, 1);

  // Served last-registered first among equal priorities; gone with its group.
  dialog->removeFromParent();
  TouchGroup* second = show("layouts/dialog.json", -2, false);
  Button* secondOk = static_cast<Button*>(second->getWidgetByName("ok_btn"));
  // Both trees come from one file and both buttons report to the same log; without a new name the
  // list could not tell which was pressed.
  secondOk->setName("second_ok");
  events->listen(secondOk);
  events->events.clear();
  host.tap(centre(menuOk));
  EXPECT_EQ(events->events, (std::vector<std::string>{"second_ok began", "second_ok ended"}));
}

TEST_F(WidgetTest, DraggingAScrollViewScrollsInsteadOfPressingItsRows) {
  TouchGroup* group = show("layouts/list.json", -2, false);
  auto* list = dynamic_cast<ScrollView*>(group->getWidgetByName("list"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->getInnerContainerSize(), Size(400, 900));
  // The inner container is 900 high and sits at -600 to show its top, so the view is 300 high: 300
  // - 900 = -600. At position 0 the bottom shows, and scrolling stays between these two values.
  EXPECT_EQ(list->getInnerContainer()->getPosition(), Vec2(0, -600)) << "the first rows show at the top";
  EXPECT_EQ(list->getChildrenCount(), 2u) << "rows live in the inner container";
  Widget* top = group->getWidgetByName("row_top");
  Widget* hidden = group->getWidgetByName("row_hidden_below");
  events->listen(top);
  events->listen(hidden);

  // A short wobble is still a tap.
  Vec2 start = centre(top);
  host.touchDown(start);
  // The finger ends 5 units from where it started, which is too little to turn the press into a
  // scroll.
  host.touchMove(start + Vec2(3, -4));
  host.touchUp(start + Vec2(3, -4));
  EXPECT_TRUE(events->has("row_top ended"));

  // A row scrolled out of the view cannot be pressed where it would be.
  events->events.clear();
  // The centre is worked out from the row's place in the container and lies outside the visible
  // part, where the view must refuse the touch.
  host.tap(centre(hidden));
  EXPECT_TRUE(events->events.empty());

  // Dragging up by 120 moves the rows with the finger and cancels the press.
  events->events.clear();
  host.touchDown(start);
  // Six moves of 20 with a step after each make a drag that takes time, rather than one jump of
  // 120.
  for (int i = 1; i <= 6; ++i) {
    host.touchMove(start + Vec2(0, 20.0f * i));
    host.step();
  }
  host.touchUp(start + Vec2(0, 120));
  EXPECT_EQ(events->events.front(), "row_top began");
  EXPECT_TRUE(events->has("row_top canceled"));
  EXPECT_FALSE(events->has("row_top ended"));
  float released = list->getInnerContainer()->getPositionY();
  // At release the container has moved exactly as far as the finger, to -480; the small distance
  // that tells a tap from a drag is not lost.
  EXPECT_FLOAT_EQ(released, -600 + 120);

  // It coasts on, slows down and stops inside the bounds.
  host.advance(0.25f);
  float coasted = list->getInnerContainer()->getPositionY();
  // A quarter of a second later it must be beyond -460, so it has gone on moving with no finger
  // down.
  EXPECT_GT(coasted, released + 20);
  host.advance(3);
  EXPECT_FALSE(list->isScrolling());
  EXPECT_LE(list->getInnerContainer()->getPositionY(), 0);

  list->jumpToTop();
  EXPECT_EQ(list->getInnerContainer()->getPositionY(), -600);
  list->scrollToBottom(0.5f, true);
  // A little longer than the scroll's 0.5 seconds, so the movement has ended before the position
  // is compared.
  host.advance(0.6f);
  EXPECT_EQ(list->getInnerContainer()->getPositionY(), 0);
  // Dragging past the end stops at the edge.
  host.drag(centre(list), {centre(list) + Vec2(0, 200), centre(list) + Vec2(0, 400)});
  host.advance(1);
  EXPECT_EQ(list->getInnerContainer()->getPositionY(), 0);
}

TEST_F(WidgetTest, ButtonLooksFollowPressEnabledAndBrightStates) {
  Button* b =
      Button::create("layouts/button_normal.png", "layouts/button_pressed.png", "pictures/red_64x32.png");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->getSize(), Size(120, 60));
  // The cache returns the same texture for the same file, so comparing pointers tells which of the
  // three pictures is shown.
  Texture2D* normal = TextureCache::getInstance()->addImage("layouts/button_normal.png");
  Texture2D* pressed = TextureCache::getInstance()->addImage("layouts/button_pressed.png");
  Texture2D* disabled = TextureCache::getInstance()->addImage("pictures/red_64x32.png");
  EXPECT_EQ(b->getShownPicture()->getTexture(), normal);
  TouchGroup* group = TouchGroup::create();
  b->setPosition(Vec2(360, 640));
  group->addWidget(b);
  scene()->addChild(group);
  host.step();
  host.touchDown(Vec2(360, 640));
  EXPECT_EQ(b->getShownPicture()->getTexture(), pressed);
  host.touchUp(Vec2(360, 640));
  b->setBright(false);
  EXPECT_EQ(b->getShownPicture()->getTexture(), disabled);
  // Made bright again first, so that the disabled picture seen next comes from setEnabled alone.
  b->setBright(true);
  b->setEnabled(false);
  EXPECT_EQ(b->getShownPicture()->getTexture(), disabled);

  // Without a disabled picture, "not bright" greys what is shown.
  ImageView* image = ImageView::create("pictures/red_64x32.png");
  image->setBright(false);
  // Keeps only the quad drawn last, which is enough as the image view is visited by itself.
  struct LastQuad : HeadlessRenderer {
    Quad last;
    void drawQuad(const Quad& q) override { last = q; }
  } renderer;
  image->visit(&renderer, AffineTransform());
  // White halved and rounded down, 255 / 2 = 127, in each colour channel; the alpha stays at 255,
  // so the picture is darker but not see-through.
  EXPECT_EQ(renderer.last.color, Color4B(127, 127, 127, 255));
}

// A file that is absent, is not JSON or has no root gives null. One with faults in single widgets
// still gives a tree, and each fault is logged. Every string in a case's list must turn up in the
// log.
TEST_F(WidgetTest, BrokenLayoutsAreLoggedWithTheFileNameNeverFatal) {
  struct Case {
    const char* file;
    bool loads;
    std::vector<std::string> mentions;
  } cases[] = {
      {"layouts/absent.json", false, {"layouts/absent.json"}},
      {"layouts/broken_syntax.json", false, {"layouts/broken_syntax.json", "not valid JSON"}},
      {"layouts/broken_no_root.json", false, {"layouts/broken_no_root.json", "root"}},
      {"layouts/broken_widgets.json",
       true,
       {"layouts/broken_widgets.json", "unknown type \"Slider\"", "has no \"type\"", "\"x\" is not a number",
        "no_font"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // Made anew for each case, so a message about one file cannot count for the next.
    LogCapture log;
    Widget* root = LayoutLoader::load(c.file);
    EXPECT_EQ(root != nullptr, c.loads);
    for (const auto& m : c.mentions) EXPECT_TRUE(log.contains(m)) << m;
  }
  // What could be read is there; what could not is left out.
  LogCapture quiet;
  Widget* root = LayoutLoader::load("layouts/broken_widgets.json");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->findByName("volume"), nullptr);
  ASSERT_NE(root->findByName("ok_btn"), nullptr);
  // The button is kept although a value could not be read; its x is simply 0.
  EXPECT_EQ(root->findByName("ok_btn")->getPositionX(), 0);
}
