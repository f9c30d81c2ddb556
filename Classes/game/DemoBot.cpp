/*
 * Plays the game by itself through the headless host, sending touches and counting the frames they
 * take. Each tick first deals with a dialog, then resumes a paused scene, then draws if canMove
 * allows it, and otherwise lets one frame pass. A move is a bomb or rainbow if findBomb sees one,
 * else the path found by findLongestChain. All waiting is measured in frames_, which step alone
 * advances, so the move interval and the dead-board statistics share one clock.
 */
#include "game/DemoBot.h"

#include <algorithm>
#include <cmath>

#include "board/BlockController.h"
#include "board/BlockPan.h"
#include "config/PlayerInfo.h"
#include "config/PlayerLoader.h"
#include "engine/host/HeadlessHost.h"
#include "game/GameData.h"
#include "game/GameScene.h"
#include "game/PauseMenuDialogLayer.h"
#include "game/Player.h"
#include "game/SpecialItemDialogLayer.h"
#include "menu/DialogController.h"

// The interval is rounded to whole frames: 0.5 seconds at 1/60 second a frame gives 30.
DemoBot::DemoBot(engine::HeadlessHost& host, float moveInterval)
    : host_(host), intervalFrames_(static_cast<int>(std::lround(moveInterval / host.getFrameInterval()))) {
  // Room for a path over the whole board, so the copy in drawChain need not allocate.
  lastChain_.reserve(BlockController::kColumns * BlockController::kRows);
}

void DemoBot::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The hook takes the place of the host's step, so it must advance the host itself; the frame
    // is counted either way.
    if (stepFrame_) {
      stepFrame_();
    } else {
      host_.step();
    }
  }
  frames_ += frames;
}

namespace {
constexpr int kDemoHeroes[] = {4, 5, 6};
constexpr int kDemoEnemies[] = {7, 8, 9, 10, 11, 12, 1};
constexpr int kDemoLifeShare = 3;
constexpr int kDemoEnemyScore = 500;

// Gives null for an id the actor table lacks, and lineUpDemoFight then leaves that fighter out.
// The look is applied before the other values are copied, so those assignments have the last word.
PlayerInfo* demoFighter(int id, bool enemy) {
  const PlayerInfo* actor = PlayerLoader::sharePlayerLoader()->getActorById(id);
  if (!actor) return nullptr;
  PlayerInfo* info = PlayerInfo::create();
  info->id = id;
  GameData::setPetClientData(info, enemy);
  info->name = actor->armatureName;
  info->attackPower = actor->attackPower;
  info->maxLife = enemy ? actor->maxLife / kDemoLifeShare : actor->maxLife;
  info->ability = actor->ability;
  info->ultraAbility = actor->ultraAbility;
  info->ultraAbilityParam = actor->ultraAbilityParam;
  info->score = enemy ? kDemoEnemyScore : 0;
  return info;
}
}  // namespace

void DemoBot::lineUpDemoFight() {
  GameData* data = GameData::shareData();
  // Both lists are emptied first, so a repeated call does not pile up fighters.
  data->getMyPets().clear();
  data->getEnemyPets().clear();
  for (int id : kDemoHeroes) {
    if (PlayerInfo* info = demoFighter(id, false)) data->getMyPets().push_back(info);
  }
  for (int id : kDemoEnemies) {
    if (PlayerInfo* info = demoFighter(id, true)) {
      data->getEnemyPets().push_back(info);
      // Taken after the push, so the first enemy gets index 1.
      info->enemyIndex = static_cast<int>(data->getEnemyPets().size());
    }
  }
}

bool DemoBot::canMove() const {
  GameScene* scene = GameScene::shareGameScene();
  BlockController* controller = BlockController::shareData();
  if (!scene->getBlockPan() || !scene->isRunning() || scene->isPaused() || scene->isGameEnded()) return false;
  if (!scene->isTouchEnabled() || controller->isBonusAutoRun() || controller->isAnimationState())
    return false;
  // lastMoveFrame_ starts at 0, so the first move waits a full interval too.
  return frames_ - lastMoveFrame_ >= intervalFrames_;
}

