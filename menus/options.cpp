/*
 * Runs the options screen: buttons that open other rooms, the sound switch and a swinging frame.
 * The global sound value is the switch's state; a touch changes it, then the master gain, the
 * picture and the settings file follow.
 */
#include "menus/options.h"

#include <cmath>

#include "core/files.h"
#include "core/globals.h"
#include "engine/game.h"
#include "engine/ini.h"
#include "menus/menu_common.h"

namespace tarnel {

namespace {
constexpr double kColumnX = 650;
// Any value but exactly 0 counts as on: a setting edited by hand can always be switched
// off, and once off, on again.
bool soundOn() {
  return G().sound != 0;
}
}  // namespace

bool saveSoundSetting(double sound) {
  DataFile settings(kSettingsFile);
  settings.writeReal("Sound", "sound", sound);
  // The result is that of closing the file, after the value has been written.
  return settings.close();
}

void OptionsButton::onCreate() {
  x = designX(kColumnX);
  y = layoutY();
}

void OptionsButton::onTouch() {
  menuClick(*this);
  game().gotoRoom(opens());
}

// ---- objSound --------------------------------------------------------------------------

void objSound::onCreate() {
  x = designX(kColumnX);
  y = 167;
  // The two images stand for on and off, so the picture must not animate by itself.
  imageSpeed = 0;
  show();
}

void objSound::show() {
  imageIndex = soundOn() ? 0 : 1;
}

void objSound::onRoomStart() {
  show();
}

void objSound::onTouch() {
  Globals& g = G();
  if (soundOn()) {
    // Silence needs no click.
    g.sound = 0;
    game().audio().setMasterGain(0);
  } else {
    g.sound = 1;
    // The gain goes up before the click is played, so that the click can be heard.
    game().audio().setMasterGain(1);
    menuClick(*this);
  }
  show();
  saveSoundSetting(g.sound);
}

// ---- objFrame --------------------------------------------------------------------------

void objFrame::onCreate() {
  x = designX(305);
  y = 151;
  swing = 0;
  swing_speed = 0.06;
  swing_length = 5;
}

void objFrame::onStep() {
  // The sine takes radians: at 0.06 a step, one full swing between -5 and 5 takes about 105 steps.
  swing += swing_speed;
  imageAngle = swing_length * std::sin(swing);
}

TARNEL_SETUP(objHTP) {
  k.sprite("sprtHTP").touchable();
}
TARNEL_SETUP(objAchievements) {
  k.sprite("sprtAchievements").touchable();
}
TARNEL_SETUP(objCredits) {
  k.sprite("sprtCredits").touchable();
}
TARNEL_SETUP(objSound) {
  k.sprite("sprtSound").touchable();
}
TARNEL_SETUP(objFrame) {
  k.sprite("sprtFrame");
}

}  // namespace tarnel
