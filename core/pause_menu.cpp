/*
 * Runs the pause panel from its picture to the button that ends it. The picture plays until its
 * alarm fires, then stops and puts up three buttons that fade in and act through their own touch
 * handlers. Continue takes the panel down and hands the level back at once. Restart only arms a
 * delay under a transition overlay and changes room when its alarm fires, and until then
 * `restartPending` makes the other two buttons ignore input.
 */
#include "core/pause_menu.h"

#include "core/fade_in.h"
#include "core/flow.h"
#include "core/flow_links.h"
#include "core/freeze.h"
#include "core/globals.h"
#include "core/transitions.h"
#include "engine/game.h"
#include "engine/room.h"

namespace tarnel {

void objPauseFundo::onCreate() {
  const int world = worldOfRoom(room().name());
  if (world > 0) setSprite(worldPicture(world, "Pause"));
  imageIndex = 0;
  imageSpeed = 1;
  alarm[0] = kPanelButtonsAfter;
}

void objPauseFundo::onAlarm(int n) {
  if (n != 0) return;
  imageSpeed = 0;
  // The view is read when the alarm fires, and the buttons are spaced 55 units apart down from its
  // top edge.
  const engine::View& v = room().view();
  const double cx = viewCentreX();
  room().create<objContinue>(cx, v.y + 250);
  room().create<objRestart>(cx, v.y + 305);
  room().create<objExit>(cx, v.y + 360);
}

void objContinue::onCreate() {
  fadeInStart(*this);
}
void objContinue::onAlarm(int n) {
  fadeInFired(*this, n);
}

namespace {
// A restart tapped on the panel owns the level until its room change: nothing else on
// the panel may take the level back from under its transition.
bool restartPending(engine::Room& room) {
  bool pending = false;
  room.each<objRestart>([&](objRestart& r) { pending = pending || r.pressed != 0; });
  return pending;
}
}  // namespace

void objContinue::onTouch() {
  if (restartPending(room())) return;
  G().pause = 0;
  game().audio().playSound("sndClick", 1);
  // The level runs again at once but jumps stay locked for 5 more frames, so the tap on this
  // button is not also taken as a jump.
  unlockJumpsAfter(room(), kContinueLockout);
  room().destroyAll<objRestart>();
  room().destroyAll<objPauseFundo>();
  room().destroyAll<objExit>();
  attachCamera(room());
  destroy();
}

void objRestart::onCreate() {
  pressed = 0;
  fadeInStart(*this);
}

void objRestart::onAlarm(int n) {
  // Firings that belong to the fade-in end here; the alarm 0 armed by the touch goes on to the
  // replay.
  if (fadeInFired(*this, n)) return;
  if (n == 0) replayLevel(*this);
}

void objRestart::onTouch() {
  // A second tap would count another replay, push the room change back and put up a fresh overlay.
  if (pressed != 0) return;
  pressed = 1;
  game().audio().playSound("sndClick", 1);
  G().replaystotal += 1;
  alarm[0] = kTransitionRoomChange;
  room().create<objDeathTransition>(x, y);
}

// Clears the items and jumps of the attempt but leaves `deaths` standing, so deaths add up over
// replays until `leave` clears them.
void replayLevel(engine::Instance& button) {
  totalsSave();
  G().items = 0;
  G().jumps = 0;
  button.game().restartRoom();
}

void objExit::onCreate() {
  fadeInStart(*this);
}
void objExit::onAlarm(int n) {
  fadeInFired(*this, n);
}
void objExit::onTouch() {
  if (!restartPending(room())) leave();
}
void objExit::onBackKey() {
  if (!restartPending(room())) leave();
}

void objExit::leave() {
  const int world = worldOfRoom(room().name());
  totalsSave();
  // With replay back at 0, the next entry to a card room shows its tutorial card again; a restart
  // leaves the flag alone.
  setMusicReplay(0);
  game().audio().playSound("sndClick", 1);
  G().items = 0;
  G().jumps = 0;
  G().deaths = 0;
  // `pause` stays 1: no menu reads it, and the next level's hero sets it again.
  if (world > 0) {
    game().audio().playMusic("sndMusicMenu");
    game().gotoRoom("MenuM" + std::to_string(world));
  }
}

TARNEL_SETUP(objPauseFundo) {
  k.depth(layer::kPanel);
}
TARNEL_SETUP(objContinue) {
  k.sprite("sprtContinue").touchable().depth(layer::kPanelItem);
}
TARNEL_SETUP(objRestart) {
  k.sprite("sprtRestart").touchable().depth(layer::kPanelItem);
}
TARNEL_SETUP(objExit) {
  k.sprite("sprtExit").touchable().depth(layer::kPanelItem);
}

}  // namespace tarnel
