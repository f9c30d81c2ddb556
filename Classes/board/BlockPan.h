#pragma once

#include <string>

#include "board/Block.h"
#include "engine/2d/Layer.h"

namespace engine {
class Armature;
class Touch;
enum class MovementEventType;
}  // namespace engine

// The board as shown in the game scene: its sub-layers in one coordinate
// system (the board's own pixels), the block sprites it creates and inserts
// into the grid, and the board's decorations (tiles, hint markers, connect
// lines, effects, dimming masks, rampage highlights).
class BlockPan : public engine::Layer {
 public:
  static constexpr int kRampageBarTag = 100;

  static BlockPan* create();
  bool init() override;
  engine::Layer* createGameLayer();

  // Creates the block, places it on its tile and puts it into the grid
  // (replacing a block already there, else on top of the column). The caller
  // adds it to a layer. None for type ids that name no kind.
  Block* createNewBlock(int col, int row, int type);
  Block* createNewBlock(int col, int row) { return createNewBlock(col, row, Block::kRandomColour); }

  // Deals a fresh board of random colours, hidden until the scene drops it in.
  void initBlocks();

  Block* findBlockByPos(int col, int row) const;
  Block* findBlockByTouch(const engine::Touch* touch) const;

  void CheckForHint();
  void CreateConnectLine(Block* from, Block* to);
  void ClearConnectLine();
  // Registers the effect armatures and the bullet frames (once, while loading).
  static void loadGameEffect();
  void addEffectArmature(const char* name, const engine::Vec2& point);
  void removeEffectArmature(engine::Armature* armature, engine::MovementEventType type,
                            const std::string& movement);

  // Dims every block except those in `keep`.
  void addMask(const BlockList& keep);
  void removeMask();

  void changeRampageEffect();
  void addRampageBar();
  void removeRampageBar();
  void updateRampageBar(float timeLeft, float total);

  // Per frame while the countdown runs: the rampage and combo timers.
  void update(float dt) override;

  engine::Layer* getGameLayer() const { return gameLayer_; }
  engine::Layer* getTileLayer() const { return tileLayer_; }
  engine::Layer* getBlockLayer() const { return blockLayer_; }
  engine::Layer* getEffectLayer() const { return effectLayer_; }
  engine::Layer* getLineLayer() const { return lineLayer_; }
  engine::Layer* getRampageTileLayer() const { return rampageTileLayer_; }
  engine::Node* getRampageBar() const { return rampageBar_; }

 private:
  void addTile(int col, int row, const engine::Vec2& position);

  // Children of this layer, kept by the tree.
  engine::Layer* tileLayer_ = nullptr;
  engine::Layer* blockLayer_ = nullptr;
  engine::Layer* effectLayer_ = nullptr;
  engine::Layer* lineLayer_ = nullptr;
  engine::Layer* gameLayer_ = nullptr;
  engine::Layer* rampageTileLayer_ = nullptr;
  engine::Node* rampageBar_ = nullptr;
};
