#include "core/controller.h"

#include <algorithm>

#include "core/bar.h"
#include "core/flow.h"
#include "core/globals.h"
#include "core/rooms.h"
#include "engine/game.h"
#include "missions/records.h"

namespace tarnel {

namespace {
constexpr int kTickFrames = 30;
}  // namespace

void objController::onCreate() {
  // There is one controller for the whole run: a second one (a room placing one where
  // the persistent one already is) goes at once.
  for (engine::Instance* other : room().snapshot(staticKind())) {
    if (other != this && !other->destroyed()) {
      destroy();
      return;
    }
  }
  persistent = true;
  Globals& g = G();
  g.complete = 0;
  g.isplaying = 0;
  g.items = 0;
  g.noitems = 0;
  g.jumps = 0;
  g.deaths = 0;
  g.time = 0;
  g.comb = 0;
  g.deathstotal = 0;
  g.jumpstotal = 0;
  candie = 0;
  alarm[0] = kTickFrames;
  savingalarm.reset();
}

void objController::onRoomStart() {
  Globals& g = G();
  g.complete = 0;
  g.mission1 = g.mission2 = g.mission3 = 0;
  g.items = 0;
  alarm[0] = kTickFrames;
  savingalarm.reset();

  const std::string& name = room().name();
  const RoomPlace place = roomPlace(name);
  if (place.isLevel() && place.inGame()) scrptInitM(place.world, *this, candie);

  // In the menus there is no bar and no level counters, and the deaths budget is cleared;
  // every other room counts as a level.
  if (isMenuRoom(name)) {
    g.isplaying = 0;
    candie = 0;
    return;
  }
  g.isplaying = 1;
  const engine::View& v = room().view();
  surfaceplay = game().draw().surfaceCreate(v.w, v.h);
  // Drawing only reaches the screen from the draw phase, so the picture is put into the
  // surface just before the bar is first drawn.
  pending_ = Build::Plain;
}

void objController::onRoomEnd() {
  if (G().isplaying != 0) releaseBar();
  pending_ = Build::None;
}

void objController::onStep() {
  // The time tick counts only running frames.
  savingalarm.obey(*this, freeze::kTimeTick);
  if (G().complete != 0) releaseBar();
}

void objController::onAlarm(int n) {
  if (n == 0) {
    G().time -= 1;
    alarm[0] = kTickFrames;
  } else if (n == 1) {
    // The surface lost a frame ago is built again, with the dark wash under the strip.
    pending_ = Build::Dark;
  }
}

bool objController::barExists() const {
  return surfaceplay >= 0 && game().draw().surfaceExists(surfaceplay);
}

void objController::releaseBar() {
  if (barExists()) game().draw().surfaceFree(surfaceplay);
  surfaceplay = -1;
  pending_ = Build::None;
}

void objController::buildBar(bool dark) {
  engine::Draw& d = game().draw();
  const engine::View& v = room().view();
  d.surfaceSetTarget(surfaceplay);
  d.surfaceClear(engine::kBlack, 0);
  drawBarPicture(game(), v.w, v.h, dark);
  d.surfaceResetTarget();
}

void objController::onDraw() {
  const Globals& g = G();
  if (g.isplaying == 0 || g.complete != 0) return;
  const engine::View& v = room().view();
  if (barExists()) {
    if (pending_ != Build::None) buildBar(pending_ == Build::Dark);
    pending_ = Build::None;
    game().draw().surfaceDraw(surfaceplay, v.x, v.y);
  } else {
    // The platform discarded the surface: a new one now, its picture next frame.
    surfaceplay = game().draw().surfaceCreate(v.w, v.h);
    pending_ = Build::None;
    alarm[1] = 1;
  }
  drawBarValues(game(), v.x, v.y);
}

TARNEL_SETUP(objController) {
  // The bar is drawn in front of every tile, device and the hero, whatever their ids.
  k.depth(layer::kBar).persistent();
}

void ensureController(engine::Room& room) {
  if (room.name() != "MenuPrincipal") return;
  if (!room.snapshot(objController::staticKind()).empty()) return;
  if (engine::Instance* c = room.create(objController::staticKind(), 0, 0)) c->onRoomStart();
}

}  // namespace tarnel
