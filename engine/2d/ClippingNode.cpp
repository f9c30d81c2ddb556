#include "engine/2d/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create() { return createAndInit<ClippingNode>(); }
ClippingNode* ClippingNode::create(Node* stencil) { return createAndInit<ClippingNode>(stencil); }

bool ClippingNode::init() { return init(nullptr); }

bool ClippingNode::init(Node* stencil) {
  if (!Node::init()) return false;
  setStencil(stencil);
  return true;
}

void ClippingNode::setStencil(Node* stencil) {
  if (stencil_ == stencil) return;
  if (stencil_ && isRunning()) {
    stencil_->onExitTransitionDidStart();
    stencil_->onExit();
  }
  stencil_ = stencil;
  if (stencil_ && isRunning()) {
    stencil_->onEnter();
    stencil_->onEnterTransitionDidFinish();
  }
}

// The stencil runs its own actions (an animated mask), so it follows our life cycle.
void ClippingNode::onEnter() {
  Node::onEnter();
  if (stencil_) stencil_->onEnter();
}
void ClippingNode::onEnterTransitionDidFinish() {
  Node::onEnterTransitionDidFinish();
  if (stencil_) stencil_->onEnterTransitionDidFinish();
}
void ClippingNode::onExitTransitionDidStart() {
  if (stencil_) stencil_->onExitTransitionDidStart();
  Node::onExitTransitionDidStart();
}
void ClippingNode::onExit() {
  if (stencil_) stencil_->onExit();
  Node::onExit();
}
void ClippingNode::cleanup() {
  if (stencil_) stencil_->cleanup();
  Node::cleanup();
}

void ClippingNode::visit(Renderer* renderer, const AffineTransform& parentTransform) {
  if (!isVisible()) return;
  if (!stencil_) {
    // Nothing to clip against: an inverted clip shows everything, a plain one nothing.
    if (inverted_) Node::visit(renderer, parentTransform);
    return;
  }
  // The renderer draws the stencil inside beginClip, so the drawer may point
  // at this frame's locals; one captured reference keeps std::function off the heap.
  struct StencilPass {
    Renderer* renderer;
    Node* stencil;
    AffineTransform transform;
  } pass{renderer, stencil_.get(), parentTransform.concat(nodeToParentTransform())};
  renderer->beginClip([&pass]() { pass.stencil->visit(pass.renderer, pass.transform); }, alphaThreshold_, inverted_);
  Node::visit(renderer, parentTransform);
  renderer->endClip();
}

}  // namespace engine
