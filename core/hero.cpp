#include "core/hero.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/globals.h"
#include "core/hero_bubble.h"
#include "core/hero_markers.h"
#include "core/solids.h"
#include "engine/game.h"
#include "engine/room.h"

namespace tarnel {

namespace {

bool is(double v, double w) {
  return engine::approx(v, w);
}

// The rooms whose hero starts running left.
constexpr std::array<const char*, 21> kLeftStartRooms = {
    "M2L5",  "M2L8", "M2L12", "M2L14", "M2L16", "M2L19", "M2L20",
    "M2L24", "M3L9", "M3L11", "M3L17", "M3L19", "M3L21", "M3L25",
    "M4L6",  "M4L8", "M4L9",  "M4L11", "M4L20", "M4L22", "M4L29"};

// How hard the trampolines throw: a room with no row throws with -13 on both kinds.
struct TrampolineRow {
  const char* room;
  double a, b;
};
constexpr std::array<TrampolineRow, 6> kTrampolines = {{{"M4L6", -15, -13},
                                                        {"M4L8", -18, -13},
                                                        {"M4L9", -15, -13},
                                                        {"M4L10", -18, -13},
                                                        {"M4L21", -18, -13},
                                                        {"M4L24", -15, -15}}};
constexpr double kDefaultBounce = -13;

constexpr std::array<const char*, 3> kLevelBalloonRooms = {"M4L22", "M4L25", "M4L26"};

// Background layers drift behind the view: layer k sits at f[k] times the view's corner.
constexpr std::array<double, 2> kParallaxWorld1 = {0.8, 0.4};
constexpr std::array<double, 3> kParallaxLater = {0.8, 0.6, 0.4};

}  // namespace

HeroDeathHooks& heroDeathHooks() {
  static HeroDeathHooks hooks;
  return hooks;
}

bool heroStartsLeft(const std::string& room) {
  return std::find(kLeftStartRooms.begin(), kLeftStartRooms.end(), room) != kLeftStartRooms.end();
}

double trampolineBounce(const std::string& room, bool kindB) {
  for (const TrampolineRow& r : kTrampolines)
    if (room == r.room) return kindB ? r.b : r.a;
  return kDefaultBounce;
}

bool balloonFliesLevel(const std::string& room) {
  return std::find(kLevelBalloonRooms.begin(), kLevelBalloonRooms.end(), room) !=
         kLevelBalloonRooms.end();
}

int objPlayer::steps(double speed) {
  if (!std::isfinite(speed)) return 0;
  if (std::fabs(speed) >= kMaxSteps) return kMaxSteps;
  return engine::stepCount(speed);
}

// ---- creation ----------------------------------------------------------------------

void objPlayer::onCreate() {
  // Every level starts frozen, with the camera held still until the level is let go.
  freezeLevel();
  detachCamera(room());
  grav = 0;
  vspd = 0;
  if (heroStartsLeft(room().name())) {
    setSprite("sprtPlayerWalkLeft");
    dir = -1;
    hspd = -5;
  } else {
    setSprite("sprtPlayerWalkRight");
    dir = 1;
    hspd = 5;
  }
  // One box for every image: mirroring, rotation and image changes never move it.
  setMask(&game().sprites().get("sprtPlayerWalkRight"));
  dead = jump = pressed = ispaused = wallgrab = magnetico = 0;
  savingstats.reset();
  imageSpeed = 0.5;
  const RoomPlace place = roomPlace(room().name());
  djump = (world() == 3 && place.world == 3 && place.level >= 15) ? 1 : 0;
  candjump = 0;
  fly = 0;
  rot = 0;
  G().nogravity = 1;
}

// ---- the frame ---------------------------------------------------------------------

void objPlayer::onStep() {
  if (deathAndFreeze()) return;
  if (world() == 1)
    worldOneFrame();
  else
    abilityFrame();
}

bool objPlayer::deathAndFreeze() {
  // A hero marked dead goes even while the level is frozen.
  if (is(dead, 1)) {
    if (world() == 3) room().destroyAll<obj_buble>();
    if (auto hook = heroDeathHooks().killed) hook(*this);
    destroy();
    return true;
  }
  const bool wasFrozen = savingstats.latched();
  if (savingstats.obey(*this, freeze::kHero, {&hspd, &vspd, &grav})) {
    if (!wasFrozen && world() == 3) alarm[1] = -1;  // no bubbles while frozen
    return true;
  }
  if (wasFrozen && world() == 3 && is(magnetico, 1)) alarm[1] = 1;
  return false;
}

void objPlayer::worldOneFrame() {
  singleJumpRules();
  fallCap();
  moveVertical();
  moveHorizontal();
  turnAtBlocks();
  wallJumpWalls();
  worldOneImage();
}

void objPlayer::abilityFrame() {
  const int w = world();
  if (w == 4 && is(fly, 1)) {
    balloonFlight();
  } else if (is(wallgrab, 1)) {
    slide();
  } else {
    if (w == 4 || (w == 3 && is(magnetico, 0) && is(djump, 1)))
      doubleJumpRules();
    else if (is(magnetico, 1))
      floatMode();
    else
      singleJumpRules();
    fallCap();
    moveVertical();
    moveHorizontal();
    slideStart();
    // A balloon is taken at the end of every ordinary frame the hero meets one in.
    if (w == 4 && placeMeeting<objCorda>(x, y)) fly = 1;
  }
  turnAtBlocks();
  wallJumpWalls();
  abilityImages();
  if (w == 2 || w == 3) doorCrush();
  if (w == 3) swimZoneTest();
}

// ---- movement rules ----------------------------------------------------------------

void objPlayer::singleJumpRules() {
  const engine::Touch& t = game().touch();
  if (!solidAt(x, y + 1)) {
    grav = 0.5;
    vspd += 0.5;
    jump = 1;
  } else {
    grav = 0;
    vspd = 0;
    jump = 0;
    if (world() > 1) hspd = 5 * dir;
    // A held touch, not a new press: a touch kept down through a landing jumps again at once.
    if (t.held && is(ispaused, 0)) {
      playJump(3);
      jump = 1;
      vspd = -8;
      pressed = 1;
      countJump();
    }
  }
  jumpCut();
}

void objPlayer::doubleJumpRules() {
  const engine::Touch& t = game().touch();
  if (!solidAt(x, y + 1)) {
    grav = 0.5;
    vspd += 0.5;
    jump = 1;
    // The air jump needs a new press, never a touch held from before.
    if (t.pressed && is(ispaused, 0) && (is(candjump, 0) || is(candjump, 1))) {
      playJump(3);
      jump = 1;
      vspd = -8;
      pressed = 1;
      countJump();
      candjump = 2;
    }
  } else {
    grav = 0;
    vspd = 0;
    jump = 0;
    candjump = 0;
    hspd = 5 * dir;
    if (t.held && is(ispaused, 0)) {
      // The hero counts as on the ground until the next frame's ground test.
      playJump(1);
      vspd = -8;
      pressed = 1;
      countJump();
      candjump = 1;
    }
  }
  jumpCut();
}

void objPlayer::floatMode() {
  const engine::Touch& t = game().touch();
  if (!solidAt(x, y + 1)) {
    vspd = 3;
    jump = 1;
  } else {
    jump = 0;
    vspd = 0;
  }
  hspd = 3 * dir;
  if (t.held && is(ispaused, 0)) {
    jump = 2;
    vspd = -5;
  }
  if (vspd > 3) vspd = 3;
}

void objPlayer::jumpCut() {
  // Letting go halves whatever the vertical speed is, rising or falling, once per jump.
  if (game().touch().released && is(pressed, 1)) {
    vspd *= 0.5;
    pressed = 0;
  }
}

void objPlayer::fallCap() {
  if (vspd > 8) vspd = 8;
}

void objPlayer::moveVertical() {
  const int n = steps(vspd);
  const int s = engine::sign(vspd);
  for (int i = 0; i < n; ++i) {
    if (solidAt(x, y + s)) {
      vspd = 0;
      break;
    }
    y += s;
  }
}

void objPlayer::moveHorizontal() {
  const int n = steps(hspd);
  const int s = engine::sign(hspd);
  // A blocked step is skipped and the speed kept: the hero presses on against the wall.
  for (int i = 0; i < n; ++i)
    if (!solidAt(x + s, y)) x += s;
}

void objPlayer::slide() {
  hspd = 0;
  // The drop is walked out against the solids like any fall, so a slide that reaches a
  // floor stops on it instead of sinking in.
  moveVertical();
  if (solidAt(x, y + 1)) {
    // At the foot of the wall the slide is over: the hero runs off, away from the wall.
    if (placeMeeting<objWallDown>(x + 1, y))
      dir = -1;
    else if (placeMeeting<objWallDown>(x - 1, y))
      dir = 1;
    wallgrab = 0;
    jump = 0;
    vspd = 0;
    hspd = 5 * dir;
    return;
  }
  if (game().touch().held && is(ispaused, 0)) {
    // The dash: off the wall at 12, falling from 4.
    hspd = 12 * dir;
    playJump(2);
    jump = 1;
    countJump();
    wallgrab = 0;
    if (world() >= 3) candjump = 1;
    vspd = 4;
  }
}

void objPlayer::slideStart() {
  if (!against(engine::kindOf<objWallDown>())) return;
  wallgrab = 1;
  dir = -dir;
  vspd = 7;
  pressed = 0;
}

void objPlayer::balloonFlight() {
  vspd = balloonFliesLevel(room().name()) ? 0 : -2;
  hspd = 3 * dir;
  // Each free balloon lifts once more; one against a block holds the hero for the frame.
  room().each<objCorda>([this](engine::Instance& balloon) {
    if (balloon.placeMeeting<obj_block>(balloon.x, balloon.y))
      vspd = 0;
    else
      moveVertical();
  });
  moveHorizontal();
  if (game().touch().pressed && is(ispaused, 0)) {
    fly = 0;
    hspd = 3 * dir;
    playJump(2);
    jump = 1;
    countJump();
    candjump = 1;
    vspd += grav;
  }
}

void objPlayer::turnAtBlocks() {
  if (!against(engine::kindOf<obj_block>())) return;
  dir = -dir;
  if (world() == 1)
    hspd = -hspd;
  else
    hspd = (world() == 4 && is(fly, 1) ? 3 : 5) * dir;
}

void objPlayer::wallJumpWalls() {
  if (!against(engine::kindOf<objWallJump>())) return;
  auto reverse = [this] {
    dir = -dir;
    if (world() == 1)
      hspd = -hspd;
    else
      hspd = 5 * dir;
  };
  if (is(jump, 0) || is(pressed, 0)) {
    reverse();
  } else if (is(jump, 1) && game().touch().held && is(ispaused, 0)) {
    // pressed stays 1: the same held touch wall-jumps again at the next wall.
    playJump(2);
    reverse();
    vspd = -9;
    jump = 1;
    countJump();
    if (world() >= 3) candjump = 1;
  }
}

// ---- images and drawing ------------------------------------------------------------

void objPlayer::worldOneImage() {
  if (is(jump, 0)) {
    setSprite("sprtPlayerWalkRight");
    imageSpeed = 0.5;
  } else if (is(jump, 1)) {
    if (vspd < 0) setSprite("sprtJumpUR");
    if (vspd > 0) setSprite("sprtJumpDR");
    imageSpeed = 0.5;
  }
}

void objPlayer::abilityImages() {
  const int w = world();
  if ((w == 2 || w == 3) && is(magnetico, 1)) {
    // Float mode. A frame in which a turn has just set the walking speed keeps the image.
    const double spin = vspd < 0 ? 6 : 3;
    if (w == 2) {
      setSprite("sprtPlayerGravity");
      imageSpeed = vspd < 0 ? 0.5 : 0.3;
      if (is(hspd, 3)) rot += spin;
      if (is(hspd, -3)) rot -= spin;
    } else if (is(hspd, 3) || is(hspd, -3)) {
      setSprite(is(hspd, 3) ? "sprtPlayerSwimRight" : "sprtPlayerSwimLeft");
      imageSpeed = vspd < 0 ? 0.5 : 0.3;
    }
    return;
  }
  // Later rules override earlier ones. The walking images also set the facing from the
  // walking speed, except on a slide wall: in the frame a slide begins the speed still
  // points at the wall, and the slide must face away from it.
  if (is(hspd, 5) && is(jump, 0)) {
    setSprite("sprtPlayerWalkRight");
    imageSpeed = 0.5;
    if (is(wallgrab, 0)) dir = 1;
  }
  if (is(hspd, -5) && is(jump, 0)) {
    setSprite("sprtPlayerWalkLeft");
    imageSpeed = 0.5;
    if (is(wallgrab, 0)) dir = -1;
  }
  if (is(jump, 1)) {
    const bool right = is(dir, 1);
    if (vspd < 0) setSprite(right ? "sprtJumpUR" : "sprtJumpUL");
    if (vspd > 0) setSprite(right ? "sprtJumpDR" : "sprtJumpDL");
    imageSpeed = 0.5;
  }
  if (is(wallgrab, 1) && is(vspd, 7)) {
    setSprite(is(dir, 1) ? "sprtPlayerSlideR" : "sprtPlayerSlideL");
    imageSpeed = 0.5;
  }
  if (w == 4 && is(fly, 1)) {
    if (is(hspd, 3)) setSprite("sprtJumpUR");
    if (is(hspd, -3)) setSprite("sprtJumpUL");
    imageSpeed = 0.5;
  }
  if (is(hspd, 12)) setSprite("sprtPlayerJFR");
  if (is(hspd, -12)) setSprite("sprtPlayerJFL");
}

void objPlayer::onDraw() {
  if (!sprite()) return;
  double xscale = 1, angle = 0;
  if (world() == 1) xscale = dir < 0 ? -1 : 1;
  if (world() == 2 && is(magnetico, 1)) angle = rot;
  game().draw().sprite(sprite(), frame(), x, y, xscale, 1, angle, imageBlend, imageAlpha);
}

// ---- dangers -----------------------------------------------------------------------

void objPlayer::lethalContact(engine::Instance&) {
  dead = 1;
}

void objPlayer::doorCrush() {
  // A door and a solid both overlapping the hero where it stands: it is caught in the door.
  if (!placeMeeting<objPortas>(x, y)) return;
  if (placeMeeting<obj_block>(x, y) || placeMeeting<objWallJump>(x, y) ||
      placeMeeting<objWallDown>(x, y))
    dead = 1;
}

void objPlayer::onOutsideRoom() {
  if (auto hook = heroDeathHooks().leftRoom) hook(*this);
  destroy();
}

// ---- world abilities -----------------------------------------------------------------

void objPlayer::slideEndContact(engine::Instance&) {
  if (!is(wallgrab, 1)) return;
  jump = 1;
  hspd = 5 * dir;
  pressed = 1;
  wallgrab = 0;
}

void objPlayer::trampolineAContact(engine::Instance&) {
  bounce(false);
}
void objPlayer::trampolineBContact(engine::Instance&) {
  bounce(true);
}

void objPlayer::bounce(bool kindB) {
  vspd = trampolineBounce(room().name(), kindB);
  candjump = 1;
  game().audio().playSound("sndTrampolim", 1);
}

void objPlayer::swimZoneTest() {
  if (placeMeeting<objWaterMask>(x, y)) {
    if (is(magnetico, 0)) {
      magnetico = 1;
      alarm[1] = 1;
      djump = 0;
      wallgrab = 0;
      hspd = 3 * dir;
    }
  } else if (is(magnetico, 1)) {
    // Out of the water the hero keeps one air jump, in any level of the world.
    magnetico = 0;
    alarm[1] = -1;
    pressed = 0;
    djump = 1;
    candjump = 1;
  }
}

void objPlayer::onAlarm(int index) {
  if (index == 0) ispaused = 0;  // the jump lockout ends
  if (index == 1 && world() == 3) releaseBubble();
}

void objPlayer::releaseBubble() {
  engine::Random& r = game().random();
  double d = r.real(8);
  if (r.range(1) == 0) d = -d;
  room().create<obj_buble>(x + d, y);
  // Timers count whole frames: the next bubble comes 30 to 60 frames later.
  alarm[1] = static_cast<int>(std::lround(30 + r.real(30)));
}

// ---- bookkeeping -------------------------------------------------------------------

bool objPlayer::solidAt(double atX, double atY) const {
  return placeMeeting<obj_block>(atX, atY) || placeMeeting<objWallJump>(atX, atY) ||
         (world() > 1 && placeMeeting<objWallDown>(atX, atY));
}

bool objPlayer::against(const engine::Kind& kind) const {
  return placeMeeting(x - 1, y, kind) || placeMeeting(x + 1, y, kind);
}

void objPlayer::countJump() {
  // Every jump counts, whether or not the level has a jumps budget; the budget has no floor.
  G().jumps -= 1;
  G().jumpstotal += 1;
}

void objPlayer::playJump(int priority) {
  game().audio().playSound("playerjump", priority);
}

void objPlayer::onEndStep() {
  auto& layers = room().backgrounds();
  const engine::View& v = room().view();
  // Each layer follows the view by its own share, the far ones most, so they seem to lie
  // further back. Deep in a tall room a picture would scroll up off the view, leaving
  // bare bands below it: there it stops scrolling and stays in view.
  auto place = [&](const auto& factors) {
    for (size_t k = 0; k < factors.size() && k < layers.size(); ++k) {
      layers[k].x = factors[k] * v.x;
      layers[k].y = factors[k] * v.y;
      const double h = layers[k].image ? layers[k].image->height : 0;
      if (h >= v.h) layers[k].y = std::max(layers[k].y, v.y + v.h - h);
    }
  };
  if (world() == 1)
    place(kParallaxWorld1);
  else
    place(kParallaxLater);
}

// ---- kinds -------------------------------------------------------------------------

TARNEL_SETUP(objPlayer) {
  k.sprite("sprtPlayerWalkRight").onContact<objBad>(&objPlayer::lethalContact);
}
TARNEL_SETUP(objPlayerM1) {
  k.sprite("sprtPlayerWalkRight").onContact<objHazard>(&objPlayer::lethalContact);
}
TARNEL_SETUP(objPlayerM2) {
  k.sprite("sprtPlayerWalkRight")
      .onContact<objHazard>(&objPlayer::lethalContact)
      .onContact<objNoWallGrabTemp>(&objPlayer::slideEndContact);
}
// The world-3 hero is one of the bodies that stir the water as they pass its surface.
TARNEL_SETUP(objPlayerM3) {
  k.sprite("sprtPlayerWalkRight")
      .family<objPhysics>()
      .onContact<objHazard>(&objPlayer::lethalContact)
      .onContact<objNoWallGrabTemp>(&objPlayer::slideEndContact);
}
// The world-4 hero is not hurt by objHazard.
TARNEL_SETUP(objPlayerM4) {
  k.sprite("sprtPlayerWalkRight")
      .onContact<objNoWallGrabTemp>(&objPlayer::slideEndContact)
      .onContact<objTrampolimA>(&objPlayer::trampolineAContact)
      .onContact<objTrampolimB>(&objPlayer::trampolineBContact);
}

}  // namespace tarnel
