#pragma once
// The world select, MenuMundos: five world badges. The first four open their world's
// level select; the fifth opens the coming-soon screen. When the room starts, the
// badges of worlds 2 to 5 each count the stars of the world before theirs from the
// progress file into m1starstotal .. m4starstotal, which the achievement controller
// tests while the room is shown (90 stars: that world's all-stars achievement).
#include "engine/instance.h"

namespace tarnel {

class WorldButton : public engine::Instance {
  TARNEL_OBJECT(WorldButton, engine::Instance)
  void onCreate() override;
  void onRoomStart() override;
  void onTouch() override;

  // The badge's number, 1 to 5.
  virtual int number() const = 0;
  // Where it stands for the current view width.
  virtual double layoutX() const = 0;
  virtual double layoutY() const = 0;
  // The badge's picture frame, shown still.
  virtual int picture() const { return 0; }

  // The stars of the world this badge counts (world number − 1), 0 to 90.
  double starstotal = 0;
};

class objMundo1 : public WorldButton {
  TARNEL_OBJECT(objMundo1, WorldButton)
  int number() const override { return 1; }
  double layoutX() const override;
  double layoutY() const override { return 117; }
};

class objMundo2 : public WorldButton {
  TARNEL_OBJECT(objMundo2, WorldButton)
  int number() const override { return 2; }
  double layoutX() const override;
  double layoutY() const override { return 185; }
  int picture() const override { return 1; }
};

class objMundo3 : public WorldButton {
  TARNEL_OBJECT(objMundo3, WorldButton)
  int number() const override { return 3; }
  double layoutX() const override;
  double layoutY() const override { return 288; }
  int picture() const override { return 2; }
};

class objMundo4 : public WorldButton {
  TARNEL_OBJECT(objMundo4, WorldButton)
  int number() const override { return 4; }
  double layoutX() const override;
  double layoutY() const override { return 362; }
  int picture() const override { return 2; }
};

class objMundo5 : public WorldButton {
  TARNEL_OBJECT(objMundo5, WorldButton)
  int number() const override { return 5; }
  double layoutX() const override;
  double layoutY() const override { return 401; }
};

// The star total a world's count goes into: m1starstotal .. m4starstotal.
double& worldStarsTotal(int world);

}  // namespace tarnel
