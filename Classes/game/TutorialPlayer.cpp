#include "game/TutorialPlayer.h"

#include <cmath>
#include <string>

#include "engine/2d/DrawNode.h"
#include "engine/2d/LabelTTF.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/armature/Armature.h"
#include "engine/base/Director.h"
#include "engine/host/HeadlessHost.h"
#include "engine/textures/Texture2D.h"
#include "engine/ui/Widget.h"
#include "menu/BaseDialogLayer.h"
#include "menu/DialogController.h"

namespace {

constexpr const char* kHandPicture = "crystrals/ui_hand.png";
constexpr const char* kDimPicture = "crystrals/blocktiles.png";
constexpr const char* kDialogBox = "ui_dialogbox01_aticon";
// The fingertip in the hand picture, as a share of its size from the lower left.
constexpr float kTipX = 38.0f / 110;
constexpr float kTipY = 124.0f / 130;
constexpr int kColours = 5;
// A block fading in or out is not there for the player yet.
constexpr uint8_t kFaded = 200;
constexpr float kTouchingFactor = 1.3f;
constexpr int kSearchBudget = 400;
// The hand jumps back to the start of its tour: farther than it ever glides.
constexpr float kJumpAtLeast = 8;
constexpr float kJumpFactor = 4;
constexpr int kWatchFrames = 60 * 10;
// After a tap on the dialog the player reads on before looking again.
constexpr int kReadFrames = 30;
// After a chain of its own the player watches the board settle a moment.
constexpr int kWatchBoardFrames = 30;

float distance(const engine::Vec2& a, const engine::Vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool showsPicture(const engine::Node* node, const char* picture) {
  auto* sprite = dynamic_cast<const engine::Sprite*>(node);
  return sprite && sprite->isVisible() && sprite->getTexture() &&
         endsWith(sprite->getTexture()->getPath(), picture);
}

// Every node the screen shows, outermost first: a hidden node hides its children.
template <class Visit>
void eachShown(engine::Node* node, const Visit& visit) {
  if (!node || !node->isVisible()) return;
  visit(node);
  for (engine::Node* child : node->getChildren()) eachShown(child, visit);
}

engine::Node* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

engine::Vec2 middleOf(const engine::Node* node) {
  const engine::Size& size = node->getContentSize();
  return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

bool dimmed(const engine::Node* picture) {
  // The tutorial's dim cover lies over the block picture, beside it or on it.
  const engine::Node* parent = picture->getParent();
  for (const engine::Node* holder : {picture, parent}) {
    if (!holder) continue;
    for (const engine::Node* child : holder->getChildren())
      if (child != picture && showsPicture(child, kDimPicture)) return true;
  }
  return false;
}

}  // namespace

bool TutorialPlayer::handTip(engine::Vec2* at) {
  bool found = false;
  eachShown(runningScene(), [&](engine::Node* node) {
    if (found || !showsPicture(node, kHandPicture)) return;
    const engine::Size& size = node->getContentSize();
    *at = node->convertToWorldSpace(engine::Vec2(size.width * kTipX, size.height * kTipY));
    found = true;
  });
  return found;
}

bool TutorialPlayer::dialogReady(engine::Vec2* at) {
  bool found = false;
  eachShown(runningScene(), [&](engine::Node* node) {
    auto* box = dynamic_cast<engine::Armature*>(node);
    if (found || !box || box->getArmatureName() != kDialogBox || !box->getParent()) return;
    // The "more" mark beside the box shows once the text is all there; the
    // player taps the text it has read.
    bool more = false;
    engine::Node* text = nullptr;
    for (engine::Node* sibling : box->getParent()->getChildren()) {
      if (dynamic_cast<engine::DrawNode*>(sibling) && sibling->isVisible()) more = true;
      if (dynamic_cast<engine::LabelTTF*>(sibling) && sibling->isVisible()) text = sibling;
    }
    if (more) {
      *at = middleOf(text ? text : box);
      found = true;
    }
  });
  return found;
}

bool TutorialPlayer::offerClose(engine::Vec2* at) {
  BaseDialogLayer* dialog = DialogController::shareData()->getCurrentDialog();
  // Only a dialog that has slid in and is not pressing a button hears a tap.
  if (!dialog || dialog->getParent() != runningScene() || !dialog->isVisible() ||
      !dialog->isLayerTouchEnabled())
    return false;
  bool found = false;
  eachShown(dialog, [&](engine::Node* node) {
    auto* button = dynamic_cast<engine::ui::Widget*>(node);
    if (found || !button || !button->isTouchEnabled() ||
        (button->getName() != "close_btn" && button->getName() != "ui_close_btn"))
      return;
    *at = middleOf(button);
    found = true;
  });
  return found;
}

std::vector<TutorialPlayer::Seen> TutorialPlayer::undimmedBlocks() {
  engine::SpriteFrame* colours[kColours];
  for (int c = 0; c < kColours; ++c)
    colours[c] = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(std::to_string(c) + ".png");
  std::vector<Seen> seen;
  eachShown(runningScene(), [&](engine::Node* node) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite || sprite->getOpacity() <= kFaded) return;
    int colour = -1;
    for (int c = 0; c < kColours && colour < 0; ++c)
      if (colours[c] && sprite->isFrameDisplayed(colours[c])) colour = c;
    if (colour >= 0 && !dimmed(sprite)) seen.push_back({middleOf(sprite), colour});
  });
  return seen;
}

