#pragma once
// The options screen, MenuOptions: the sound toggle, the ways to the how-to-play,
// achievements and credits screens, and the hero's portrait swinging on its nail.
//
// The settings file tarneldata.ini holds one value, "sound" of section "Sound" (1 on,
// 0 off). The toggle writes it at every change; the start-up reads it once at launch.
#include <string>

#include "engine/instance.h"

namespace tarnel {

// Stores the sound setting in the settings file; false when it could not be saved.
bool saveSoundSetting(double sound);

// A button of the options column: takes its place at its creation and, touched, clicks
// and opens its screen.
class OptionsButton : public engine::Instance {
  TARNEL_OBJECT(OptionsButton, engine::Instance)
  void onCreate() override;
  void onTouch() override;
  virtual double layoutY() const = 0;
  virtual const char* opens() const = 0;
};

class objHTP : public OptionsButton {
  TARNEL_OBJECT(objHTP, OptionsButton)
  double layoutY() const override { return 242; }
  const char* opens() const override { return "MenuHTP"; }
};

class objAchievements : public OptionsButton {
  TARNEL_OBJECT(objAchievements, OptionsButton)
  double layoutY() const override { return 314; }
  const char* opens() const override { return "MenuAchievements"; }
};

class objCredits : public OptionsButton {
  TARNEL_OBJECT(objCredits, OptionsButton)
  double layoutY() const override { return 387; }
  const char* opens() const override { return "MenuCredits"; }
};

// The toggle shows frame 0 with the sound on and frame 1 with it off.
class objSound : public engine::Instance {
  TARNEL_OBJECT(objSound, engine::Instance)
  void onCreate() override;
  void onRoomStart() override;
  void onTouch() override;
  void show();
};

class objFrame : public engine::Instance {
  TARNEL_OBJECT(objFrame, engine::Instance)
  void onCreate() override;
  void onStep() override;

  double swing = 0;           // phase, radians
  double swing_speed = 0.06;  // radians a frame
  double swing_length = 5;    // degrees either way
};

}  // namespace tarnel
