#pragma once
// The main menu, MenuPrincipal: play and options, three web links, the maker's other
// games in the platform's store, the exit tab (not on iOS), the hero waving and the
// game's name rippling every five seconds. Every object takes its place at its creation;
// x positions are laid out for the 896-wide design frame and scale with the view.
#include "engine/instance.h"

namespace tarnel {

// A button that takes its place from the design frame at its creation.
class MainMenuButton : public engine::Instance {
  TARNEL_OBJECT(MainMenuButton, engine::Instance)
  void onCreate() override;
  virtual double layoutX() const = 0;
  virtual double layoutY() const = 0;
};

class objPlay : public MainMenuButton {
  TARNEL_OBJECT(objPlay, MainMenuButton)
  double layoutX() const override { return 607; }
  double layoutY() const override { return 77; }
  void onTouch() override;
};

class objSettings : public MainMenuButton {
  TARNEL_OBJECT(objSettings, MainMenuButton)
  double layoutX() const override { return 607; }
  double layoutY() const override { return 137; }
  void onTouch() override;
};

class objFB : public MainMenuButton {
  TARNEL_OBJECT(objFB, MainMenuButton)
  double layoutX() const override { return 524; }
  double layoutY() const override { return 280; }
  void onTouch() override;
};

class objTwitter : public MainMenuButton {
  TARNEL_OBJECT(objTwitter, MainMenuButton)
  double layoutX() const override { return 607; }
  double layoutY() const override { return 280; }
  void onTouch() override;
};

class objSite : public MainMenuButton {
  TARNEL_OBJECT(objSite, MainMenuButton)
  double layoutX() const override { return 690; }
  double layoutY() const override { return 280; }
  void onTouch() override;
};

class objMoreGames : public MainMenuButton {
  TARNEL_OBJECT(objMoreGames, MainMenuButton)
  double layoutX() const override { return 203; }
  double layoutY() const override { return 456; }
  void onTouch() override;
};

// The logo moves for 30 frames and rests for 120. One timer times both spells: a timer
// armed from another timer's handler in the same frame would lose a frame.
class objLogoMain : public MainMenuButton {
  TARNEL_OBJECT(objLogoMain, MainMenuButton)
  static constexpr int kTimer = 0;
  static constexpr int kMoving = 30, kResting = 120;
  static constexpr double kSpeed = 0.5;
  double layoutX() const override { return 607; }
  double layoutY() const override { return 422; }
  void onCreate() override;
  void onAlarm(int n) override;
};

// The exit tab stands where the bar's pause button stands in a level, at the screen's
// top edge, and is drawn and touched at the same scaled size.
class objExitGame : public engine::Instance {
  TARNEL_OBJECT(objExitGame, engine::Instance)
  void onCreate() override;
  void onTouch() override;
  void onDraw() override;
  engine::Box touchArea() const override;
};

class objTarnelChar : public engine::Instance {
  TARNEL_OBJECT(objTarnelChar, engine::Instance)
  void onCreate() override;
};

}  // namespace tarnel
