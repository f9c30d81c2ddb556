#pragma once

#include <string>

#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "engine/ui/TouchGroup.h"
#include "game/Tutorial.h"
#include "menu/BaseMenuLayer.h"

class BulletInfo;
class ShopItemLayer;
#include "config/XmlArray.h"

// The screen between the home layer and a game: the items to take along
// (with prices and free counts), the pets that fight alongside, the bullet
// and its upgrade, and the start button that asks the server for a game.
// What is chosen is charged on the shown account at once; the server charges
// for real when the game starts.
class MenuShopLayer : public BaseMenuLayer {
 public:
  static constexpr const char* kLayout = "menuscene/ui_daojushangdian.json";
  static constexpr int kTouchPriority = -2;
  static constexpr int kSlotCount = 10;
  static constexpr int kColumns = 5;
  // At most eight items are offered, and only those sold before a game.
  static constexpr int kLastOfferedSlot = 7;
  static constexpr int kLastShopType = 8;
  static constexpr float kPetIconScaleValue = 0.4f;
  static constexpr int kHeroSlots = 3;
  // The tutorial steps of the shop.
  static constexpr int kTutorialPetStep = 11;
  static constexpr int kTutorialPetLastStep = 13;
  static constexpr int kTutorialGameStep = 14;
  static constexpr int kTutorialBulletStep = 17;
  static constexpr int kMaskZ = 1;
  static constexpr int kRaisedZ = 100;

  static MenuShopLayer* create() { return engine::createAndInit<MenuShopLayer>(); }
  bool init() override;
  void define_type() override { typeName = "MenuShopLayer"; }

  void init2();
  void handleShopItem();
  void handlePets();
  void handleBullet();
  void refresh(engine::Ref* sender);
  void refreshBullet(engine::Ref* sender);
  // Gives back the local charge of every chosen item not owned, then empties the choice.
  void clearUserIngameItem();
  void keyBackDataClear() override;
  void onShow() override;
  void onBtnAnimEnd(engine::ui::Widget* widget) override;

  void NewGameRequest(float dt);
  void PetShopRequest(float dt);
  void onHttpNewGameResponse(engine::HttpClient* client, engine::HttpResponse* response);

  // ---- tutorial ----
  void initTutorial();
  bool isInShopTutorial() const;
  void tutorialNext();
  void tutorialEnd() {}
  void updateTutorial() {}
  void scheduleUpdateTutorial(float dt) { (void)dt; }
  Tutorial* getTutorial() const { return tutorial_.get(); }

  XmlArray* getItemList() const { return itemList_.get(); }
  ShopItemLayer* getSlot(int index) const;
  engine::ui::TouchGroup* getWidgets() const { return widgets_; }
  engine::ui::Widget* widget(const char* name) const;
  void showDesc(const std::string& text);
  void showSelectHint();

  // The bullet shown for a level: list entry `level`, none past the list.
  static BulletInfo* bulletAt(int level);

 protected:
  // Puts the shared heart bar into its slot.
  virtual void attachEnergyBar(engine::ui::Widget* slot);

 private:
  void listenTo(const char* name);
  void stopTutorialPulse(const char* name);
  void pulse(const char* name);

  engine::RefPtr<XmlArray> itemList_;
  engine::ui::TouchGroup* widgets_ = nullptr;  // a child
  engine::ui::Widget* mask_ = nullptr;         // in the tree
  engine::ui::Widget* startButton_ = nullptr;  // in the tree
  engine::RefPtr<Tutorial> tutorial_;          // also a child, with its dialog
};