namespace {
// Long enough to reach a nuclear bomb; the bound keeps a frame's search short.
constexpr std::size_t kLongestSearched = 12;
constexpr int kSearchBudget = 20000;
}  // namespace

DemoBot::Tiles DemoBot::findBomb() const {
  BlockController* controller = BlockController::shareData();
  // The order of the types is the order of preference: a normal bomb is tapped before a nuclear
  // one, and rainbows come last.
  for (int type : {Block::kNormalBomb, Block::kNuclearBomb, Block::kRainbow, Block::kRainbowTwoColour}) {
    BlockList bombs = controller->findBlocksByType(type);
    if (!bombs.empty()) return {{bombs.front()->getCol(), bombs.front()->getRow()}};
  }
  return {};
}

// Depth-first search with backtracking. `path` must hold at least one tile, and its tiles must be
// marked in `used`. Only a strictly longer path replaces `best`, so the first of several equal
// ones stays. `budget` is shared by the whole search: once it is spent, a call still records its
// path but goes no deeper.
void DemoBot::extend(Tiles& path, std::vector<bool>& used, Tiles& best, int& budget) const {
  if (path.size() > best.size()) best = path;
  if (path.size() >= kLongestSearched || --budget <= 0) return;
  BlockController* controller = BlockController::shareData();
  const Block* last = controller->Blocks_FindBlockByTilePos(path.back().first, path.back().second);
  for (int dir = 0; dir < BlockController::kDirections; ++dir) {
    const Block* next = controller->Blocks_FindBlockByDirection(last, dir, nullptr);
    // `used` covers kColumns × kRows cells, so neighbours in higher rows are dropped before they
    // are indexed.
    if (!next || next->getRow() >= BlockController::kRows || next->getType() != last->getType()) continue;
    const std::size_t cell = static_cast<std::size_t>(next->getIndexInArray());
    if (used[cell]) continue;
    used[cell] = true;
    path.emplace_back(next->getCol(), next->getRow());
    extend(path, used, best, budget);
    // Path and mark are undone together, which frees the cell for other paths through it.
    path.pop_back();
    used[cell] = false;
  }
}

DemoBot::Tiles DemoBot::findLongestChain() const {
  BlockController* controller = BlockController::shareData();
  Tiles best, path;
  std::vector<bool> used(BlockController::kColumns * BlockController::kRows, false);
  // One budget serves all starting cells. If the early columns use it up, later starts contribute
  // just their own single tile, so the result is the longest chain found, not necessarily the
  // longest on the board.
  int budget = kSearchBudget;
  for (int col = 0; col < BlockController::kColumns; ++col) {
    for (int row = 0; row < BlockController::kRows; ++row) {
      const Block* start = controller->Blocks_FindBlockByTilePos(col, row);
      if (!start || !start->isColour()) continue;
      const std::size_t cell = static_cast<std::size_t>(start->getIndexInArray());
      used[cell] = true;
      path.assign(1, {col, row});
      extend(path, used, best, budget);
      used[cell] = false;
    }
  }
  // Single tiles and pairs are recorded during the search too; here they become "no chain".
  if (best.size() < 3) best.clear();
  return best;
}

bool DemoBot::drawChain() {
  GameScene* scene = GameScene::shareGameScene();
  BlockController* controller = BlockController::shareData();
  BlockPan* pan = scene->getBlockPan();
  if (!pan) return false;
  Tiles tiles = findBomb();
  if (tiles.empty()) tiles = findLongestChain();
  if (tiles.empty()) return false;
  // Kept in the member for getLastChain, which still reports this move until the next one.
  lastChain_ = tiles;
  auto screenOf = [&](const std::pair<int, int>& tile) {
    return pan->getBlockLayer()->convertToWorldSpace(controller->tileToScreen(tile.first, tile.second));
  };
  // Down on the first block, through the others one frame apart, up on the last.
  host_.touchDown(screenOf(lastChain_.front()));
  step();
  for (std::size_t i = 1; i < lastChain_.size(); ++i) {
    host_.touchMove(screenOf(lastChain_[i]));
    step();
  }
  host_.touchUp(screenOf(lastChain_.back()));
  ++chains_;
  // The interval runs from the release, not from the first touch: a chain of five tiles takes five
  // frames, and the waiting starts after them.
  lastMoveFrame_ = frames_;
  return true;
}

