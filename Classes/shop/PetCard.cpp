/*
 * Builds one list card from its layout and fills it in place for a pet id and a count. Filling can
 * be repeated on the same card, because the old portrait is removed before a new one is added. The
 * stars come from the actor record, even for a pet that is not held.
 */
#include "shop/PetCard.h"

#include <string>

#include "config/PlayerInfo.h"
#include "config/PlayerLoader.h"
#include "engine/ui/LayoutLoader.h"
#include "shop/LayoutTexts.h"
#include "shop/PetPortrait.h"

engine::ui::Widget* PetCard::create() { return engine::ui::LayoutLoader::load(kLayout); }

void PetCard::showStars(engine::ui::Widget* root, int stars) {
  // Each picture is set either way, so a refill can also bring stars back: 4 shows pictures 1 to 4
  // and hides 5 and 6.
  for (int i = 1; i <= kMaxStars; ++i)
    if (engine::ui::Widget* star = root->findByName("ui_star_" + std::to_string(i)))
      star->setVisible(i <= stars);
}

void PetCard::fill(engine::ui::Widget* card, int petId, int count) {
  if (!card) return;
  PlayerInfo* actor = PlayerLoader::sharePlayerLoader()->getActorById(petId);
  // Done before the early returns, so a card that turns into a silhouette keeps no old animation.
  card->removeChildByTag(kPortraitTag);
  engine::ui::Widget* number = card->findByName("ui_yellow_number");
  engine::ui::Widget* name = card->findByName("ui_pet_name");
  const bool held = count > 0 && actor;
  if (number) number->setVisible(held);
  if (name) name->setVisible(held);
  // A pet not held yet shows as a silhouette, so its card does not look empty.
  if (engine::ui::Widget* unknown = card->findByName("ui_pet_unknown")) unknown->setVisible(!held);
  showStars(card, actor ? actor->star : 0);
  if (!held) return;
  LayoutTexts::setText(card, "ui_yellow_number", std::to_string(count));
  LayoutTexts::setText(card, "ui_pet_name", actor->name);
  engine::ui::Widget* place = card->findByName("ui_pet");
  if (!place) return;
  place->setVisible(false);
  // A card of 200 by 300 gives the pet a box of 140 by 150.
  const engine::Size size = card->getContentSize();
  Player* portrait =
      PetPortrait::create(actor, engine::Size(size.width * 0.7f, size.height * 0.5f), std::string());
  if (!portrait) return;
  // The placeholder's position in the card's own space.
  portrait->setPosition(
      card->convertToNodeSpace(place->getParent()->convertToWorldSpace(place->getPosition())));
  card->addChild(portrait, 5, kPortraitTag);
}
