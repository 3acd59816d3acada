/*
 * Runs two chains that end in flying balls, with velocities, delays and periods read from per-room
 * tables. For hostile cannons, a touched trigger sets timer 0 and brings the matching fuse into
 * play; the timer then fires a ball, sounds the shot and sets itself again. For good cannons, a
 * pressed switch sets the timer to 1 and the cannon fires once. Balls look up their own velocity
 * when created, so a cannon passes on only its position. Good balls knock down colour walls on
 * their way to a breaker.
 */
#include "mechanics/world4/cannons.h"

#include <cmath>

#include "core/hero.h"
#include "core/hero_markers.h"
#include "core/solids.h"
#include "engine/room.h"
#include "mechanics/markers.h"
#include "mechanics/world4/effects.h"

namespace tarnel {

namespace {

constexpr double kShotRange = 300;  // a hostile cannon is heard firing nearer than this
constexpr engine::Colour kColourA = engine::rgb(0xff, 0xc2, 0x1f);  // gold
constexpr engine::Colour kColourB = engine::rgb(0x9b, 0x5c, 0xff);  // violet

// A cannon's barrel points the way its balls fly in this room (drawing only).
void aim(engine::Instance& cannon, const Velocity* v) {
  // The vertical speed is negated because y grows downwards while the angle turns anticlockwise: h
  // 0 and v -7 give atan2(7, 0), or 90 degrees, straight up. With no row, or a ball that stands
  // still, there is no direction to show and the angle is left alone.
  if (v && (v->h != 0 || v->v != 0))
    cannon.imageAngle = std::atan2(-v->v, v->h) * 180.0 / 3.14159265358979323846;
}

}  // namespace

// ---- hostile cannons -------------------------------------------------------------------

void HostileCannon::onCreate() {
  imageSpeed = 0;
  const CannonFire* row = table().here();
  aim(*this, row ? &row->ball : nullptr);
}

void HostileCannon::onStep() {
  savingalarm.obey(*this, freeze::timers(freeze::timer(0)));
}

// Timer 0 is first set by CannonTrigger::fire(), not at creation, so an untriggered cannon stays
// silent; after that each shot sets up the next.
void HostileCannon::onAlarm(int n) {
  if (n != 0) return;
  fire();
  soundInRange(*this, "sndCanon", kShotRange);
  // Only a room of the cannon's table gives it a rhythm to fire on.
  if (const CannonFire* row = table().here()) alarm[0] = row->period;
}

void objM4Cannon1::fire() {
  room().create<objM4CBall1>(x, y);
}
void objM4Cannon2::fire() {
  room().create<objM4CBall2>(x, y);
}

// ---- balls -------------------------------------------------------------------------------

void CannonBall::launch(const Velocity* v) {
  // A null row means the room has no entry: the ball is still made but hangs where it was created.
  imageSpeed = 0;
  hspeed = v ? v->h : 0;
  vspeed = v ? v->v : 0;
}

void CannonBall::onStep() {
  savingspeed.obey(*this, freeze::kEngineSpeeds);
}

void CannonBall::breakerContact(engine::Instance&) {
  room().create<objBolaCDeath>(x, y);
  soundInRange(*this, "sndRockCrash", burstRange());
  destroy();
}

void objM4CBall1::onCreate() {
  const CannonFire* row = cannon1Table().here();
  launch(row ? &row->ball : nullptr);
}

void objM4CBall2::onCreate() {
  const CannonFire* row = cannon2Table().here();
  launch(row ? &row->ball : nullptr);
}

void GoodBall::onCreate() {
  launch(table().here());
  imageIndex = colour();
}

// The ball is neither destroyed nor slowed here, so one shot can take down several walls in a row.
// A colour A ball on an objM4Block2 returns early: that wall still falls through
// ColourWall::knocked(), but silently and without debris.
void GoodBall::wallContact(engine::Instance& wall) {
  // The wall knocks itself down in its own contact; a wall of the ball's colour breaks
  // loudly, with debris.
  if (!wall.kind().is(colour() == 0 ? engine::kindOf<objM4Block1>()
                                    : engine::kindOf<objM4Block2>()))
    return;
  // The debris is drawn light; it takes the colour of the wall it was.
  engine::Instance* debris = room().create<objParedeDeath>(x, y);
  debris->imageBlend = colour() == 0 ? kColourA : kColourB;
  soundInRange(*this, "sndRockCrash", burstRange());
}

void objM4CBGood2::zoneContact(engine::Instance& zone) {
  zone.destroy();
}

// ---- triggers and fuses ------------------------------------------------------------------

void CannonTrigger::fire() {
  // The row is used without a null test, so this relies on inTable(), which holds only where the
  // table has a row.
  const CannonStart* start = table().here();
  if (start->cannon1) {
    room().each<objM4Cannon1>([&](objM4Cannon1& c) { c.alarm[0] = start->delay; });
    room().activate<objPavio>();
  }
  if (start->cannon2) {
    room().each<objM4Cannon2>([&](objM4Cannon2& c) { c.alarm[0] = start->delay; });
    room().activate<objPavio2>();
  }
}

void Fuse::onCreate() {
  imageSpeed = 0.5;
  // kind() is the instance's own kind, so making an objPavio takes out objPavio alone and leaves
  // objPavio2 as it is; deactivating Fuse would reach both.
  room().deactivate(kind());
}

// ---- good cannons, switches and walls ------------------------------------------------------

void GoodCannon::onCreate() {
  imageSpeed = 0;
  imageIndex = colour();
  const RoomTable<Velocity>& balls = colour() == 0 ? goodBallATable() : goodBallBTable();
  aim(*this, balls.here());
}

// The timer is not set again here, so one press of the switch gives one ball per cannon.
void GoodCannon::onAlarm(int n) {
  if (n == 0) fire();
}

void objM4CGood::fire() {
  room().create<objM4CBGood>(x, y);
}
void objM4CGood2::fire() {
  room().create<objM4CBGood2>(x, y);
}

bool objM4SwitchC::worksHere() const {
  // Without a row the ball would get no speed, so the switch works only where the table has one.
  return goodBallATable().has(room().name());
}
bool objM4SwitchC2::worksHere() const {
  return goodBallBTable().has(room().name());
}

void objM4SwitchC::pressed() {
  room().each<objM4CGood>([](objM4CGood& c) { c.alarm[0] = 1; });
}
void objM4SwitchC2::pressed() {
  room().each<objM4CGood2>([](objM4CGood2& c) { c.alarm[0] = 1; });
}

void ColourWall::onCreate() {
  imageSpeed = 0;
  imageIndex = colour();
}

void ColourWall::knocked(engine::Instance&) {
  destroy();
}

// ---- kinds ---------------------------------------------------------------------------------

TARNEL_SETUP(objM4Cannon1) {
  k.sprite("sprtM4Cannon");
}
TARNEL_SETUP(objM4Cannon2) {
  k.sprite("sprtM4Cannon");
}
TARNEL_SETUP(objM4CBall1) {
  k.sprite("sprtM4CBall")
      .family<objBad>()
      .onContact<objM4BallBreaker>(&objM4CBall1::breakerContact);
}
TARNEL_SETUP(objM4CBall2) {
  k.sprite("sprtM4CBall")
      .family<objBad>()
      .onContact<objM4BallBreaker>(&objM4CBall2::breakerContact);
}
TARNEL_SETUP(objM4CTrigger1) {
  k.sprite("sprtMarker").invisible().onContact<objPlayer>(&objM4CTrigger1::touched);
}
TARNEL_SETUP(objM4CTrigger2) {
  k.sprite("sprtMarker").invisible().onContact<objPlayer>(&objM4CTrigger2::touched);
}
TARNEL_SETUP(objPavio) {
  k.sprite("sprtPavio");
}
TARNEL_SETUP(objPavio2) {
  k.sprite("sprtPavio");
}

TARNEL_SETUP(objM4CGood) {
  k.sprite("sprtM4CGood");
}
TARNEL_SETUP(objM4CGood2) {
  k.sprite("sprtM4CGood");
}
// The walls first: a ball that reaches a wall and a breaker in one frame breaks the wall
// with its debris before it bursts.
TARNEL_SETUP(objM4CBGood) {
  k.sprite("sprtM4CBGood")
      .onContact<objM4Block1>(&objM4CBGood::wallContact)
      .onContact<objM4Block2>(&objM4CBGood::wallContact)
      .onContact<objM4BallBreaker>(&objM4CBGood::breakerContact);
}
TARNEL_SETUP(objM4CBGood2) {
  k.sprite("sprtM4CBGood")
      .onContact<objM4Block1>(&objM4CBGood2::wallContact)
      .onContact<objM4Block2>(&objM4CBGood2::wallContact)
      .onContact<objNoWallGrabTemp>(&objM4CBGood2::zoneContact)
      .onContact<objM4BallBreaker>(&objM4CBGood2::breakerContact);
}
TARNEL_SETUP(objM4SwitchC) {
  k.sprite("sprtM4SwitchC").onContact<objPlayer>(&objM4SwitchC::touched);
}
TARNEL_SETUP(objM4SwitchC2) {
  k.sprite("sprtM4SwitchC2").onContact<objPlayer>(&objM4SwitchC2::touched);
}
TARNEL_SETUP(objM4Block1) {
  // Registered against GoodBall, the parent kind, so balls of both colours knock the wall down;
  // hostile balls are not GoodBalls and leave it standing.
  k.sprite("sprtM4Block").family<obj_block>().onContact<GoodBall>(&objM4Block1::knocked);
}
TARNEL_SETUP(objM4Block2) {
  k.sprite("sprtM4Block").family<obj_block>().onContact<GoodBall>(&objM4Block2::knocked);
}

}  // namespace tarnel
