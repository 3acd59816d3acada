/*
 * Plays out a death and counts it. The hero's hooks, filled during static initialisation, lead
 * either to the animation object, which counts when its second timer fires, or straight to the
 * count. Both ways end in countDeath, which changes the shared globals, saves them and creates the
 * restart overlay.
 */
#include "core/death.h"

#include "core/flow.h"
#include "core/globals.h"
#include "core/hero.h"
#include "core/transitions.h"
#include "engine/game.h"
#include "engine/room.h"

namespace tarnel {

namespace {
struct DeathPicture {
  const char* sprite;
  const char* sound;
};
constexpr DeathPicture kPictures[] = {
    {"sprtDeath1", "sndPow"},
    {"sprtDeath2", "sndOuch"},
    {"sprtDeath3", "sndBam"},
};
}  // namespace

void objPlayerDead::onCreate() {
  const DeathPicture& p = kPictures[game().random().range(2)];
  setSprite(p.sprite);
  imageIndex = 0;
  imageSpeed = 1;
  alarm[0] = kDeathHide;
  alarm[1] = kDeathCount;
  savingalarm.reset();
  game().audio().playSound(p.sound, 1);
}

void objPlayerDead::onStep() {
  // The answer is ignored because the step has no other logic; the freeze holds both timers, so a
  // pause delays the count instead of losing it.
  savingalarm.obey(*this, freeze::kPlayerDead);
}

void objPlayerDead::onAlarm(int n) {
  if (n == 0) hidden = true;
  if (n == 1) {
    countDeath(room(), x, y);
    destroy();
  }
}

void objPlayerDead::onDraw() {
  if (!hidden) drawSelf();
}

void countDeath(engine::Room& room, double atX, double atY) {
  G().deathstotal += 1;
  G().deaths -= 1;
  // Saved after the increment, so the totals written already include this death when the room
  // restarts.
  totalsSave();
  room.create<objRealDeathTran>(atX, atY);
}

void heroDies(engine::Instance& hero) {
  hero.room().create<objPlayerDead>(hero.x, hero.y);
}

void heroLeftRoom(engine::Instance& hero) {
  countDeath(hero.room(), hero.x, hero.y);
}

namespace {
// The hero carries out its own removal; the level flow does the rest of a death.
[[maybe_unused]] const bool kDeathHooked = [] {
  heroDeathHooks().killed = [](objPlayer& hero) { heroDies(hero); };
  heroDeathHooks().leftRoom = [](objPlayer& hero) { heroLeftRoom(hero); };
  return true;
}();
}  // namespace

TARNEL_SETUP(objPlayerDead) {
  k.sprite("sprtDeath1").depth(layer::kDeathAnimation);
}

}  // namespace tarnel