std::vector<engine::Vec2> TutorialPlayer::findChain(const std::vector<Seen>& blocks) {
  float nearest = 0;
  for (std::size_t i = 0; i < blocks.size(); ++i)
    for (std::size_t j = i + 1; j < blocks.size(); ++j) {
      const float d = distance(blocks[i].at, blocks[j].at);
      if (d > 1 && (nearest == 0 || d < nearest)) nearest = d;
    }
  const float touching = nearest * kTouchingFactor;
  std::vector<int> best, path;
  std::vector<bool> used(blocks.size(), false);
  int budget = 0;
  std::function<void()> extend = [&] {
    if (path.size() > best.size()) best = path;
    if (--budget <= 0) return;
    const Seen& last = blocks[static_cast<std::size_t>(path.back())];
    for (std::size_t next = 0; next < blocks.size() && budget > 0; ++next) {
      if (used[next] || blocks[next].colour != last.colour || distance(last.at, blocks[next].at) >= touching)
        continue;
      used[next] = true;
      path.push_back(static_cast<int>(next));
      extend();
      path.pop_back();
      used[next] = false;
    }
  };
  for (std::size_t start = 0; start < blocks.size(); ++start) {
    budget = kSearchBudget;
    path = {static_cast<int>(start)};
    used[start] = true;
    extend();
    used[start] = false;
  }
  std::vector<engine::Vec2> points;
  if (best.size() < 3) return points;
  for (int index : best) points.push_back(blocks[static_cast<std::size_t>(index)].at);
  return points;
}

void TutorialPlayer::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (stepFrame_) {
      stepFrame_();
    } else {
      host_.step();
    }
  }
  frames_ += frames;
}

std::vector<engine::Vec2> TutorialPlayer::watchHand() {
  // The hand tours its cells and jumps back to the first: one whole tour lies
  // between two jumps.
  std::vector<engine::Vec2> tour;
  engine::Vec2 last;
  if (!handTip(&last)) return tour;
  float glide = 0;
  bool started = false;
  for (int frame = 0; frame < kWatchFrames; ++frame) {
    step();
    engine::Vec2 now;
    if (!handTip(&now)) return {};
    const float moved = distance(now, last);
    const bool jump = moved > kJumpAtLeast && moved > kJumpFactor * glide;
    if (!jump) glide = std::max(glide, moved);
    if (jump && started) return tour;
    if (jump) started = true;
    if (started && (tour.empty() || distance(tour.back(), now) > 0.5f)) tour.push_back(now);
    last = now;
  }
  return {};
}

TutorialPlayer::Move TutorialPlayer::tick() {
  engine::Vec2 at;
  if (handTip(&at)) {
    std::vector<engine::Vec2> tour = watchHand();
    if (tour.empty()) return Move::None;
    const engine::Vec2 from = tour.front();
    if (tour.size() > 1) tour.erase(tour.begin());
    host_.drag(from, tour);
    frames_ += static_cast<long>(tour.size());
    lastHandPath_ = tour;
    lastHandPath_.insert(lastHandPath_.begin(), from);
    ++handsFollowed_;
    step();
    return Move::Hand;
  }
  if (dialogReady(&at)) {
    host_.tap(at);
    ++dialogsTapped_;
    step(kReadFrames);
    return Move::Dialog;
  }
  if (offerClose(&at)) {
    // Past the lessons the game may offer to sell something: this player declines.
    host_.tap(at);
    ++offersDeclined_;
    step(kReadFrames);
    return Move::Decline;
  }
  std::vector<engine::Vec2> chain = findChain(undimmedBlocks());
  if (!chain.empty()) {
    const engine::Vec2 from = chain.front();
    chain.erase(chain.begin());
    host_.drag(from, chain);
    frames_ += static_cast<long>(chain.size());
    ++freeChains_;
    step(kWatchBoardFrames);
    return Move::FreeChain;
  }
  step();
  return Move::None;
}

long TutorialPlayer::playUntil(const std::function<bool()>& done, long maxFrames) {
  const long start = frames_;
  while (frames_ - start < maxFrames) {
    if (done()) return frames_ - start;
    tick();
  }
  return done() ? frames_ - start : -1;
}
