#include "core/bar_buttons.h"

#include "core/finish_panel.h"
#include "core/flow.h"
#include "core/flow_links.h"
#include "core/freeze.h"
#include "core/gems_exit.h"
#include "core/globals.h"
#include "core/pause_menu.h"
#include "core/transitions.h"
#include "engine/game.h"
#include "engine/room.h"

namespace tarnel {

namespace {
constexpr double kButtonWidth = 62, kButtonHeight = 72;
}

void BarButton::onCreate() {
  depth = layer::kBarButton;
  place();
}

void BarButton::onEndStep() {
  place();
}

void BarButton::place() {
  const engine::View& v = room().view();
  x = v.x + designX(layoutX());
  y = v.y;
}

engine::Box BarButton::touchArea() const {
  // The touch is tested where the view is now: the button follows it at the end of the
  // frame, the touch comes before.
  const engine::View& v = room().view();
  const double left = v.x + designX(layoutX()), top = v.y;
  return {left, top, left + kButtonWidth * designScale(), top + kButtonHeight * designScale()};
}

bool BarButton::live() const {
  return G().pause == 0 && !deathRestartPending();
}

void objRestartButton::onCreate() {
  BarButton::onCreate();
  pressed = 0;
}

void objRestartButton::onTouch() {
  if (!live() || pressed != 0) return;
  game().audio().playSound("sndClick", 1);
  G().pause = 1;
  G().replaystotal += 1;
  pressed = 1;
  alarm[0] = kTransitionRoomChange;
  room().create<objDeathTransition>(x, y);
}

void objRestartButton::onAlarm(int n) {
  if (n == 0) replayLevel(*this);
}

void objSkipButton::onCreate() {
  BarButton::onCreate();
  pressed = 0;
  complete = 0;
}

void objSkipButton::onTouch() {
  if (!live() || pressed != 0) return;
  pressed = 1;
  game().audio().playSound("sndClick", 1);
  room().create<objDeathTransition>(x, y);
  alarm[0] = kTransitionMoveOn;
  G().pause = 1;
  runSkipRecord(*this);
}

void objSkipButton::onAlarm(int n) {
  if (n == 0) moveOn(*this, false);
}

void objPauseControl::onTouch() {
  if (!canPause()) return;
  game().audio().playSound("sndClick", 1);
  pauseSteps();
}

void objPauseControl::onBackKey() {
  pauseSteps();
}

void objPauseControl::onStep() {
  if (game().suspended()) pauseSteps();
}

bool objPauseControl::canPause() const {
  // Between the exit light and the portal's frame 12 the finish panel is on its way:
  // a pause panel under it would have its buttons taken and thaw a finished level.
  return live() && !room().exists(engine::kindOf<objEntradaPortal>());
}

void objPauseControl::pauseSteps() {
  if (!canPause()) return;
  G().pause = 1;
  lockJumps(room());
  detachCamera(room());
  room().create<objPauseFundo>(viewCentreX(), viewCentreY());
}

TARNEL_SETUP(objRestartButton) {
  k.touchable().depth(layer::kBarButton);
}
TARNEL_SETUP(objSkipButton) {
  k.touchable().depth(layer::kBarButton);
}
TARNEL_SETUP(objPauseControl) {
  k.touchable().depth(layer::kBarButton);
}

}  // namespace tarnel
