#pragma once
// The level selects MenuM1 .. MenuM4: thirty numbered cards in three rows of ten, each
// with the stars earned on its level. The same thirty cards, objLevel1 .. objLevel30,
// stand in every level select and act for the world of their room. A touch puts up the
// room transition and enters the level 34 frames later; level 1 of world 1 first shows
// the world-1 intro, at once and every time.
#include <string>

#include "engine/instance.h"

namespace tarnel {

class LevelCard : public engine::Instance {
  TARNEL_OBJECT(LevelCard, engine::Instance)
  static constexpr int kTimer = 0;
  void onCreate() override;
  void onRoomStart() override;
  void onTouch() override;
  void onAlarm(int n) override;
  void onDraw() override;
  engine::Box touchArea() const override;

  // The card's level number, 1 to 30.
  virtual int number() const = 0;
  // Where card n stands and how big it is drawn, for the current view width.
  static double cardX(int n);
  static double cardY(int n);
  static double cardSide();
  // The level this card enters from the room it is in.
  std::string level() const;
  // The star overlay's frame for a sum of stars, or -1 when the sum has no picture.
  static int overlayFrame(double stars);

  double starstotal = 0;  // stars earned on the level, 0 to 3
  double pressed = 0;     // 1 once the way into the level is under way
};

#define TARNEL_LEVEL_CARD(n)                  \
  class objLevel##n : public LevelCard {      \
    TARNEL_OBJECT(objLevel##n, LevelCard)     \
    int number() const override { return n; } \
  };
TARNEL_LEVEL_CARD(1)
TARNEL_LEVEL_CARD(2)
TARNEL_LEVEL_CARD(3)
TARNEL_LEVEL_CARD(4)
TARNEL_LEVEL_CARD(5)
TARNEL_LEVEL_CARD(6)
TARNEL_LEVEL_CARD(7)
TARNEL_LEVEL_CARD(8)
TARNEL_LEVEL_CARD(9)
TARNEL_LEVEL_CARD(10)
TARNEL_LEVEL_CARD(11)
TARNEL_LEVEL_CARD(12)
TARNEL_LEVEL_CARD(13)
TARNEL_LEVEL_CARD(14)
TARNEL_LEVEL_CARD(15)
TARNEL_LEVEL_CARD(16)
TARNEL_LEVEL_CARD(17)
TARNEL_LEVEL_CARD(18)
TARNEL_LEVEL_CARD(19)
TARNEL_LEVEL_CARD(20)
TARNEL_LEVEL_CARD(21)
TARNEL_LEVEL_CARD(22)
TARNEL_LEVEL_CARD(23)
TARNEL_LEVEL_CARD(24)
TARNEL_LEVEL_CARD(25)
TARNEL_LEVEL_CARD(26)
TARNEL_LEVEL_CARD(27)
TARNEL_LEVEL_CARD(28)
TARNEL_LEVEL_CARD(29)
TARNEL_LEVEL_CARD(30)
#undef TARNEL_LEVEL_CARD

}  // namespace tarnel
