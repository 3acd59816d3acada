#pragma once
// The menu shell: what the menu rooms share. objBackMenus draws each screen's backdrop
// and takes the back key; objBackButtonTop is the on-screen back arrow in the top-left
// corner; objScroll drags the tall screens up and down and draws the how-to-play and
// intro panels; objDark lays the dark veil over the secondary screens; objM1IntroSkip
// leads from the world-1 intro into the first level.
//
// Every menu room has a fixed view from the room's origin; only objScroll moves it, and
// only vertically. All of these are placed in the rooms, and none outlives its room.
#include <string>

#include "engine/instance.h"

namespace tarnel {

// Where the back key and the back button lead from a menu room. The room to go to, "" for
// no room change; the back key of the main menu ends the game instead.
struct BackRule {
  std::string key;
  std::string button;
  bool keyEndsGame = false;
};
BackRule backRule(const std::string& room);

class objBackMenus : public engine::Instance {
  TARNEL_OBJECT(objBackMenus, engine::Instance)
  void onDraw() override;
  void onBackKey() override;
};

class objBackButtonTop : public engine::Instance {
  TARNEL_OBJECT(objBackButtonTop, engine::Instance)
  void onCreate() override;
  void onEndStep() override;
  void onTouch() override;
  void onDraw() override;
  engine::Box touchArea() const override;
  void anchor();
};

class objScroll : public engine::Instance {
  TARNEL_OBJECT(objScroll, engine::Instance)
  void onCreate() override;
  void onStep() override;
  void onDraw() override;

  // The view top a drag or glide asks for, kept inside the room.
  double clampTop(double top) const;

  double scroll = 0;    // 1 while a drag is under way
  double prevy = 0;     // the touch's raw display y at the last drag step; 0 after a release
  double momentum = 0;  // glide in room units a frame; positive moves the view up
};

class objDark : public engine::Instance {
  TARNEL_OBJECT(objDark, engine::Instance)
  void onDraw() override;
  // The rooms where the veil is drawn: every room but the main menu, the options screen,
  // the world select and the four level selects.
  static bool showsIn(const std::string& room);
};

class objM1IntroSkip : public engine::Instance {
  TARNEL_OBJECT(objM1IntroSkip, engine::Instance)
  static constexpr int kTimer = 0;
  void onCreate() override;
  void onEndStep() override;
  void onTouch() override;
  void onAlarm(int n) override;
  void onBackKey() override;
  void anchor();

  double pressed = 0;
};

}  // namespace tarnel
