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
  // The same for a hero block carrying the actor `heroId`.
  Block* createHeroBlock(int col, int row, int heroId);

  // Deals the board of a normal game (colour bands, rainbow cells and hero
  // cells from the chosen items and the hero queue), hidden until the scene
  // drops it in.
  void initBlocks();
  // The fixed first-lesson board, shown at once and masked.
  void initTutorialLevel();

  Block* findBlockByPos(int col, int row) const;
  // Shows the dealt blocks and lets them fall from `fromY` into place, row
  // by row.
  void rainDealtBlocks(float fromY);
  Block* findBlockByTouch(const engine::Touch* touch) const;

  void CheckForHint();
  // Idle sparkle on a random block (every 0.5 s while the countdown runs).
  void createStarSprite(float dt);
  void CreateConnectLine(Block* from, Block* to);
  void ClearConnectLine();
  // Registers the effect armatures and the bullet frames (once, while loading).
  static void loadGameEffect();
  void addEffectArmature(const char* name, const engine::Vec2& point);
  static void removeEffectArmature(engine::Armature* armature, engine::MovementEventType type,
                                   const std::string& movement);
  // An effect stretched from `from` to `to`: `unitLength` is the armature's
  // own length, `angle` its drawn direction, `startOffset` the gap left at
  // both ends; `movement` null plays the first movement.
  engine::Armature* createEffectP2P(const engine::Vec2& from, const engine::Vec2& to, const char* name,
                                    float unitLength, float angle, float startOffset, const char* movement);

  // Dims every block except those in `keep`.
  void addMask(const BlockList& keep);
  void removeMask();

  void changeRampageEffect();
  void addRampageBar();
  void removeRampageBar();
  void updateRampageBar(float timeLeft, float total);

  // Per frame while the countdown runs: the rampage and combo timers.
  void update(float dt) override;
  // Column and row on every block, when the debug parameter asks for them.
  void showDebugTxt();

  // Arrivals of a rainbow block from the rainbow bar and of the next hero.
  void createRainbowBlock();
  // The rainbow `node` has landed on the cell of the block `data`.
  void ChangeObjectForRainbowBlockCallFunc(engine::Node* node, void* data);
  void createNewHero();
  // The hero icon has landed on its target.
  void ChangeObjectForHeroBlockCallFunc(engine::Node* object);
  // The block the hero icon in the air is aimed at; none when no hero comes.
  Block* getHeroTarget() const { return heroTarget_.get(); }
  // Whether a rainbow or a hero is still on its way to the board. Neither
  // flies inside the grid, yet both land on it.
  bool isArrivalInFlight() const;

  engine::Layer* getGameLayer() const { return gameLayer_; }
  engine::Layer* getTileLayer() const { return tileLayer_; }
  engine::Layer* getBlockLayer() const { return blockLayer_; }
  engine::Layer* getEffectLayer() const { return effectLayer_; }
  engine::Layer* getLineLayer() const { return lineLayer_; }
  engine::Layer* getRampageTileLayer() const { return rampageTileLayer_; }
  engine::Node* getRampageBar() const { return rampageBar_; }

 private:
  void addTile(int col, int row, const engine::Vec2& position);
  // Grid insertion shared by every kind of block.
  Block* placeBlock(Block* block, int col, int row);
  // The id of the hero whose icon waits last above the board; the icon leaves.
  int takeLastHeroIcon();

  // Children of this layer, kept by the tree.
  engine::Layer* tileLayer_ = nullptr;
  engine::Layer* blockLayer_ = nullptr;
  engine::Layer* effectLayer_ = nullptr;
  engine::Layer* lineLayer_ = nullptr;
  engine::Layer* gameLayer_ = nullptr;
  engine::Layer* rampageTileLayer_ = nullptr;
  engine::Node* rampageBar_ = nullptr;
  // Blocks waiting for an arrival in the air to land on them.
  BlockList rainbowTargets_;
  engine::RefPtr<Block> heroTarget_;
  // What is in the air: a flight cut short (its node gone or stopped) no
  // longer counts.
  std::vector<engine::RefPtr<engine::Node>> flights_;
  void forgetFlight(engine::Node* node);
};
