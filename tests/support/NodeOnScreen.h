#pragma once

#include <algorithm>
#include <cmath>

#include "engine/2d/Node.h"

// Where a node lies on the screen, for the picture tests' checks that every
// named widget is shown whole, and where the screen tests press it.
inline engine::Rect worldBox(engine::Node* node) {
  const engine::Size size = node->getContentSize();
  const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
  const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
  return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// The middle of a node on the screen, where a finger presses it.
inline engine::Vec2 centreOf(engine::Node* node) {
  const engine::Size size = node->getContentSize();
  return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// Visible itself and through every parent.
inline bool shownOnScreen(engine::Node* node) {
  for (engine::Node* n = node; n; n = n->getParent())
    if (!n->isVisible()) return false;
  return true;
}
