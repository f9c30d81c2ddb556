/*
 * Turns the running scene into a list of coloured blocks and searches that list for a chain.
 * look() walks the node tree, compares the result with the previous list to decide whether the
 * board is still, and derives the touching distance from the closest pair. findChain() works on
 * the stored list alone, so look() has to come first and the points are only as fresh as that
 * look.
 */
#include "BoardReader.h"

#include <cmath>
#include <string>

#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Director.h"

namespace {

constexpr int kColours = 5;
// Touching cells are about one cell apart; the next ones out at least 1.7 of it.
constexpr float kTouchingFactor = 1.3f;
// A block fading in or out is not there for the player yet.
constexpr uint8_t kFaded = 200;
// Steps of the chain search from each block.
constexpr int kSearchBudget = 400;
// How far a block may be from where it was and still count as not moving.
constexpr float kStillDistance = 0.5f;

void collect(engine::Node* node, engine::SpriteFrame* const* colours, std::vector<BoardReader::Seen>& out) {
  if (!node || !node->isVisible()) return;
  if (auto* sprite = dynamic_cast<engine::Sprite*>(node); sprite && sprite->getOpacity() > kFaded) {
    int colour = -1;
    for (int c = 0; c < kColours && colour < 0; ++c)
      if (colours[c] && sprite->getDisplayFrame() == colours[c]) colour = c;
    // Runs only when no frame matched by pointer, so an identical frame object wins over an equal
    // picture.
    for (int c = 0; c < kColours && colour < 0; ++c)
      if (sprite->isFrameDisplayed(colours[c])) colour = c;  // the same picture, set another way
    if (colour >= 0) {
      const engine::Size& size = sprite->getContentSize();
      out.push_back({sprite->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)), colour});
    }
  }
  // A faded sprite or a plain container still has its children searched; only an invisible node
  // cuts off its whole subtree.
  for (engine::Node* child : node->getChildren()) collect(child, colours, out);
}

float distance(const engine::Vec2& a, const engine::Vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void BoardReader::look() {
  engine::SpriteFrame* colours[kColours];
  for (int c = 0; c < kColours; ++c)
    colours[c] = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(std::to_string(c) + ".png");
  std::vector<Seen> seen;
  collect(engine::Director::getInstance()->getRunningScene(), colours, seen);

  // Blocks are compared index by index in tree order, so a reordered tree counts as movement. An
  // empty board is not still, however often it is seen.
  still_ = seen.size() == blocks_.size() && !seen.empty();
  for (size_t i = 0; still_ && i < seen.size(); ++i)
    still_ = seen[i].colour == blocks_[i].colour && distance(seen[i].at, blocks_[i].at) < kStillDistance;
  blocks_ = std::move(seen);

  float nearest = 0;
  for (size_t i = 0; i < blocks_.size(); ++i)
    for (size_t j = i + 1; j < blocks_.size(); ++j) {
      const float d = distance(blocks_[i].at, blocks_[j].at);
      // Pairs within one unit are skipped, or two sprites on one spot would shrink the limit until
      // real neighbours no longer touched. A nearest distance of 100 gives a limit of 130. Without
      // a usable pair the limit is 0 and nothing touches.
      if (d > 1 && (nearest == 0 || d < nearest)) nearest = d;
    }
  neighbourDistance_ = nearest * kTouchingFactor;
}

bool BoardReader::touching(const Seen& a, const Seen& b) const {
  return distance(a.at, b.at) < neighbourDistance_;
}

void BoardReader::extend(std::vector<int>& path, std::vector<bool>& used, std::vector<int>& best,
                         int& budget) const {
  // Recorded before the budget check, so the call that spends the last step still counts.
  if (path.size() > best.size()) best = path;
  if (--budget <= 0) return;
  const Seen& last = blocks_[path.back()];
  for (size_t next = 0; next < blocks_.size() && budget > 0; ++next) {
    if (used[next] || blocks_[next].colour != last.colour || !touching(last, blocks_[next])) continue;
    used[next] = true;
    path.push_back(static_cast<int>(next));
    extend(path, used, best, budget);
    path.pop_back();
    // Released again so that another branch can pass through this block.
    used[next] = false;
  }
}

std::vector<engine::Vec2> BoardReader::findChain() const {
  std::vector<int> best;
  std::vector<bool> used(blocks_.size(), false);
  for (size_t start = 0; start < blocks_.size(); ++start) {
    // Each start gets a fresh budget, while best carries over and is replaced only by a strictly
    // longer path.
    int budget = kSearchBudget;
    std::vector<int> path{static_cast<int>(start)};
    used[start] = true;
    extend(path, used, best, budget);
    used[start] = false;
  }
  std::vector<engine::Vec2> points;
  if (best.size() < 3) return points;
  for (int index : best) points.push_back(blocks_[index].at);
  return points;
}
