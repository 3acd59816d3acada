#pragma once
// The three buttons of the bar: restart, skip and pause. The bar draws their pictures;
// the buttons are placed in every level room, keep their place at the top of the view
// and take the touches. They all refuse while the level is frozen, and from the moment a
// death is counted until its restart.
#include "engine/instance.h"

namespace tarnel {

// Where a bar button sits: its layout x in the design frame, at the view's top edge,
// with a 62 × 72 picture.
class BarButton : public engine::Instance {
  TARNEL_OBJECT(BarButton, engine::Instance)
  void onCreate() override;
  void onEndStep() override;
  void onDraw() override {}
  engine::Box touchArea() const override;
  virtual double layoutX() const = 0;

 protected:
  void place();
  // The level runs and no death is on its way to a restart.
  bool live() const;
};

class objRestartButton : public BarButton {
  TARNEL_OBJECT(objRestartButton, BarButton)
  double layoutX() const override { return 678; }
  void onCreate() override;
  void onTouch() override;
  void onAlarm(int n) override;
  double pressed = 0;
};

class objSkipButton : public BarButton {
  TARNEL_OBJECT(objSkipButton, BarButton)
  double layoutX() const override { return 750; }
  void onCreate() override;
  void onTouch() override;
  void onAlarm(int n) override;
  double pressed = 0;
  double complete = 0;  // set and stored by the skip record
};

class objPauseControl : public BarButton {
  TARNEL_OBJECT(objPauseControl, BarButton)
  double layoutX() const override { return 822; }
  void onTouch() override;
  void onBackKey() override;
  void onStep() override;
  // Freezes the level, locks the hero's jumps, detaches the camera and puts up the
  // pause panel; nothing while the level is frozen, a death is on its way to its
  // restart, or the portal is open.
  void pauseSteps();
  bool canPause() const;
};

}  // namespace tarnel