void DemoBot::tick() {
  GameScene* scene = GameScene::shareGameScene();
  // The pause menu is answered with "resume" and the item offers are
  // declined, with a tap as a player would.
  if (answerDialog()) {
    step();
    return;
  }
  // A pause without any dialog has no button to tap, so the scene is resumed directly; otherwise
  // canMove would stay false.
  if (scene->isPaused() && !scene->isDialogShowing()) scene->resumeSence(nullptr);
  if (canMove()) {
    if (drawChain()) {
      // A successful draw has already stepped at least one frame, so the tick ends without
      // another.
      endDeadStretch();
      return;
    }
    noteDeadBoard();
  }
  if (scene->isGameEnded()) endDeadStretch();
  step();
}

// True means the tick belongs to the dialog, even when nothing could be tapped yet; tick then
// steps a frame and asks again. A dialog of another scene, or one of a kind not handled here,
// gives false and the tick goes on as usual.
bool DemoBot::answerDialog() {
  BaseDialogLayer* dialog = DialogController::shareData()->getCurrentDialog();
  GameScene* scene = GameScene::shareGameScene();
  if (!dialog || !scene->getOwnerScene() || dialog->getParent() != scene->getOwnerScene()) return false;
  // Only a dialog that has slid in and is not pressing a button hears a tap.
  if (!dialog->isKeypadEnabled() || !dialog->isLayerTouchEnabled()) return true;
  engine::ui::Widget* button = nullptr;
  if (auto* offer = dynamic_cast<SpecialItemDialogLayer*>(dialog)) {
    button = offer->getWidgets()->getWidgetByName("close_btn");
  } else if (auto* pause = dynamic_cast<PauseMenuDialogLayer*>(dialog)) {
    button = pause->getWidgets()->getWidgetByName("ui_close_btn");
  }
  if (!button) return false;
  if (!button->isTouchEnabled()) return true;
  const engine::Size size = button->getContentSize();
  // The tap lands in the button's middle: for a size of 80 × 40 that is (40, 20) in its own space,
  // converted to world space.
  host_.tap(button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
  return true;
}

void DemoBot::noteDeadBoard() {
  Player* enemy = GameScene::shareGameScene()->getCurrentEnemy();
  // Without a living enemy the wait is not counted, and one already running is closed.
  if (!enemy || enemy->isDead()) {
    endDeadStretch();
    return;
  }
  // Later ticks on the same dead board come through here again; the open stretch keeps them from
  // counting it twice.
  if (deadSince_ >= 0) return;
  deadSince_ = frames_;
  ++deadBoards_;
}

void DemoBot::endDeadStretch() {
  if (deadSince_ < 0) return;
  // A stretch opened at frame 300 and closed at 420 counts 120. The value −1 means no stretch is
  // open, which makes repeated calls harmless.
  longestDeadFrames_ = std::max(longestDeadFrames_, frames_ - deadSince_);
  deadSince_ = -1;
}

// `maxFrames` is compared with all frames stepped so far, including those before this call. A tick
// that draws a chain takes several frames, so the total can end slightly above the limit.
DemoBot::Result DemoBot::playWholeGame(long maxFrames) {
  // Held: a failed result leaves for the menu, and the scene with it.
  engine::RefPtr<GameScene> game(GameScene::shareGameScene());
  while (frames_ < maxFrames && !game->isResultRequested()) tick();
  Result result;
  result.finished = game->isResultRequested();
  result.score = GameData::shareData()->getBaseScore();
  result.gold = GameData::shareData()->getGold();
  result.chains = chains_;
  result.frames = frames_;
  result.defeated = GameData::shareData()->getDefeatEnemyID();
  result.deadBoards = deadBoards_;
  result.longestDeadFrames = longestDeadFrames_;
  return result;
}
