#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"
#include "shop/LotteryPetDialogLayer.h"

class ProgressBar;

// Ten pet draws: the server draws them all at once; the cards are then shown
// one by one (OK files each into the collection below, Next shows the next
// one) until every drawn pet has been seen.
class LotteryMorePetDialogLayer : public LotteryPetDialogLayer {
 public:
  static constexpr int kDraws = 10;

  static LotteryMorePetDialogLayer* create() { return engine::createAndInit<LotteryMorePetDialogLayer>(); }
  bool init() override;
  void onBtnAnimEnd(engine::ui::Widget* widget) override;

  void onLotteryPetRequest(float dt) override;
  void onLotteryPetResponse(engine::HttpClient* client, engine::HttpResponse* response) override;
  void moveFinish() override;

  void showPetCard(int petId);
  void refreshPetList();
  // How many actors were drawn at least once so far.
  int getLottoryPetCount() const;

  int getShownCount() const { return shownCount_; }
  bool isDrawFinished() const { return drawFinished_; }
  const std::vector<int>& getDrawnIds() const { return drawnIds_; }
  const std::vector<int>& getDrawnCounts() const { return drawnCounts_; }
  ProgressBar* getProgressBar() const { return progress_; }

 private:
  // The cards this draw can show: the ids the answer gave, at most ten.
  int cardTotal() const;
  void fileShownCard();
  void showNextCard();
  static void setShown(engine::ui::Widget* widget, bool on);

  std::vector<int> drawnCounts_;  // per actor of the actor table
  int shownCount_ = 0;
  std::vector<int> drawnIds_;
  bool drawFinished_ = false;
  ProgressBar* progress_ = nullptr;            // in the tree
  engine::ui::ScrollView* petList_ = nullptr;  // in the tree
};
