#pragma once

#include <string>

#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchGroup.h"
#include "menu/BaseMenuLayer.h"

class DailySignInData;

// The sign-in calendar: the days of the cycle in a grid of five columns with
// the gift of each, the description of the chosen day's gift, and the button
// that collects today's.
class DailySignInLayer : public BaseMenuLayer {
 public:
  static constexpr int kColumns = 5;
  static constexpr int kTouchPriority = -2;
  static constexpr const char* kLayout = "menuscene/ui_qiandao_01.json";
  static constexpr const char* kCellLayout = "menuscene/ui_qiandao.json";
  static constexpr const char* kCellName = "sign_in_item";

  static DailySignInLayer* create() { return engine::createAndInit<DailySignInLayer>(); }
  bool init() override;

  void initGiftViewer();
  void refreshItem(DailySignInData* day, engine::ui::Widget* cell, bool selected);
  void refreshDesc();
  void refreshText(DailySignInData* day);
  static std::string int_to_str(int value);
  void sendSignInRequest(float dt);
  void onSignInResponse(engine::HttpClient* client, engine::HttpResponse* response);
  void onBtnAnimEnd(engine::ui::Widget* widget) override;

  engine::ui::TouchGroup* getWidgets() const { return group_; }
  engine::ui::Widget* getCell(int day) const;

  int selectedDay = 0;
  int highlightedDay = 0;
  std::string giftText;

 private:
  DailySignInData* dayAt(int index) const;
  // The gift's picture into `icon`, scaled to fit `petWidth` for a pet (0: scale 0.5).
  void showGiftPicture(DailySignInData* day, engine::ui::Widget* icon, float petWidth);
  void selectDay(int day);
  void showCollectButtons(bool get, bool gotten, bool disabled);

  engine::ui::TouchGroup* group_ = nullptr;  // a child
  engine::ui::ScrollView* giftViewer_ = nullptr;
  engine::ui::Widget* btnGet_ = nullptr;
  engine::ui::Widget* btnGotten_ = nullptr;
  engine::ui::Widget* btnGetDisabled_ = nullptr;
  engine::ui::Widget* btnClose_ = nullptr;
  engine::ui::Widget* giftIcon_ = nullptr;
  engine::ui::Widget* giftDesc_ = nullptr;
  float cellWidth_ = 0;
  int requestedDay_ = -1;  // the day whose gift is being collected
};
