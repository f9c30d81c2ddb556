#pragma once

#include "engine/2d/Node.h"

namespace engine {

// Shows its children only where the stencil node has alpha above the
// threshold (or only outside it when inverted). The stencil is drawn in this
// node's space and is not one of its children.
class ClippingNode : public Node {
 public:
  static ClippingNode* create();
  static ClippingNode* create(Node* stencil);
  bool init() override;
  bool init(Node* stencil);

  Node* getStencil() const { return stencil_.get(); }
  void setStencil(Node* stencil);
  // 0-1; pixels with alpha at or below it do not let children through.
  float getAlphaThreshold() const { return alphaThreshold_; }
  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
  bool isInverted() const { return inverted_; }
  void setInverted(bool inverted) { inverted_ = inverted; }

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;
  void onExit() override;
  void cleanup() override;
  void visit(Renderer* renderer, const AffineTransform& parentTransform) override;

 private:
  RefPtr<Node> stencil_;
  float alphaThreshold_ = 1;
  bool inverted_ = false;
};

}  // namespace engine
