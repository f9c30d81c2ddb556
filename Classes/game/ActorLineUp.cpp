/*
 * Builds the players of both sides from their records, queues them in the board controller's lists
 * and brings them onto the stage. loadEnemys and loadHeros fill the lists and must run before
 * createNewEnemy and createNewHero, which look at the front entry without removing it. The next
 * actor can therefore walk in only after the previous one has been taken off its list. In the
 * special game the heroes are placed side by side instead of one at a time.
 */
#include "game/ActorLineUp.h"

#include <string>

#include "app/LocalSettings.h"
#include "app/TutorialStage.h"
#include "app/Utils.h"
#include "board/BlockController.h"
#include "board/BlockPan.h"
#include "board/HeroBlock.h"
#include "config/PlayerInfo.h"
#include "config/PlayerLoader.h"
#include "engine/actions/Actions.h"
#include "game/GameData.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "game/ProgressBar.h"

namespace {

// The name plate stays hidden through the first lessons.
constexpr int kLastLessonWithoutNames = 9;
constexpr int kSpecialHeroes = 3;
constexpr float kSpecialHeroX[kSpecialHeroes] = {180, 360, 540};

void placeOnStage(Player* actor, float x, int z, int tag) {
  actor->setAnchorPoint(engine::Vec2(0.5f, 0));
  actor->setPosition(engine::Vec2(x, ActorLineUp::kStageY));
  engine::Node* stage = GameScene::shareGameScene()->getStageLayer();
  // An actor that already has a parent is only moved to its start point; z and tag then have no
  // effect.
  if (stage && !actor->getParent()) stage->addChild(actor, z, tag);
}

}  // namespace

Player* ActorLineUp::createActor(PlayerInfo* info) {
  if (!info) return nullptr;
  const std::string folder = "enemys/";
  Utils::loadArmature((folder + info->png).c_str(), (folder + info->plist).c_str(),
                      (folder + info->json).c_str());
  return Player::create(info, 0, true);
}

void ActorLineUp::loadEnemys() {
  auto& enemies = BlockController::shareData()->getEnemies();
  enemies.clear();
  for (const auto& info : GameData::shareData()->getEnemyPets()) {
    Player* enemy = createActor(info.get());
    if (!enemy) continue;
    // Index 9 still hides the plate and index 10 is the first to show it. The life bar itself
    // stays visible.
    if (LocalSettings::getTutorialIndex() <= kLastLessonWithoutNames && enemy->getLifeBar()) {
      if (engine::Node* plate = enemy->getLifeBar()->getChildByTag(Player::kNamePlateTag))
        plate->setVisible(false);
    }
    enemies.push_back(enemy);
  }
}

void ActorLineUp::loadHeros() {
  auto& heroes = BlockController::shareData()->getHeroes();
  heroes.clear();
  if (!GameScene::shareGameScene()->isSpecialGame()) {
    for (const auto& info : GameData::shareData()->getMyPets()) {
      if (Player* hero = createActor(info.get())) heroes.push_back(hero);
    }
    return;
  }
  for (int i = 0; i < kSpecialHeroes; ++i) {
    Player* hero = createActor(PlayerLoader::sharePlayerLoader()->getActorAt(static_cast<std::size_t>(i)));
    if (!hero) continue;
    if (hero->getLifeBar()) hero->getLifeBar()->setVisible(false);
    // Heroes made from records 1 and 2 lose their scheduled callbacks; the one from record 0 keeps
    // them.
    if (i > 0) hero->unscheduleAllSelectors();
    heroes.push_back(hero);
  }
}

void ActorLineUp::addHeroPet(PlayerInfo* info) {
  if (Player* hero = createActor(info)) BlockController::shareData()->getHeroes().push_back(hero);
}

void ActorLineUp::dealHeroIcons(BlockPan* pan) {
  BlockController* controller = BlockController::shareData();
  BlockList& icons = controller->getHeroIcons();
  icons.clear();
  if (!pan) return;
  const auto& heroes = controller->getHeroes();
  const int count = static_cast<int>(heroes.size());
  for (int i = 0; i < count; ++i) {
    // Walks the list from back to front: with three heroes, i = 0 takes heroes[2] and i = 2 takes
    // heroes[0], the one in front.
    Player* hero = heroes[static_cast<std::size_t>(count - 1 - i)].get();
    HeroBlock* icon = HeroBlock::create(-1, -1, hero->getInfo()->id);
    if (!icon) continue;
    icon->changeToIcon();
    const float width = icon->getContentSize().width;
    // Each icon sits 0.9 of a width further right, so at width 100 the x values are 45, 135 and
    // 225. They come from i, so a hero without an icon leaves a gap.
    icon->setPosition(engine::Vec2(width * 0.45f + static_cast<float>(i) * width * 0.9f, kHeroIconY));
    pan->addChild(icon);
    icons.push_back(icon);
  }
}

void ActorLineUp::createNewEnemy() {
  GameScene* scene = GameScene::shareGameScene();
  BlockController* controller = BlockController::shareData();
  auto& enemies = controller->getEnemies();
  if (!enemies.empty()) {
    Player* enemy = enemies.front().get();
    scene->setCurrentEnemy(enemy);
    // Passes the enemy's own z order, so adding it to the stage keeps the order it already had.
    placeOnStage(enemy, kEnemyEntryX, enemy->getZOrder(), 0);
    enemy->runAction(engine::MoveTo::create(kWalkTime, engine::Vec2(kEnemyX, kStageY)));
    if (TutorialStage::isDone()) enemy->startAttackTimer();  // enemies attack on their own
    return;
  }
  // Bullets still in flight ask the scene for the current enemy on arrival, so clearing it makes
  // Bullet::hitEnemy do nothing.
  scene->setCurrentEnemy(nullptr);
  if (!TutorialStage::isRunning()) return;
  // The lesson's enemy is beaten: the tutorial takes the game over again.
  scene->tutorialTakeOver();
}

void ActorLineUp::createNewHero(bool first) {
  GameScene* scene = GameScene::shareGameScene();
  auto& heroes = BlockController::shareData()->getHeroes();
  if (heroes.empty()) {
    scene->setCurrentHero(nullptr);
    return;
  }
  if (scene->isSpecialGame()) {
    // The second bound protects kSpecialHeroX, which has three places, while addHeroPet can make
    // the list longer. The current hero is left as it was.
    for (std::size_t i = 0; i < heroes.size() && i < kSpecialHeroes; ++i)
      placeOnStage(heroes[i].get(), kSpecialHeroX[i], kHeroZ, kHeroTag);
    return;
  }
  Player* hero = heroes.front().get();
  scene->setCurrentHero(hero);
  placeOnStage(hero, kHeroEntryX, kHeroZ, kHeroTag);
  engine::FiniteTimeAction* walk = engine::MoveTo::create(kWalkTime, engine::Vec2(kHeroX, kStageY));
  BlockPan* pan = scene->getBlockPan();
  // The callback is the second step of the sequence, so the pan is told only after the 0.3 second
  // walk has ended. For the first hero, or without a pan, there is just the walk.
  if (!first && pan) {
    hero->runAction(
        engine::Sequence::create({walk, engine::CallFunc::create(pan, &BlockPan::createNewHero)}));
  } else {
    hero->runAction(walk);
  }
}
