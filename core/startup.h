#pragma once
// From launch to the main menu. The first room, Init, holds objInit (it measures the
// display, gives every room its view and leaves for the splash in its first frame),
// objMusic and objAchievementC. The splash room Orvane holds objInicio: it signs in to
// the game service, waits two seconds and fades to black into the main menu.
#include <string>

#include "engine/instance.h"
#include "engine/util.h"

namespace tarnel {

// The platform code for an operating system: 1 Android, 2 iOS, 3 Windows Phone, 4 Tizen,
// 5 Windows, 0 any other.
double configFor(const std::string& osName);

// The display offers both 4x and 8x multisampling when the sum of its levels (2, 4 and 8
// over those it has) is at least 12; the game then asks for 8x with vertical sync.
bool wantsAntiAliasReset(int levelSum);

// The stored sound setting as the game takes it: 0 and 1 stand, anything else (a missing
// file or key, a value the options screen could never toggle) is sound on.
double soundSetting(double stored);

// Asks the game service to sign in, by the platform's rule, when the network is there.
void signInAtLaunch(engine::Game& game);

class objInit : public engine::Instance {
  TARNEL_OBJECT(objInit, engine::Instance)
  void onStep() override;

 private:
  bool done_ = false;
};

class objInicio : public engine::Instance {
  TARNEL_OBJECT(objInicio, engine::Instance)
  void onCreate() override;
  void onAlarm(int n) override;
  void onStep() override;
  void onDraw() override;

  double alpha = 0;             // opacity of the fade
  double step = 0.05;           // rise of the fade per firing
  double transition_speed = 1;  // frames between firings once the fade runs
  engine::Colour color = engine::kBlack;
};

}  // namespace tarnel
