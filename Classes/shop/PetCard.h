#pragma once

#include "engine/ui/Widget.h"

// One pet card of the layout "ui_pet_list_item.json": the pet's animation in
// place of the hidden "ui_pet", its stars, how many the player holds and its
// name. A count of 0 shows a card with a silhouette and without number or
// name.
class PetCard {
 public:
  static constexpr const char* kLayout = "menuscene/ui_pet_list_item.json";
  static constexpr const char* kCardName = "ui_pet_list_item";
  static constexpr int kPortraitTag = 300;
  static constexpr int kMaxStars = 6;

  // A new card tree, or none when the layout cannot be loaded.
  static engine::ui::Widget* create();
  static void fill(engine::ui::Widget* card, int petId, int count);
  // Hides the star pictures "ui_star_N" numbered above `stars`.
  static void showStars(engine::ui::Widget* root, int stars);
};
