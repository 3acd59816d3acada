/*
 * Shows the result of a finished level and leads on from it. The panel has the world's record run
 * at creation, and when timer 0 fires it stops its picture and creates icons, stars and buttons
 * from the globals. The icons, stars and next button fade in on timer 1, which leaves the button's
 * timer 0 free for the delayed move. moveOn then saves the totals, clears the run's state and
 * picks the next room.
 */
#include "core/finish_panel.h"

#include <optional>

#include "core/fade_in.h"
#include "core/flow.h"
#include "core/flow_links.h"
#include "core/globals.h"
#include "core/pause_menu.h"
#include "core/transitions.h"
#include "engine/game.h"
#include "engine/room.h"

namespace tarnel {

void objFinishBack::onCreate() {
  imageIndex = 0;
  imageSpeed = 1;
  // The record gives the panel its picture and its 19 frames.
  runFinishRecord(*this);
}

// The positions match mission1, mission2 and mission3 in turn: comb 2 gives deaths, jumps, gems.
std::vector<std::string> finishIcons(double comb) {
  if (comb == 1) return {"objFinishClock2", "objFinishClock3", "objFinishClock1"};
  if (comb == 2) return {"objFinishClock4", "objFinishClock3", "objFinishClock1"};
  if (comb == 3) return {"objFinishClock2", "objFinishClock0", "objFinishClock1"};
  if (comb == 4) return {"objFinishClock4", "objFinishClock0", "objFinishClock1"};
  return {};
}

void objFinishBack::onAlarm(int n) {
  if (n != 0) return;
  imageSpeed = 0;
  const engine::View& v = room().view();
  const double columns[3] = {v.x + designX(393), v.x + designX(448), v.x + designX(503)};
  // An unknown layout yields no icons, yet the stars and buttons still come up.
  const std::vector<std::string> icons = finishIcons(G().comb);
  for (size_t k = 0; k < icons.size(); ++k)
    room().create(*engine::Kind::byName(icons[k]), columns[k], v.y + 226);
  const double stars[3] = {G().mission1, G().mission2, G().mission3};
  for (int k = 0; k < 3; ++k) {
    // A value of exactly 1 earns the full star: mission2 at 1 gives objStar2, otherwise
    // objNoStar2.
    const std::string star = (stars[k] == 1 ? "objStar" : "objNoStar") + std::to_string(k + 1);
    room().create(*engine::Kind::byName(star), columns[k], v.y + 187);
  }
  const double cx = viewCentreX();
  room().create<objFinishButton>(cx, v.y + 300);
  room().create<objRestart>(cx, v.y + 350);
  room().create<objExit>(cx, v.y + 400);
}

void FinishIcon::onCreate() {
  imageIndex = missionFrame();
  imageSpeed = 0;
  fadeInStart(*this);
}
void FinishIcon::onAlarm(int n) {
  fadeInFired(*this, n);
}

void FinishStar::onCreate() {
  fadeInStart(*this);
}
void FinishStar::onAlarm(int n) {
  fadeInFired(*this, n);
}

void objFinishButton::onCreate() {
  pressed = 0;
  fadeInStart(*this);
}

void objFinishButton::onTouch() {
  // A second tap during the transition would restart the timer and play the click again.
  if (pressed != 0) return;
  pressed = 1;
  game().audio().playSound("sndClick", 1);
  alarm[0] = kTransitionMoveOn;
  room().create<objDeathTransition>(x, y);
}

void objFinishButton::onAlarm(int n) {
  // Both timers arrive here: timer 1 belongs to the fade, timer 0 to the move.
  if (fadeInFired(*this, n)) return;
  if (n == 0) moveOn(*this, true);
}

void moveOn(engine::Instance& button, bool byNext) {
  totalsSave();
  if (byNext) G().isplaying = 0;
  G().items = 0;
  G().jumps = 0;
  G().deaths = 0;
  // With this at 0 the next level start sets a new deaths budget.
  setControllerCandie(0);
  setMusicReplay(0);
  const RoomPlace here = roomPlace(button.room().name());
  const std::optional<std::string> next = button.game().roomAfter(button.room().name());
  if (here.level == kLevelsPerWorld) {
    // Skip starts no music: the world track plays on into the world select.
    if (byNext) button.game().audio().playMusic("sndMusicMenu");
    button.game().gotoRoom("MenuMundos");
  } else if (next && roomPlace(*next).world == here.world && roomPlace(*next).isLevel()) {
    // The next room in order may belong to another world or be no level, so both are checked.
    button.game().gotoRoom(*next);
  } else {
    // The world's later levels are not in this build: back to its level select.
    button.game().gotoRoom("MenuM" + std::to_string(here.world));
  }
}

#define TARNEL_ITEM_SETUP(Name, Sprite)        \
  TARNEL_SETUP(Name) {                         \
    k.sprite(Sprite).depth(layer::kPanelItem); \
  }
// Lies behind its icons and buttons: -900 against -910.
TARNEL_SETUP(objFinishBack) {
  k.depth(layer::kPanel);
}
TARNEL_ITEM_SETUP(objFinishClock0, "sprtFinishIcons")
TARNEL_ITEM_SETUP(objFinishClock1, "sprtFinishIcons")
TARNEL_ITEM_SETUP(objFinishClock2, "sprtFinishIcons")
TARNEL_ITEM_SETUP(objFinishClock3, "sprtFinishIcons")
TARNEL_ITEM_SETUP(objFinishClock4, "sprtFinishIcons")
TARNEL_ITEM_SETUP(objStar1, "sprtStar")
TARNEL_ITEM_SETUP(objStar2, "sprtStar")
TARNEL_ITEM_SETUP(objStar3, "sprtStar")
TARNEL_ITEM_SETUP(objNoStar1, "sprtNoStar")
TARNEL_ITEM_SETUP(objNoStar2, "sprtNoStar")
TARNEL_ITEM_SETUP(objNoStar3, "sprtNoStar")
TARNEL_SETUP(objFinishButton) {
  k.sprite("sprtFinishNext").touchable().depth(layer::kPanelItem);
}

}  // namespace tarnel
